// The menu tree of the main window. Each command entry is declared with the procedure it runs;
// an entry whose procedure is not built yet is not declared, and arrives with it.

#include "velmar/window/form1/form1.h"
#include "velmar/window/form1/main_commands.h"

namespace velmar {

// Builds the whole menu tree in one pass. A menu given nullptr as parent is top-level; any other
// entry hangs under the MenuItem reference passed in. Many entries share one name and differ only
// by index, like a control array. One lambda serves each such group and forwards the index, so a
// single handler tells the entries apart. kNoIndex marks an entry that stands alone, and its
// lambda ignores the int.
void Form1::DeclareMenus() {
  // One counter for every separator in every menu. Each gets the shared name "mnuSeparator" with a
  // fresh index. The File separators get 1 to 4, the Student Photos one 5, and the hidden Tools
  // one 6, because it also uses ++separators.
  int separators = 0;
  // The lambda captures `separators` by reference, so each call advances the same counter instead
  // of a copy.
  auto separator = [&](MenuItem* parent) { AddMenu(parent, "mnuSeparator", ++separators, "-"); };

  MenuItem& file = AddMenu(nullptr, "mnuFile", kNoIndex, "&File");
  AddCommand(&file, "NewFile", kNoIndex, "New...",
             [this](int) { commands_->files.NewFile_Click(); });
  AddCommand(&file, "OpenVLM", kNoIndex, "Open...",
             [this](int) { commands_->files.OpenVLM_Click(); });
  // Shared by the four Save entries. SaveVLM_Click gets 1 to 4 and chooses between plain save,
  // save as, flagged only and non-flagged only from that number.
  auto save = [this](int index) { commands_->files.SaveVLM_Click(index); };
  // Only index 1 carries a shortcut, Ctrl+S.
  AddCommand(&file, "SaveVLM", 1, "Save", save, "Ctrl+S");
  AddCommand(&file, "SaveVLM", 2, "Save as...", save);
  AddCommand(&file, "SaveVLM", 3, "Save Only Flagged as...", save);
  AddCommand(&file, "SaveVLM", 4, "Save Only Non-Flagged as...", save);
  separator(&file);
  AddCommand(&file, "RegistrarLoad", kNoIndex, "Initialize or Update from Registrar Class List...",
             [this](int) { commands_->RegistrarLoad(); });
  AddCommand(&file, "ScanexLoad", kNoIndex, "Load Scan Exam Grades into Column...",
             [this](int) { commands_->ScanexLoad_Click(); });
  // Export and Import share one name and handler. ExportCSV_Click gets 1 for export and 2 for
  // import, so the index alone picks the direction.
  auto exportCsv = [this](int index) { commands_->csv.ExportCSV_Click(index); };
  AddCommand(&file, "ExportCSV", 1, "Export as CSV...", exportCsv);
  AddCommand(&file, "ExportCSV", 2, "Import as CSV...", exportCsv);
  separator(&file);
  MenuItem& print = AddMenu(&file, "mnuPrint", kNoIndex, "Print");
  // The Print entries are numbered from 0 to 9, unlike the Save group, which starts at 1.
  // PrintColumns_Click receives these numbers unchanged.
  auto printColumns = [this](int index) { commands_->PrintColumns_Click(index); };
  AddCommand(&print, "PrintColumns", 0, "Post-it Single Column Compressed (masked ids)",
             printColumns);
  AddCommand(&print, "PrintColumns", 1, "Post-it Multiple Columns (masked ids)", printColumns);
  AddCommand(&print, "PrintColumns", 2, "Single Column Compressed", printColumns);
  AddCommand(&print, "PrintColumns", 3, "Columns with Student Names...", printColumns);
  AddCommand(&print, "PrintColumns", 4, "Columns with Student Number Only...", printColumns);
  AddCommand(&print, "PrintColumns", 5, "Column Statistics Only...", printColumns);
  AddCommand(&print, "PrintColumns", 6, "Column Statistics Only into HTML file...", printColumns);
  AddCommand(&print, "PrintColumns", 7, "Columns Flagged Students Only (with Names)...",
             printColumns);
  AddCommand(&print, "PrintColumns", 8, "Columns Flagged Students Only (with Number)...",
             printColumns);
  AddCommand(&print, "PrintColumns", 9, "Grade Summary and Comments Flagged Students Only...",
             printColumns);
  separator(&file);
  MenuItem& registrar = AddMenu(&file, "mnuRegistrarReports", kNoIndex, "Registrar Reports");
  AddCommand(&registrar, "ReadMe", kNoIndex, "Read Me Note...",
             [this](int) { commands_->gradeSubmit.ReadMe_Click(); });
  // Grade Submission and Grade Revision are both "mnuGradeSubmit", as indexes 1 and 2. Each is a
  // submenu with its own print entry and its own e-file submenu, and those children have separate
  // names and handlers.
  MenuItem& submission = AddMenu(&registrar, "mnuGradeSubmit", 1, "Grade Submission");
  AddCommand(&submission, "PrintGradeSubmit1", kNoIndex, "print form",
             [this](int) { commands_->gradeSubmit.PrintGradeSubmit1_Click(); });
  MenuItem& efileS = AddMenu(&submission, "mnuEFileS", kNoIndex, "e-file form");
  // SaveEFileS_Click gets 1 to create the file, 2 to create and send it, and 3 to view encrypted
  // files. The revision group below repeats this numbering through SaveEFileR_Click.
  auto saveS = [this](int index) { commands_->gradeSubmit.SaveEFileS_Click(index); };
  AddCommand(&efileS, "SaveEFileS", 1, "create file only", saveS);
  AddCommand(&efileS, "SaveEFileS", 2, "create and send file to Registrar", saveS);
  AddCommand(&efileS, "SaveEFileS", 3, "view encrypted files...", saveS);
  MenuItem& revision = AddMenu(&registrar, "mnuGradeSubmit", 2, "Grade Revision");
  AddCommand(&revision, "PrintGradeSubmit2", kNoIndex, "print form",
             [this](int) { commands_->gradeSubmit.PrintGradeSubmit2_Click(); });
  MenuItem& efileR = AddMenu(&revision, "mnuEFileR", kNoIndex, "e-file form");
  auto saveR = [this](int index) { commands_->gradeSubmit.SaveEFileR_Click(index); };
  AddCommand(&efileR, "SaveEFileR", 1, "create file only", saveR);
  AddCommand(&efileR, "SaveEFileR", 2, "create and send file to Registrar", saveR);
  AddCommand(&efileR, "SaveEFileR", 3, "view encrypted files...", saveR);
  MenuItem& pins = AddMenu(&file, "mnuPINs", kNoIndex, "PIN(s)...");
  // The PIN entries run from 0 to 2, with 0 for the read-me note.
  auto pin = [this](int index) { commands_->mnuPasswordType_Click(index); };
  AddCommand(&pins, "mnuPasswordType", 0, "Read Me Note...", pin);
  AddCommand(&pins, "mnuPasswordType", 1, "Instructor PIN...", pin);
  AddCommand(&pins, "mnuPasswordType", 2, "Department PIN...", pin);
  // The recent files: a separator and three entries, shown when in use.
  AddMenu(&file, "LastUsed", 0, "-").visible = false;
  // Index 0 of "LastUsed" is the separator added just above, so the separator and the three
  // entries form one group numbered 0 to 3. Each entry starts with an empty caption and hidden.
  // LastUsed_Click receives k, from 1 to 3.
  for (int k = 1; k <= 3; ++k) {
    AddCommand(&file, "LastUsed", k, "", [this](int index) {
      commands_->files.LastUsed_Click(index);
    }).visible = false;
  }
  // Keeps Exit apart from the recent-file entries, which sit just above it even while they are
  // hidden.
  separator(&file);
  AddCommand(&file, "Exit", kNoIndex, "Exit", [this](int) { commands_->files.Exit_Click(); });

  // The Edit menu does not close the in-cell editor: its commands need the student it shows.
  MenuItem& edit = AddMenu(nullptr, "mnuEdit", kNoIndex, "&Edit");
  // Add Student and Delete Student call editor_, not commands_. Every other Edit entry goes
  // through commands_ or Form1 itself.
  AddCommand(&edit, "AddStudent", kNoIndex, "Add Student (Alt Insert Key)",
             [this](int) { editor_.AddStudent_Click(); });
  AddCommand(&edit, "DeleteStudent", kNoIndex, "Delete Student (Alt Delete Key)",
             [this](int) { editor_.DeleteStudent_Click(); });
  MenuItem& flagOps = AddMenu(&edit, "mnuFlagOperations", kNoIndex, "Flag Operations");
  AddCommand(
      &flagOps, "FlagUnflag", kNoIndex, "Flag/Unflag Student (Alt+Click) or ",
      [this](int) { commands_->flags.FlagUnflag_Click(); }, "Ctrl+F");
  MenuItem& block = AddMenu(&flagOps, "mnuFlagBlock", kNoIndex, "Flag Block of Students");
  auto blockFromTo = [this](int index) { commands_->flags.BlockFromTo_Click(index); };
  // BlockFromTo_Click gets 0 for the start of the block (Ctrl+B) and 1 for its end (Ctrl+E).
  AddCommand(&block, "BlockFromTo", 0, "begin at ..(Ctrl+Click) or", blockFromTo, "Ctrl+B");
  AddCommand(&block, "BlockFromTo", 1, "end at ..(Shift+Click) or ", blockFromTo, "Ctrl+E");
  auto setAllFlag = [this](int index) { commands_->flags.SetAllFlag_Click(index); };
  // SetAllFlag_Click gets 1 to 5: notes, missing photo, all, invert, and unflag all. Only index 5
  // has a shortcut, Ctrl+U.
  AddCommand(&flagOps, "SetAllFlag", 1, "Flag Students with Notes", setAllFlag);
  AddCommand(&flagOps, "SetAllFlag", 2, "Flag Students with Missing Photo", setAllFlag);
  AddCommand(&flagOps, "SetAllFlag", 3, "Flag All Students", setAllFlag);
  AddCommand(&flagOps, "SetAllFlag", 4, "Flag Invert All (Flag to Unflag, Unflag to Flag)",
             setAllFlag);
  AddCommand(&flagOps, "SetAllFlag", 5, "Unflag All Students", setAllFlag, "Ctrl+U");
  AddCommand(&edit, "MailEditAddress", kNoIndex, "Edit Student E-mail Address",
             [this](int) { commands_->flags.MailEditAddress_Click(); });
  // The column commands choose their column with the formula builder.
  auto clearColumn = [this](int index) { commands_->clearing.ClearColumn_Click(index); };
  // ClearColumn_Click gets 0 to clear the values and 1 to clear only the formula.
  AddCommand(&edit, "ClearColumn", 0, "Clear Grade Column...", clearColumn);
  AddCommand(&edit, "ClearColumn", 1, "Clear Formula in Grade Column...", clearColumn);
  MenuItem& convert = AddMenu(&edit, "mnuConvertCodes", kNoIndex, "Convert Codes in Grade Column");
  auto convertCodes = [this](int index) { commands_->clearing.ConvertCodes_Click(index); };
  // This group is numbered 2 to 4, so ConvertCodes_Click never receives 0 or 1 from these entries.
  AddCommand(&convert, "ConvertCodes", 2, "all NGR/empty to NGZ...", convertCodes);
  AddCommand(&convert, "ConvertCodes", 3, "all NGR/empty to EXCU...", convertCodes);
  AddCommand(&convert, "ConvertCodes", 4, "all numeric 0 to NGZ...", convertCodes);
  // The clipboard submenus close the editors themselves when they open.
  MenuItem& copy = AddMenu(&edit, "CopyPasteMenu", 0, "Copy from VLM to ClipBoard");
  copy.onClick = [this](int index) { CopyPasteMenu_Click(index); };
  // Copy goes to Form1's own CopyClipBoard_Click, while Paste goes to commands_->clipboard. The
  // copy list has six entries, the sixth being the photo; the paste list stops at five.
  auto copyClip = [this](int index) { CopyClipBoard_Click(index); };
  AddCommand(&copy, "CopyClipBoard", 1, "Last Name", copyClip);
  AddCommand(&copy, "CopyClipBoard", 2, "Given Name", copyClip);
  AddCommand(&copy, "CopyClipBoard", 3, "Student Number", copyClip);
  AddCommand(&copy, "CopyClipBoard", 4, "Grade Column Values...", copyClip);
  AddCommand(&copy, "CopyClipBoard", 5, "Grade Column Headers and Formulae", copyClip);
  AddCommand(&copy, "CopyClipBoard", 6, "Photo (Single/Sheet)", copyClip);
  MenuItem& paste = AddMenu(&edit, "CopyPasteMenu", 1, "Paste from ClipBoard to VLM");
  paste.onClick = [this](int index) { CopyPasteMenu_Click(index); };
  auto pasteClip = [this](int index) { commands_->clipboard.PasteClipBoard_Click(index); };
  AddCommand(&paste, "PasteClipBoard", 1, "Last Name", pasteClip);
  AddCommand(&paste, "PasteClipBoard", 2, "Given Name", pasteClip);
  AddCommand(&paste, "PasteClipBoard", 3, "Student Number", pasteClip);
  AddCommand(&paste, "PasteClipBoard", 4, "Grade Column Values...", pasteClip);
  AddCommand(&paste, "PasteClipBoard", 5, "Grade Column Headers and Formulae", pasteClip);
  // Match Copy and Match Paste are indexes 1 and 2 of one Form1 handler.
  auto pairs = [this](int index) { CopyPastePairs_Click(index); };
  AddCommand(&edit, "CopyPastePairs", 1, "Match Copy from VLM to ClipBoard...", pairs);
  AddCommand(&edit, "CopyPastePairs", 2, "Match Paste from ClipBoard to VLM...", pairs);

  // Opening the Formula menu reads the in-cell editor before closing it (PresetPutCol).
  MenuItem& formula = AddMenu(nullptr, "FormulaMenu", kNoIndex, "F&ormula");
  // This onClick belongs to the top-level Formula menu itself, so it runs when the menu opens,
  // before any formula command. It ignores the index.
  formula.onClick = [this](int) { FormulaMenu_Click(); };
  AddCommand(&formula, "EnterFormula", kNoIndex, "Specific Equations eg. (A+B+C)/3",
             [this](int) { commands_->calc.EnterFormula_Click(); });
  AddCommand(&formula, "IfThenElse", kNoIndex, "IF-then-else eg. IF(A>50 then B else C)",
             [this](int) { commands_->calc.IfThenElse_Click(); });
  AddCommand(&formula, "BestSum", kNoIndex, "Best Sum eg. (3 of A,B,C,D)",
             [this](int) { commands_->calc.BestSum_Click(); });
  AddCommand(&formula, "BestAverage", kNoIndex, "Best Average eg. (3 of A,B,C,D)",
             [this](int) { commands_->calc.BestAverage_Click(); });
  auto letterGrade = [this](int index) { commands_->calc.LetterGrade_Click(index); };
  // LetterGrade_Click gets 1 for letter grades and 2 for pass/fail.
  AddCommand(&formula, "LetterGrade", 1, "Produce a Column of Letter Grades", letterGrade);
  AddCommand(&formula, "LetterGrade", 2, "Produce a Column of Pass Fail Grades", letterGrade);
  AddCommand(&formula, "RoundMenu", kNoIndex, "Round a Column of Grades eg. 48.5 -> 49",
             [this](int) { commands_->calc.RoundMenu_Click(); });
  AddCommand(&formula, "BumpMenu", kNoIndex, "Round and Bump 9's eg. 48.5 -> 50",
             [this](int) { commands_->calc.BumpMenu_Click(); });
  auto finalTerm = [this](int index) { commands_->calc.FinalTerm_Click(index); };
  // FinalTerm_Click gets 1 for the final-grade columns and 2 for the term-grade columns.
  AddCommand(&formula, "FinalTerm", 1, "Specify Columns for Final Grade Calc", finalTerm);
  AddCommand(&formula, "FinalTerm", 2, "Specify Columns for Term Grade Calc", finalTerm);
  AddCommand(&formula, "VaryingAverage", kNoIndex, "Excused Averaging eg. (A+B+C)/(3,2,or 1)",
             [this](int) { commands_->calc.VaryingAverage_Click(); });
  AddCommand(&formula, "StandardizeMenu", kNoIndex, "Standardize to mean=x,sd=y",
             [this](int) { commands_->calc.StandardizeMenu_Click(); });
  AddCommand(&formula, "NormalizeMenu", kNoIndex, "Normalize to mean=x,sd=y",
             [this](int) { commands_->calc.NormalizeMenu_Click(); });
  AddCommand(&formula, "PercentageMenu", kNoIndex, "Percentages for a Grade Column",
             [this](int) { commands_->calc.PercentageMenu_Click(); });
  AddCommand(&formula, "PercentileMenu", kNoIndex, "Percentiles for a Grade Column",
             [this](int) { commands_->calc.PercentileMenu_Click(); });
  AddCommand(&formula, "RankMenu", kNoIndex, "Rankings for a Grade Column",
             [this](int) { commands_->calc.RankMenu_Click(); });
  AddCommand(&formula, "FlaggedStatistics", kNoIndex, "Statistics for Flagged Students Only",
             [this](int) { commands_->calc.FlaggedStatistics_Click(); });
  AddCommand(&formula, "RegistrarStatistics", kNoIndex, "Statistics using 40% substitute rule",
             [this](int) { commands_->calc.RegistrarStatistics_Click(); });
  auto pmcTTest = [this](int index) { commands_->analyses.PMC_tTest_Click(index); };
  // PMC_tTest_Click gets 0 for the correlation coefficient and 1 for the t-test.
  AddCommand(&formula, "PMC_tTest", 0, "Pearson Correlation Coefficient (r)", pmcTTest);
  AddCommand(&formula, "PMC_tTest", 1, "t-Test for Correlated Means", pmcTTest);

  MenuItem& view = AddMenu(nullptr, "mnuView", kNoIndex, "&View");
  // ViewDisplay_Click gets 0 to 3, in the order of the captions: grid only, statistics and notes,
  // single photo, and class photo sheets.
  auto viewDisplay = [this](int index) { ViewDisplay_Click(index); };
  AddCommand(&view, "ViewDisplay", 0, "Grid Only", viewDisplay);
  AddCommand(&view, "ViewDisplay", 1, "Grid with Statistics and Notes", viewDisplay);
  AddCommand(&view, "ViewDisplay", 2, "Grid with Student Photo", viewDisplay);
  AddCommand(&view, "ViewDisplay", 3, "Class Photo Sheets", viewDisplay);

  MenuItem& photos = AddMenu(nullptr, "mnuStudentPhotos", kNoIndex, "&Student Photos");
  auto photoFolder = [this](int index) { mnuPhotoFolderLocation_Click(index); };
  // Default starts checked. mnuPhotoFolderLocation_Click moves the check between indexes 0 and 1.
  // Choosing a folder under index 1 rewrites that entry's caption to "Change..." followed by the
  // folder, and choosing Default puts "Browse..." back.
  AddCommand(&photos, "mnuPhotoFolderLocation", 0, "Default", photoFolder).checked = true;
  AddCommand(&photos, "mnuPhotoFolderLocation", 1, "Browse...", photoFolder);
  separator(&photos);
  auto printPhotos = [this](int index) { mnuPrintPhotos_Click(index); };
  // Index 0 prints the photo now drawn, and only in the single-photo or class-photo view. Index 1
  // prints every sheet from the first, and only in the class-photo view. Otherwise
  // mnuPrintPhotos_Click shows a message and returns.
  AddCommand(&photos, "mnuPrintPhotos", 0, "Print Screen Photo...", printPhotos);
  AddCommand(&photos, "mnuPrintPhotos", 1, "Print All or Flagged Photos...", printPhotos);

  MenuItem& tools = AddMenu(nullptr, "mnuTools", kNoIndex, "&Tools");
  MenuItem& sort = AddMenu(&tools, "mnuSort", kNoIndex, "Sort");
  auto sortBy = [this](int index) { commands_->sorts.SortNameNumberSection_Click(index); };
  // The Sort entries are numbered 1 to 6, with 6 for an alphabetic grade-column sort. The numeric
  // column sort is a separate group, ColSort, with 0 for ascending and 1 for descending.
  AddCommand(&sort, "SortNameNumberSection", 1, "by Last Name", sortBy);
  AddCommand(&sort, "SortNameNumberSection", 2, "by Student Number", sortBy);
  AddCommand(&sort, "SortNameNumberSection", 3, "by Masked Student Number", sortBy);
  AddCommand(&sort, "SortNameNumberSection", 4, "by Career Code", sortBy);
  AddCommand(&sort, "SortNameNumberSection", 5, "by Flag/Section", sortBy);
  AddCommand(&sort, "SortNameNumberSection", 6, "by a Grade Column Alphabetic...", sortBy);
  MenuItem& numeric = AddMenu(&sort, "mnuColSort", kNoIndex, "by a Grade Column Numeric");
  auto colSort = [this](int index) { commands_->sorts.ColSort_Click(index); };
  AddCommand(&numeric, "ColSort", 0, "ascending...", colSort);
  AddCommand(&numeric, "ColSort", 1, "descending...", colSort);
  MenuItem& search = AddMenu(&tools, "mnuSearch", kNoIndex, "Search");
  auto searchFor = [this](int index) { commands_->search.Search_Click(index); };
  // Search_Click gets 1 to 3 for last names, student numbers and notes, each with its own
  // shortcut. Search Next is a separate single entry on F3.
  AddCommand(&search, "Search", 1, "Last Names", searchFor, "Ctrl+A");
  AddCommand(&search, "Search", 2, "Student Numbers", searchFor, "Ctrl+N");
  AddCommand(&search, "Search", 3, "Instructor Notes", searchFor, "Ctrl+I");
  AddCommand(
      &tools, "SearchNext", kNoIndex, "Search Next",
      [this](int) { commands_->search.SearchNext_Click(); }, "F3");
  MenuItem& careers = AddMenu(&tools, "mnuCareerCodes", kNoIndex, "Career Codes Profile");
  auto careerCodes = [this](int index) { commands_->analyses.CareerCodes_Click(index); };
  // CareerCodes_Click gets 1 to view the profile and 2 to copy it to the clipboard.
  AddCommand(&careers, "CareerCodes", 1, "View Profile", careerCodes);
  AddCommand(&careers, "CareerCodes", 2, "Copy Profile to ClipBoard", careerCodes);
  // The four settings' captions are rewritten from the book by GridReset and every load.
  MenuItem& mail = AddMenu(&tools, "mnuSendEMail", kNoIndex, "Send E-Mail");
  auto mailSend = [this](int index) { commands_->mail.MailSend_Click(index); };
  // MailSend_Click gets 1 to 7. Indexes 4 to 7 are the settings entries whose captions change
  // after start-up.
  AddCommand(&mail, "MailSend", 1, "E-Mail Instructions", mailSend);
  AddCommand(&mail, "MailSend", 2, "Send Message, Grades, Attachments...", mailSend);
  AddCommand(&mail, "MailSend", 3, "Send Sample E-mail to Instructor ", mailSend);
  AddCommand(&mail, "MailSend", 4, "Format: HTML", mailSend);
  AddCommand(&mail, "MailSend", 5, "From Address:", mailSend);
  AddCommand(&mail, "MailSend", 6, "SMTP Mail Server:", mailSend);
  AddCommand(&mail, "MailSend", 7, "SMTP Requires Authentication:", mailSend);
  // The HTML grade reports are built but never offered: the group and its separator stay hidden.
  AddMenu(&tools, "mnuSeparator", ++separators, "-").visible = false;
  MenuItem& htmlReports = AddMenu(&tools, "mnuHTMLpostit", kNoIndex, "HTML Grade Report Files");
  // Only the group is hidden. Its two entries keep their default visibility and are out of reach
  // only because their parent is hidden.
  htmlReports.visible = false;
  auto htmlPostit = [this](int index) { commands_->HTMLpostit_Click(index); };
  // HTMLpostit_Click gets 1 for one composite file and 2 for one file per student.
  AddCommand(&htmlReports, "HTMLpostit", 1, "a composite file of all students", htmlPostit);
  AddCommand(&htmlReports, "HTMLpostit", 2, "individual files for student retrieval", htmlPostit);

  MenuItem& webct = AddMenu(nullptr, "mnuWebCT", kNoIndex, "WebCT-VANTA");
  auto webctCsv = [this](int index) { commands_->csv.mnuWebCTcsv_Click(index); };
  // mnuWebCTcsv_Click gets 1 for export and 2 for import.
  AddCommand(&webct, "mnuWebCTcsv", 1,
             "Export VLM Grade Columns Directly into WebCT-VANTA Gradebook", webctCsv);
  AddCommand(&webct, "mnuWebCTcsv", 2, "Import WebCT-VANTA Grade Columns CSV into VLM", webctCsv);

  MenuItem& help = AddMenu(nullptr, "mnuHelp", kNoIndex, "&Help");
  AddCommand(
      &help, "Help", kNoIndex, "Help with VLM", [this](int) { Help_Click(); }, "F1");
  AddCommand(&help, "VisitWebSite", kNoIndex, "Visit Web Site for FAQ,Notes,Update",
             [this](int) { VisitWebSite_Click(); });
}

}  // namespace velmar
