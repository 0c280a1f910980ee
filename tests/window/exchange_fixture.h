#pragma once

// A main window for the CSV, WebCT and clipboard commands: the formula builder scripted, the
// CSV column dialog run for real with a chosen row, and a private temporary folder of its own.

#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/fake/scripted_dialog_runner.h"
#include "velmar/window/csv/form7.h"
#include "window/form1_test_support.h"

namespace velmar {

// Form 7 runs as a real Form7 on the scripted Ui: `row` is chosen and OK pressed (a negative
// row presses Cancel). Every other form goes to the script.
class ExchangeDialogs : public DialogRunner {
 public:
  explicit ExchangeDialogs(Ui& ui) : ui_(ui) {}
  void ShowForm(int formNumber, std::string& tag) override {
    if (formNumber != kCsvColumnForm) {
      script.ShowForm(formNumber, tag);
      return;
    }
    requests.push_back(tag);
    Form7 form(ui_);
    form.tag = tag;
    form.Form_Load();
    if (!form.TakeRequests().unloadRequested) {
      lists.push_back(form.Ctl("List1").list);
      form.Ctl("List1").listIndex = row;
      form.Command1_Click(row < 0 ? 1 : 0);
    }
    tag = form.tag;
  }
  ScriptedDialogRunner script;
  int row = -1;
  std::vector<std::string> requests;
  std::vector<std::vector<std::string>> lists;

 private:
  Ui& ui_;
};

class ExchangeTest : public Form1Test {
 protected:
  void SetUp() override {
    Form1Test::SetUp();
    const char* saved = std::getenv("XDG_RUNTIME_DIR");
    hadRuntime_ = saved != nullptr;
    savedRuntime_ = saved ? saved : "";
    runtime_ = dir_ + "/runtime";
    std::filesystem::create_directory(runtime_);
    ::chmod(runtime_.c_str(), 0700);
    ::setenv("XDG_RUNTIME_DIR", runtime_.c_str(), 1);
  }
  void TearDown() override {
    form_.reset();
    if (hadRuntime_) {
      ::setenv("XDG_RUNTIME_DIR", savedRuntime_.c_str(), 1);
    } else {
      ::unsetenv("XDG_RUNTIME_DIR");
    }
    Form1Test::TearDown();
  }

  // The private temporary folder, ending in "/".
  std::string Temp() const { return runtime_ + "/velmar/"; }
  // The names of the files left in it.
  std::vector<std::string> TempFiles() const {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(Temp(), ec)) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }

  // Three students in number order; column A holds grades, the rest is empty.
  Form1& Class() {
    StartWith(Services(exchange));
    Gradebook& b = form_->book;
    const char* rows[4][5] = {{},
                              {"Doe", "Jane", "111", "*A1", "jdoe@x.ca"},
                              {"O\"Neil", "Sam", "222", "A1", ""},
                              {"Roe", "Ann, Marie", "333", "B2", "aroe@x.ca"}};
    const char* grades[] = {"", "78.50", "NGR", "91"};
    b.NumStudents = 3;
    for (int r = 1; r <= 3; ++r) {
      b.StudentInfo[r][Slot::LastName] = rows[r][0];
      b.StudentInfo[r][Slot::GivenName] = rows[r][1];
      b.StudentInfo[r][Slot::StudentNumber] = rows[r][2];
      b.StudentInfo[r][Slot::Section] = rows[r][3];
      b.StudentInfo[r][Slot::EMail] = rows[r][4];
      b.Grades[r][1] = grades[r];
    }
    b.ColInUse[1] = kColumnInUse;
    b.ColHeaders[HeaderRow::Title][1] = "Quiz \"1\"";
    return *form_;
  }

  ExchangeDialogs exchange{ui};
  std::string runtime_;

 private:
  bool hadRuntime_ = false;
  std::string savedRuntime_;
};

}  // namespace velmar
