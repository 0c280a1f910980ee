#pragma once

// The main window: the class grid in eight panes, the captions, the Calculate button, the
// student summary, notes and photos, and the menus. The declarations of the controls and menus
// are in form1_controls.cpp and form1_menus.cpp; each concern has its own file:
//   form1_startup.cpp   Form_Initialize, Form_Load and the rest of start-up
//   form1_close.cpp     Form_QueryUnload, Form_Unload
//   form1_resize.cpp    Form_Resize, ScreenRez, ViewDisplay_Click
//   form1_window.cpp    what GridReset and the other book procedures ask of the window
//   form1_file.cpp      the File menu (FileCommands, RegistrarLoad) and File > PIN(s)
//                       (PinCommands)
//   form1_help.cpp      the Help menu
// The panes are painted by GridPainter.
//   form1_events.cpp    the scope every event runs in; the procedures are bound where
//                       each control and menu entry is declared
//   form1_calculate.cpp the Calculate button, the statistics runs, the re-entry rule and the
//                       "** Calculate Recommended **" label
//   form1_student_commands.cpp  sorts, search, flags, e-mail edit and column clearing
//   form1_print.cpp     File > Print (PrintColumns) and the reports' print frame
//   form1_photos.cpp    the single photo, the class photo sheets and paging through them
//   form1_photo_commands.cpp  the Student Photos menu: the photo folder and photo printing
//   form1_html_reports.cpp  the HTML grade reports and the mail files (HTMLpostit_Click)
//   form1_registrar_reports.cpp  File > Registrar Reports (GradeSubmitCommands)
// The correlation, t-test and career-code profile commands are AnalysisCommands; Tools > Send
// E-Mail is MailCommands; the CSV and WebCT exchange is CsvCommands, the clipboard
// ClipboardCommands (form1_exchange.cpp).

#include <string>

#include "common/clock.h"
#include "common/site_config.h"
#include "forms/form.h"
#include "platform/child_process.h"
#include "platform/clipboard.h"
#include "platform/dialog_runner.h"
#include "platform/directory.h"
#include "platform/launcher.h"
#include "platform/no_printers.h"
#include "platform/remote_login.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include "velmar/calc/calc_window.h"
#include "velmar/calc/calculator.h"
#include "velmar/exchange/dpc_load.h"
#include "velmar/exchange/grade_submit_commands.h"
#include "velmar/exchange/grade_submit_window.h"
#include "velmar/exchange/registrar_load.h"
#include "velmar/model/gradebook.h"
#include "velmar/model/gradebook_file_state.h"
#include "velmar/model/gradebook_window.h"
#include "velmar/model/mail_run.h"
#include "velmar/model/random_digit.h"
#include "velmar/model/remote_authenticator.h"
#include "velmar/reports/column_reports.h"
#include "velmar/reports/html_postit.h"
#include "velmar/reports/multi_column_posting.h"
#include "velmar/reports/posting_list_commands.h"
#include "velmar/reports/print_frame.h"
#include "velmar/reports/print_state.h"
#include "velmar/reports/report_window.h"
#include "velmar/reports/statistics_file.h"
#include "velmar/reports/summary_command.h"
#include "velmar/window/analysis_commands.h"
#include "velmar/window/caption_editor.h"
#include "velmar/window/cell_editor.h"
#include "velmar/window/clipboard_commands.h"
#include "velmar/window/column_clearing.h"
#include "velmar/window/csv_commands.h"
#include "velmar/window/file_commands.h"
#include "velmar/window/flag_commands.h"
#include "velmar/window/form1_layout.h"
#include "velmar/window/grid_painter.h"
#include "velmar/window/mail_commands.h"
#include "velmar/window/pane_geometry.h"
#include "velmar/window/sort_commands.h"
#include "velmar/window/student_commands_window.h"
#include "velmar/window/student_notes.h"
#include "velmar/window/student_search.h"

namespace velmar {

// What the main window needs from outside. References must outlive the window.
struct Form1Services {
  Ui& ui;
  DialogRunner& dialogs;
  Settings& settings;
  Launcher& launcher;
  RemoteAuthenticator& authenticator;
  Clock& clock;
  RandomDigitSource& digits;  // the random prefixes of a saved file
  Clipboard& clipboard;
  RemoteLogin* sftp = nullptr;  // the login component, disconnected at unload
  SiteConfig site;
  std::string programFolder;            // the running executable's folder, ending in "/"
  Printers* printers = nullptr;         // none: every print command finds no printer
  ProcessStarter* processes = nullptr;  // none: programs start with posix_spawn
  Directory* directory = nullptr;       // none: every directory check fails
};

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
// The program that opens the help file and the updates page, unless the site names another.
inline constexpr const char* kDefaultViewer = "xdg-open";

class Form1 : public Form,
              public CalcWindow,
              public GridWindow,
              public FileCommandsWindow,
              public CellEditorWindow,
              public CaptionEditorWindow,
              public StudentCommandsWindow,
              public ReportWindow,
              public RegistrarLoadWindow,
              public DpcLoadWindow,
              public GradeSubmitWindow {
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
  void Exit_Click();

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

  // FileCommandsWindow.
  void ShowPinReadMe() override { mnuPasswordType_Click(0); }
  void RegistrarLoad() override;
  // The save-first question: 6 saved, 7 not saved by choice, 2 cancel (also a failed save).
  int FileLostWarning() override;

  // File > Load Scan Exam Grades into Column...: id/grade pairs by student number.
  void ScanexLoad_Click();
  // The pair loader on a file the program wrote (the clipboard and CSV loads).
  void LoadPairFile(const std::string& IdType, const std::string& path);
  // Edit > "Copy from VLM to ClipBoard" (0) or "Paste from ClipBoard to VLM" (1) opens: the
  // editors close (the Edit menu itself leaves them open).
  void CopyPasteMenu_Click(int Index);
  // Edit > Copy from VLM to ClipBoard: 1 to 5 through ClipboardCommands, 6 the photo on show
  // (the single photo or the class photo sheet).
  void CopyClipBoard_Click(int Index);
  // Edit > "Match Copy ..." (1) and "Match Paste ..." (2).
  void CopyPastePairs_Click(int Index);
  CsvCommands& Csv() { return csv_; }

  // RegistrarLoadWindow and DpcLoadWindow (form1_file.cpp).
  void StudentNumberSort() override;
  void UncheckLastUsed() override;
  void ViewFile(const std::string& path) override;
  // Saves; index 0 is the silent save of the save-first question.
  void SaveVLM_Click(int Index);
  // File > PIN(s): 0 the read-me note, 1 the instructor PIN, 2 the department PIN.
  void mnuPasswordType_Click(int Index);
  // Puts a path at the top of the recent-file entries.
  void UpdateMenu(const std::string& arg);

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
  // The column choice through the formula builder (Calculator::RequestColumns): true when
  // columns were chosen (UseCol, PutCol 52, SelectedCols).
  bool RequestColumns(bool multiple);
  // Its one-column form: the chosen column, or 0 when the user cancelled.
  int RequestOneColumn() override;
  // Its several-column form: SelectedCols, or none when the user cancelled.
  std::vector<int> RequestSeveralColumns() override;
  int UseCol() const override;
  float StudentRowHeight() const override;
  void ClickStudentPane(float x, float y) override;
  std::string ChosenPhotoFolder() const override { return PhotoFolder; }
  int VScrollMax() const override;
  void SetVScrollValue(int value) override;

  // File > Print: the recalculation check, then the report of the entry (form1_print.cpp).
  void PrintColumns_Click(int Index);
  // The printed reports' shared variables (layout, posting options, switches).
  PrintState& Printing() { return printing_; }
  // The HTML grade reports (1 composite, 2 one file per student, both in the hidden menu group
  // Tools > "HTML Grade Report Files") and the mail files of a mail run (3 with marks, 4 the
  // message only), which read and fill Mail() (form1_html_reports.cpp).
  ReportRunOutcome HTMLpostit_Click(int Index);
  MailRun& Mail() { return mailRun_; }

  // File > Registrar Reports (form1_registrar_reports.cpp).
  GradeSubmitCommands& GradeSubmit() { return gradeSubmit_; }
  void UnflagAllStudents() override;

  // CalcWindow (form1_calculate.cpp).
  int PresetPutCol() const override { return editor_.PresetPutCol; }
  void SetCalculateEnabled(bool enabled) override;
  void FocusCalculate() override;
  // Calculate, the statistics runs and the formula commands' shared state.
  Calculator& Calc() { return calc_; }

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

  // Every event Form1 receives holds one: while Calculate or a formula command runs, the user's
  // commands (clicks, keys) are refused; when the outermost event ends, Label1(4) is brought in
  // line with the book, whatever the event changed.
  class EventScope {
   public:
    EventScope(Form1& form, bool command);
    ~EventScope();
    EventScope(const EventScope&) = delete;
    EventScope& operator=(const EventScope&) = delete;
    bool Refused() const { return refused_; }

   private:
    Form1& form_;
    bool refused_;
  };
  void DrawCalculator();
  void SetPaneGeometryAtLoad();
  void LoadGeometryAndBook();
  void CompleteStartUp();
  void RestoreLastFolderAndBook();
  void ApplyLayout(const LayoutResult& layout);
  void SaveCloseSettings();
  std::string Viewer() const;
  void OpenWithViewer(const std::string& path);
  // The printer dialog for photos: the chosen printer, or nullptr when cancelled.
  PageSurface* PhotoPrinter();
  // Starts the viewer on path; false when it could not be started.
  bool StartViewer(const std::string& path);

  Form1Services services_;
  GridPainter grid_;
  FileCommands files_;
  CellEditor editor_{*this, book, Panes, EditPane, services_.ui, *this};
  CaptionEditor captions_{*this, book, services_.ui, *this};
  StudentNotes notes_{*this, book, Panes, NotesLoading};
  Calculator calc_{book, *this, services_.ui, services_.dialogs};
  SortCommands sorts_{book, *this, *this, services_.ui, calc_.SortValues};
  StudentSearch search_{book, *this, services_.ui};
  FlagCommands flags_{book, *this, *this, services_.ui};
  ColumnClearing clearing_{book, *this, *this, services_.ui};
  NoPrinters noPrinters_;
  PrintState printing_;
  PrintFrame printFrame_{services_.ui, services_.dialogs,
                         services_.printers ? *services_.printers : noPrinters_, printing_};
  PostingListCommands postingLists_{book,      *this,          printFrame_,
                                    printing_, sorts_.Sorts(), services_.clock};
  ColumnReports columnReports_{
      book, *this, printFrame_, printing_, services_.ui, services_.clock, [this](int index) {
        return Ctl("Label1", index).caption;
      }};
  StatisticsFile statisticsFile_{book, *this, printing_, services_.ui, services_.clock};
  MultiColumnPosting colsPostIt_{book,           *this,        printFrame_,    printing_,
                                 sorts_.Sorts(), services_.ui, services_.clock};
  SummaryCommand summary_{book, *this, printFrame_, printing_, services_.ui, services_.clock};
  MailRun mailRun_;
  HtmlReports htmlReports_{HtmlReportServices{book, calc_, printing_, mailRun_, sorts_.Sorts(),
                                              services_.ui, services_.dialogs, services_.clock}};
  AnalysisCommands analyses_{
      book, calc_, *this, services_.ui, services_.dialogs, services_.clipboard};
  MailCommands mail_{
      book, *this,
      MailCommandsServices{services_.ui, services_.dialogs, calc_, printing_, mailRun_,
                           [this](int index) { HTMLpostit_Click(index); }}};
  PosixProcessStarter posixProcesses_;
  GradeSubmitCommands gradeSubmit_{GradeSubmitServices{
      book, calc_, sorts_.Sorts(), *this, services_.ui, printFrame_, services_.clock,
      services_.dialogs, services_.processes ? *services_.processes : posixProcesses_,
      services_.authenticator, services_.directory,
      GradeEFileSettings::FromSite(services_.site, services_.programFolder)}};
  CsvCommands csv_{
      book,
      calc_,
      services_.ui,
      services_.dialogs,
      services_.launcher,
      services_.site,
      ClipTempFile,
      [this](const std::string& id, const std::string& path) { LoadPairFile(id, path); }};
  ClipboardCommands clipboard_{
      book,
      calc_,
      *this,
      services_.ui,
      services_.clipboard,
      ClipTempFile,
      [this](const std::string& id, const std::string& path) { LoadPairFile(id, path); }};
  int eventDepth_ = 0;
  bool closingEditors_ = false;
  std::string commandLineBook_;
  bool photoFolderFailed_ = false;
  bool resizeAgain_ = false;
};

// The command-line argument as a book path: surrounding blanks are removed, then a matching pair
// of surrounding double quotes is dropped, and a relative path is made absolute against
// `currentFolder`. "" stays "".
std::string CommandLineBookPath(const std::string& argument, const std::string& currentFolder);

}  // namespace velmar
