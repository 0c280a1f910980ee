// Student photos: the single photo (view 2), the class photo sheets (view 3) and paging
// through them. Each photo is found by one listing of the photo folder (PhotoFolderListing),
// the same rule "Flag Students with Missing Photo" uses.

#include <optional>
#include <stdexcept>

#include "forms/key_codes.h"
#include "platform/program_files.h"
#include "velmar/model/photo_files.h"
#include "velmar/model/student_flags.h"
#include "velmar/window/form1/form1.h"
#include "velmar/window/form1/photo_layout.h"

namespace velmar {

namespace {

// Reads each student's photo through the hidden loading box Picture7(1); a student without a
// readable photo gets the placeholder, which is read at most once a redraw. When the
// placeholder itself cannot be read, the picture is empty and its cell stays empty. The loader
// reports a missing, undecodable or oversized file as std::runtime_error; anything else is a
// fault of the program and goes on.
class PhotoReader {
 public:
  // `fit`: the box of the view's photos, so that a camera photo is read at the size drawn.
  PhotoReader(Form& form, Control& loader, const std::string& photoFolder, std::string placeholder,
              PictureFit fit)
      : form_(form),
        loader_(loader),
        photos_(PhotoFolderPrefix(photoFolder)),
        placeholder_(std::move(placeholder)),
        fit_(fit) {}

  Picture Read(const std::string& studentNumber) {
    const std::string file = photos_.PhotoFile(studentNumber);
    if (!file.empty()) {
      try {
        form_.LoadPictureInto(loader_, file, fit_);
        return loader_.Canvas().GetPicture();
      } catch (const std::runtime_error&) {
        // Not a readable picture: the placeholder instead.
      }
    }
    if (!missing_) {
      missing_.emplace();
      try {
        form_.LoadPictureInto(loader_, placeholder_, fit_);
        *missing_ = loader_.Canvas().GetPicture();
      } catch (const std::runtime_error&) {
        // No placeholder: empty cells.
      }
    }
    return *missing_;
  }

 private:
  Form& form_;
  Control& loader_;
  PhotoFolderListing photos_;
  std::string placeholder_;
  PictureFit fit_;
  std::optional<Picture> missing_;
};

}  // namespace

void Form1::LoadPhoto() {
  const int view = CurrentView();
  if (view != View::GridWithPhoto && view != View::ClassPhotoSheets)
    return;
  // A picture larger than its box is drawn fitted to it (the ratio kept), so reading it at
  // that size changes nothing on the screen.
  const PictureFit fit =
      view == View::GridWithPhoto
          ? PictureFit{static_cast<int>(kSinglePhotoWidth), static_cast<int>(kSinglePhotoHeight)}
          : PictureFit{static_cast<int>(kSheetCellWidth), static_cast<int>(kSheetCellHeight)};
  PhotoReader reader(*this, *controls_.Picture7[1], PhotoFolder,
                     ProgramFileFrom(services_.programFolder, kMissingPhotoName), fit);
  const double tpp = screen.twipsPerPixelX;
  auto info = [this](int r, int slot) -> const std::string& {
    static const std::string kNone;
    return r >= 1 && r <= Gradebook::MaxStudents ? book.StudentInfo[r][slot] : kNone;
  };

  if (view == View::GridWithPhoto) {
    Control& box = *controls_.Picture7[0];
    Surface& s = box.Canvas();
    s.ScaleMode = kScalePixels;
    s.Cls();
    const int r = Panes.PaneRow[0] + Panes.PaneTopRow[0] - 1;
    SetFrameCaption(info(r, Slot::LastName) + ", " + info(r, Slot::GivenName));
    const Picture picture = reader.Read(info(r, Slot::StudentNumber));
    const PhotoSize size = FitSinglePhoto(picture.width, picture.height);
    const Control& frame = *controls_.Frame1;
    box.width = size.w * tpp + 60;
    box.height = size.h * tpp + 60;
    box.left = (frame.width - box.width) / 2;
    box.top = (frame.height - box.height) / 2 + 100;
    if (!picture.Empty())
      s.PaintPicture(picture, 0, 0, size.w, size.h);
    const bool fifteen = tpp == 15;
    s.ForeColor = box.foreColor;
    s.CurrentX = 0;
    s.CurrentY = size.h - (fifteen ? 24 : 30);
    s.Print({info(r, Slot::GivenName)});
    s.CurrentX = 0;
    s.CurrentY = size.h - (fifteen ? 12 : 15);
    s.Print({info(r, Slot::LastName)});
    SheetNext = r + 1;
  } else {
    Control& box = *controls_.Picture7[2];
    Surface& s = box.Canvas();
    s.ScaleMode = kScalePixels;
    s.Cls();
    const SheetGeometry g = PhotoSheetGeometry(box.width / tpp, box.height / tpp);
    SheetCols = g.Cols;
    SheetRows = g.Rows;
    int i = SheetFirst;
    double y = g.FirstTop;
    for (int row = 1; row <= SheetRows && i <= book.NumStudents; ++row) {
      double x = g.GapX;
      for (int col = 1; col <= SheetCols; ++col) {
        while (SheetFlaggedOnly && i <= book.NumStudents && !IsFlagged(book, i))
          ++i;
        if (i > book.NumStudents)
          break;
        const Picture picture = reader.Read(info(i, Slot::StudentNumber));
        const PhotoSize size = FitSheetPhoto(picture.width, picture.height);
        if (!picture.Empty())
          s.PaintPicture(picture, x, y, size.w, size.h);
        s.CurrentX = x;
        s.CurrentY = y + size.h + 2;
        s.Print({SheetName(info(i, Slot::GivenName), true, tpp)});
        s.CurrentX = x;
        s.CurrentY = y + size.h + 13;
        s.Print({SheetName(info(i, Slot::LastName), false, tpp)});
        ++i;
        x += kSheetCellWidth + g.GapX;
      }
      y += kSheetCellHeight + g.GapY;
    }
    SheetNext = i;
  }
  services_.ui.ProcessPendingEvents();
}

Picture Form1::DrawnPhoto() {
  switch (CurrentView()) {
    case View::GridWithPhoto:
      return controls_.Picture7[0]->Canvas().Image();
    case View::ClassPhotoSheets:
      return controls_.Picture7[2]->Canvas().Image();
    default:
      return {};
  }
}

void Form1::Picture7_KeyDown(int Index, int KeyCode, int Shift) {
  (void)Shift;
  if (Index != 2)
    return;
  const int target = SheetKeyTarget(KeyCode, SheetFlaggedOnly, SheetFirst, SheetNext,
                                    SheetRows * SheetCols, book.NumStudents);
  SheetFirst = NextSheetFirst(target, SheetFirst, book.NumStudents);
  LoadPhoto();
}

void Form1::Picture7_Click(int Index) {
  TurnOffText1and4();
  Picture7_KeyDown(Index, Key::kDown, 0);
}

}  // namespace velmar
