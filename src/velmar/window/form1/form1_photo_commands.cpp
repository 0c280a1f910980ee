// The Student Photos menu: the photo folder (Default, Browse...) and printing the shown photo
// or every sheet.

#include <stdexcept>

#include "forms/key_codes.h"
#include "platform/dialog_runner.h"
#include "velmar/model/message_box.h"
#include "velmar/model/student_flags.h"
#include "velmar/reports/printer_dialog_answer.h"
#include "velmar/window/form1/form1.h"
#include "velmar/window/form1/main_commands.h"
#include "velmar/window/form1/photo_layout.h"

namespace velmar {

namespace {
const char* const kChangeToAPhotoView = "Change the View to Grid with Photo or Class Photos";
const char* const kChangeToClassPhotos = "Change the View to Class Photos";

// Whether a sheet starting at `first` would show anyone: with flagged students only, a sheet
// after the last of them is empty and is not printed.
bool SheetShowsAnyone(const Gradebook& book, int first, bool flaggedOnly) {
  for (int i = first; i <= book.NumStudents; ++i) {
    if (!flaggedOnly || IsFlagged(book, i))
      return true;
  }
  return false;
}
}  // namespace

void Form1::mnuPhotoFolderLocation_Click(int Index) {
  MenuItem& standard = Menu("mnuPhotoFolderLocation", 0);
  MenuItem& chosen = Menu("mnuPhotoFolderLocation", 1);
  if (Index == 0) {
    PhotoFolder.clear();
    standard.checked = true;
    chosen.checked = false;
    chosen.caption = "Browse...";
  } else {
    const std::string folder = BrowseForDirectory();
    if (folder.empty())
      return;
    PhotoFolder = folder;
    standard.checked = false;
    chosen.checked = true;
    chosen.caption = "Change..." + PhotoFolder;
  }
  // The photo shown stays until the next redraw, which uses the new folder.
  StoreSetting(RegistryKey::kPhotoFolderLibrary, "1", PhotoFolder);
}

std::string Form1::BrowseForDirectory() {
  std::string folder = services_.ui.BrowseFolder("Select Directory");
  // As a folder path is shown and stored: without the final separator, except for "/".
  if (folder.size() > 1 && folder.back() == '/')
    folder.pop_back();
  return folder;
}

void Form1::PrintPhoto(PageSurface& printer, const Picture& Pic) {
  try {
    printer.SetOrientation(PhotoOrientation(Pic.width, Pic.height));
  } catch (const std::runtime_error&) {
    // Refused: the page keeps its orientation and the picture is fitted to it.
  }
  const PhotoOnPaper at =
      PlacePhotoOnPaper(Pic.width, Pic.height, printer.ScaleWidth(), printer.ScaleHeight(),
                        CurrentView() == View::GridWithPhoto);
  if (!Pic.Empty())
    printer.PaintPicture(Pic, at.X, at.Y, at.W, at.H);
}

PageSurface* Form1::PhotoPrinter() {
  std::string tag;
  services_.dialogs.ShowForm(kPrinterDialogForm, tag);
  if (!PrinterChosen(tag))
    return nullptr;
  try {
    return &commands_->PrinterList().Current();
  } catch (const std::runtime_error&) {
    MessageBox(services_.ui, kUnexpectedPrintErrorText, MsgStyle::kOk + MsgStyle::kExclamation);
    return nullptr;
  }
}

void Form1::mnuPrintPhotos_Click(int Index) {
  const int view = CurrentView();
  if (Index == 0) {
    if (view != View::GridWithPhoto && view != View::ClassPhotoSheets) {
      MessageBox(services_.ui, kChangeToAPhotoView, MsgStyle::kOk);
      return;
    }
    PageSurface* printer = PhotoPrinter();
    if (!printer)
      return;
    const Picture picture = DrawnPhoto();
    commands_->printFrame.Run(*printer, [&](PageSurface& page) { PrintPhoto(page, picture); });
  } else if (Index == 1) {
    if (view != View::ClassPhotoSheets) {
      MessageBox(services_.ui, kChangeToClassPhotos, MsgStyle::kOk);
      return;
    }
    if (SheetFirst != 1) {
      SheetFirst = 1;
      LoadPhoto();
    }
    PageSurface* printer = PhotoPrinter();
    if (!printer)
      return;
    commands_->printFrame.Run(*printer, [&](PageSurface& page) {
      for (;;) {
        PrintPhoto(page, DrawnPhoto());
        const int shown = SheetFirst;
        if (!SheetShowsAnyone(book, SheetNext, SheetFlaggedOnly))
          break;
        Picture7_KeyDown(2, Key::kDown, 0);
        if (SheetFirst == shown)
          break;  // never the same sheet twice
        page.NewPage();
      }
    });
  }
}

}  // namespace velmar
