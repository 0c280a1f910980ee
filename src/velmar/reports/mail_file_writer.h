#pragma once

namespace velmar {

// The writer of a mail run's files, as the Send E-Mail command starts it after filling the
// MailRun. HtmlReports implements it; tests use a recording double.
class MailFileWriter {
 public:
  virtual ~MailFileWriter() = default;

  // 3 one file per flagged student with the message and the marks, 4 with the message only;
  // the outcome is left in the MailRun (MailFolder, MailCount, MailStepStatus).
  virtual void WriteMailFiles(int Index) = 0;
};

}  // namespace velmar
