#pragma once

// The main window: the class grid in eight panes, the captions, the Calculate button, the
// student summary, notes and photos, and the menus. The declarations of the controls and menus
// are in form1.cpp and form1_menus.cpp; each concern has its own file:
//   form1_startup.cpp   Form_Initialize, Form_Load and the rest of start-up
//   form1_close.cpp     Form_QueryUnload, Form_Unload
//   form1_resize.cpp    Form_Resize, ScreenRez, ViewDisplay_Click
//   form1_window.cpp    what GridReset and the other book procedures ask of the window
//   form1_commands.cpp  the MainCommands the menus and buttons run, built with the window
//   form1_help.cpp      the Help menu
// The panes are painted by GridPainter.
//   form1_events.cpp    the scope every event runs in; the procedures are bound where
//                       each control and menu entry is declared
//   form1_calculate.cpp the Calculate button, the statistics runs, the re-entry rule and the
//                       "** Calculate Recommended **" label
//   form1_student_commands.cpp  what the sorts, search, flags and column clearing ask of it
//   form1_photos.cpp    the single photo, the class photo sheets and paging through them
//   form1_photo_commands.cpp  the Student Photos menu: the photo folder and photo printing
//   form1_exchange.cpp  the clipboard entries of the Edit menu, and the photo copy
// Every command object (files, Calculate and formulas, sorts, reports, mail, the Registrar
// exchange, CSV, clipboard, ...) is built and connected in MainCommands (main_commands.h).

#include <memory>
#include <string>
#include <vector>

#include "common/scope_exit.h"
#include "forms/form.h"
#include "platform/surface.h"
#include "velmar/calc/calculator/calc_window.h"
#include "velmar/model/gradebook.h"
#include "velmar/model/gradebook_file_state.h"
#include "velmar/window/commands/student_commands_window.h"
#include "velmar/window/form1/caption_editor.h"
#include "velmar/window/form1/cell_editor.h"
#include "velmar/window/form1/cell_editor_window.h"
#include "velmar/window/form1/form1_controls.h"
#include "velmar/window/form1/form1_layout.h"
#include "velmar/window/form1/form1_services.h"
#include "velmar/window/form1/grid_painter.h"
#include "velmar/window/form1/pane_geometry.h"
#include "velmar/window/form1/student_notes.h"

namespace velmar {

// The settings the window keeps in application "VLM".
namespace RegistryKey {
inline constexpr const char* kLastView = "LastView";
inline constexpr const char* kGraphView = "GraphView";
inline constexpr const char* kFilesLastUsed = "FilesLastUsed";
inline constexpr const char* kPhotoFolderLibrary = "PhotoFolderLibrary";
inline constexpr const char* kLastUsedPath = "LastUsedPath";
}  // namespace RegistryKey

inline constexpr const char* kForm1Caption = "Velmar System";
inline constexpr const char* kHelpFileName = "vlmhelp.html";
inline constexpr const char* kUpdatesPageName = "UpdatesURL.html";
// Shown for every student without a readable photo; found as the help page is.
inline constexpr const char* kMissingPhotoName = "MissingPhoto.jpg";

class Calculator;
class CsvCommands;
class GradeSubmitCommands;
class MainCommands;
struct MailRun;
struct PrintState;

// The window implements only the interfaces about its own controls: CalcWindow (with
// GradebookWindow, VerticalScrollBar and EditorsWindow), CellEditorWindow (with GridWindow) and
// StudentCommandsWindow. What one command asks of another is MainCommands' business.
class Form1 : public Form,
              public CalcWindow,
              public CellEditorWindow,
              public StudentCommandsWindow {
 public:
  // commandLine: the gradebook named on the command line, as given ("" for none).
  Form1(Form1Services services, std::string commandLine);
  ~Form1() override;

  // Window events.
  void Form_Initialize() override;
  void Form_Load() override;
  void Form_Resize() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;
  void Form_Unload(int& cancel) override;
  void Click(const std::string& control, int index) override;
  void Change(const std::string& control, int index) override;
  void KeyDown(const std::string& control, int index, int& keyCode, int shift) override;
  void KeyPress(const std::string& control, int index, int& keyAscii) override;
  void MouseUp(const std::string& control, int index, int button, int shift, double x,
               double y) override;
  void DblClick(const std::string& control, int index) override;
  void LostFocus(const std::string& control, int index) override;

  // CellEditorWindow (form1_editing.cpp).
  void RepaintPane(int Index) override;
  void GridFlagUnflag() override;
  void GridBlockFromTo(int Index) override;
  void ChooseChart(int graphView) override;
  // The in-cell editor Text1 (MouseUpX, MouseUpY, PresetPutCol, Picture1_Click, ...).
  CellEditor& Editor() { return editor_; }

  // Menu commands.
  void ViewDisplay_Click(int Index);
  // The Formula menu opens: with the editor open on a column's Formula row, that column
  // becomes PresetPutCol; otherwise the editors close.
  void FormulaMenu_Click();
  void Help_Click();
  void VisitWebSite_Click();

  // The small-screen check; sets ScreenRezText.
  void ScreenRez();
  // GridWindow: the checked entry of ViewDisplay, and the editors' commit.
  int CurrentView() const override;
  void TurnOffText1and4() override;
  void LoadNotes() override;
  // View 2: the current student's photo in Picture7(0); view 3: the sheet from SheetFirst in
  // Picture7(2). Leaves SheetNext, and in view 3 SheetCols and SheetRows, set.
  void LoadPhoto() override;
  // The photo or sheet as drawn now (view 2: Picture7(0), view 3: Picture7(2)), empty in the
  // other views: what printing or copying the shown photo starts from. The boxes keep their
  // drawing, so this needs no redraw.
  Picture DrawnPhoto();
  // Paging through the class photo sheets (index 2 only); a click acts as Down.
  void Picture7_KeyDown(int Index, int KeyCode, int Shift);
  void Picture7_Click(int Index);
  // Student Photos: 0 "Print Screen Photo...", 1 "Print All or Flagged Photos...".
  void mnuPrintPhotos_Click(int Index);
  // Student Photos: 0 "Default", 1 "Browse..." (the folder dialog); stores PhotoFolder.
  void mnuPhotoFolderLocation_Click(int Index);
  // The folder dialog "Select Directory": the chosen folder, or "" when cancelled.
  std::string BrowseForDirectory();
  // One picture on the current page: upright or landscape as it is, fitted to the page; the
  // single photo at half size. The caller ends the page or the document.
  void PrintPhoto(PageSurface& printer, const Picture& Pic);
  void GraphControl(int pcolumn, int column) override;

  // Edit > "Copy from VLM to ClipBoard" (0) or "Paste from ClipBoard to VLM" (1) opens: the
  // editors close (the Edit menu itself leaves them open).
  void CopyPasteMenu_Click(int Index);
  // Edit > Copy from VLM to ClipBoard: 1 to 5 through ClipboardCommands, 6 the photo on show
  // (the single photo or the class photo sheet).
  void CopyClipBoard_Click(int Index);
  // Edit > "Match Copy ..." (1) and "Match Paste ..." (2).
  void CopyPastePairs_Click(int Index);
  CsvCommands& Csv();

  // GradebookWindow.
  void SetVscrollMax() override;
  void ResetPanes() override;
  void ResetScrollBars() override;
  void ClearSummaryAndNotes() override;
  void SetLabelCaption(int index, const std::string& caption) override;
  void SetMailSendCaption(int index, const std::string& caption) override;
  void SetFrameCaption(const std::string& caption) override;
  void UncheckRecentFiles() override;
  void SetPasswordTypeChecked(int index, bool checked) override;
  void FormResize() override { Form_Resize(); }
  void GridRefresh(int direction) override;
  void SetBusy(bool busy) override { services_.ui.SetBusy(busy); }
  void ProcessPendingEvents() override { services_.ui.ProcessPendingEvents(); }

  // StudentCommandsWindow (form1_student_commands.cpp).
  bool StudentSelected() const override;
  int CurrentStudent() const override;
  float StudentRowHeight() const override;
  void ClickStudentPane(float x, float y) override;
  std::string ChosenPhotoFolder() const override { return PhotoFolder; }
  int VScrollMax() const override;
  void SetVScrollValue(int value) override;

  // The commands of the menus and buttons, and the shared state the tests look at.
  MainCommands& Commands() { return *commands_; }
  PrintState& Printing();
  MailRun& Mail();
  GradeSubmitCommands& GradeSubmit();

  // CalcWindow (form1_calculate.cpp).
  int PresetPutCol() const override { return editor_.PresetPutCol; }
  void SetCalculateEnabled(bool enabled) override;
  void FocusCalculate() override;
  // Calculate, the statistics runs and the formula commands' shared state.
  Calculator& Calc();

  // The book and its file.
  Gradebook book;
  GradebookFileState file;

  // Window state, named as the program's documents name it.
  PaneGeometry Panes = PaneGeometry::AtLoad();
  int EditPane = 0;
  std::string ScreenRezText;
  bool Loading = false;
  bool Resizing = false;
  bool HScrollMuted = false;
  bool VScrollMuted = false;
  int GraphView = 1;  // chart type of pane 4: 1 bar, 2 pie, 3 frequency
  std::string PhotoFolder;
  int NumLastUsed = 0;
  int SheetFirst = 1;
  bool SheetFlaggedOnly = false;
  int SheetNext = 1;
  int SheetCols = 1;
  int SheetRows = 1;
  bool SaveSucceeded = false;
  bool NotesLoading = false;
  int MaxStudents = 0;
  std::string HelpFile;
  // The start of the pair files' names: each match paste or import makes a file of its own
  // from it (PairFile).
  std::string ClipTempFile;

  // The command-line book, after its quotes are stripped and it is made absolute.
  const std::string& CommandLineBook() const { return commandLineBook_; }
  // Where start-up ended: true when the photo folder could not be reached.
  bool PhotoFolderFailed() const { return photoFolderFailed_; }

 private:
  void DeclareControls();
  void DeclareMenus();
  bool MenuClosesEditors(const std::string& control, int index) const;
  // Label1(4) as the book's CalculateRecommended says.
  void ShowCalculateRecommended();

  // Every event Form1 receives holds the guard this returns: when the outermost event ends,
  // Label1(4) is brought in line with the book, whatever the event changed.
  auto EnterEvent() {
    ++eventDepth_;
    return ScopeExit([this] {
      if (--eventDepth_ == 0)
        ShowCalculateRecommended();
    });
  }
  // While Calculate or a formula command runs, the user's commands (clicks, keys) are refused.
  bool CommandsRefused() const;
  void DrawCalculator();
  void SetPaneGeometryAtLoad();
  void LoadGeometryAndBook();
  void CompleteStartUp();
  // Says once what start-up could not read and went on without.
  void ReportStartUpRefusals();
  void RestoreLastFolderAndBook();
  void ApplyLayout(const LayoutResult& layout);
  void SaveCloseSettings();
  // Saves one setting; the first save of the run that fails is told to the user.
  void StoreSetting(const std::string& section, const std::string& key, const std::string& value);
  void OpenWithViewer(const std::string& path);
  // The printer dialog for photos: the chosen printer, or nullptr when cancelled.
  PageSurface* PhotoPrinter();

  Form1Services services_;
  Form1Controls controls_;
  GridPainter grid_;
  CellEditor editor_{*this, controls_, book, Panes, EditPane, services_.ui, *this};
  CaptionEditor captions_{*this, controls_, book, services_.ui, *this};
  StudentNotes notes_{*this, controls_, book, Panes, NotesLoading};
  std::unique_ptr<MainCommands> commands_;
  int eventDepth_ = 0;
  bool closingEditors_ = false;
  std::string commandLineBook_;
  bool photoFolderFailed_ = false;
  bool settingsFailureTold_ = false;
  bool resizeAgain_ = false;
};

// The command-line argument as a book path: surrounding blanks are removed, then a matching pair
// of surrounding double quotes is dropped, and a relative path is made absolute against
// `currentFolder`. "" stays "".
std::string CommandLineBookPath(const std::string& argument, const std::string& currentFolder);

}  // namespace velmar
