/*
 * Maps a save command's choice of students onto the gradebook writer and returns the writer's
 * outcome as a SaveResult.
 */
#include "velmar/window/commands/unload_vlm.h"

#include "velmar/model/gradebook_writer.h"
#include "velmar/window/commands/save_refusal_reason.h"

namespace velmar {

SaveResult UnloadVLM(const Gradebook& book, GradebookFileState& file, const std::string& path,
                     int flaged, Ui& ui, Clock& clock, RandomDigitSource& digits) {
  // Only 1 and 2 select a subset; any other value, 3 included, saves every student.
  const SavedStudents students = flaged == SaveStudents::kFlagged      ? SavedStudents::kFlagged
                                 : flaged == SaveStudents::kNotFlagged ? SavedStudents::kNotFlagged
                                                                       : SavedStudents::kAll;
  BusyCursor busy(ui);
  const GradebookWriteFailure failure =
      WriteGradebookFile(book, path, students, clock, digits,
                         students == SavedStudents::kAll ? &file.LockFnum : nullptr);
  SaveResult result;
  result.written = failure.error == GradebookWriteError::kNone;
  result.error = failure.systemError;
  result.fileKept = failure.fileKept;
  // This is empty on success and for any failure other than an overlong line or file.
  result.refusal = SaveRefusalReason(failure, book);
  return result;
}

SaveResult UnloadVLM(const Gradebook& book, GradebookFileState& file, int flaged, Ui& ui,
                     Clock& clock, RandomDigitSource& digits) {
  return UnloadVLM(book, file, file.CurrentFile, flaged, ui, clock, digits);
}

}  // namespace velmar
