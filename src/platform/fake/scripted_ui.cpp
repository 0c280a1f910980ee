/*
 * Fakes the program's Ui for tests. Each Expect call builds a Prompt and queues it with its
 * answer. Each Ui call builds its Prompt with the same helper and passes it to Match, which
 * records it in shown_ and checks it against the front of the queue. A box with no expectation of
 * its kind gets a refusal: RefusingAnswer for message boxes, "" for boxes that answer with text.
 * The destructor runs VerifyAndClear, so expectations never met fail the test. SetBusy and
 * ProcessPendingEvents only record their calls.
 */
#include "platform/fake/scripted_ui.h"

#include <gtest/gtest.h>

namespace velmar {

namespace {

const char* KindName(ScriptedUi::Kind kind) {
  switch (kind) {
    case ScriptedUi::Kind::Message:
      return "message box";
    case ScriptedUi::Kind::Input:
      return "input box";
    case ScriptedUi::Kind::OpenFile:
      return "open dialog";
    case ScriptedUi::Kind::SaveFile:
      return "save dialog";
    case ScriptedUi::Kind::BrowseFolder:
      return "folder dialog";
  }
  // Reached only for a value outside the enumerators.
  return "prompt";
}

// What an unexpected message box answers: the choice that stops the command.
int RefusingAnswer(int style) {
  // Only style % 16 picks the answer, so adding multiples of 16 to a style never changes it. Any
  // style not matched below answers kOk.
  switch (style % 16) {
    case MsgStyle::kOkCancel:
    case MsgStyle::kYesNoCancel:
      return MsgAnswer::kCancel;
    case MsgStyle::kYesNo:
      return MsgAnswer::kNo;
    default:
      return MsgAnswer::kOk;
  }
}

using Prompt = ScriptedUi::Prompt;
using Kind = ScriptedUi::Kind;

// Each prompt is built by one function for its expectation and for its showing, so the two
// always carry the same fields.
Prompt MessagePrompt(const std::string& text, int style, const std::string& title) {
  Prompt p;
  p.kind = Kind::Message;
  p.text = text;
  p.style = style;
  p.title = title;
  return p;
}

Prompt InputPrompt(const std::string& prompt, const std::string& title,
                   const std::string& defaultAnswer) {
  Prompt p;
  p.kind = Kind::Input;
  p.text = prompt;
  p.title = title;
  p.defaultAnswer = defaultAnswer;
  return p;
}

Prompt FilePrompt(Kind kind, const std::string& title) {
  Prompt p;
  p.kind = kind;
  p.title = title;
  return p;
}

Prompt BrowsePrompt(const std::string& prompt) {
  Prompt p;
  p.kind = Kind::BrowseFolder;
  p.text = prompt;
  return p;
}

}  // namespace

ScriptedUi::~ScriptedUi() {
  VerifyAndClear();
}

ScriptedUi& ScriptedUi::Expect(Prompt prompt, int answer, std::string textAnswer) {
  expected_.push_back({std::move(prompt), answer, std::move(textAnswer)});
  return *this;
}

ScriptedUi& ScriptedUi::ExpectMessage(const std::string& text, int style, const std::string& title,
                                      int answer) {
  return Expect(MessagePrompt(text, style, title), answer, "");
}

ScriptedUi& ScriptedUi::ExpectInput(const std::string& prompt, const std::string& title,
                                    const std::string& defaultAnswer, const std::string& answer) {
  return Expect(InputPrompt(prompt, title, defaultAnswer), 0, answer);
}

ScriptedUi& ScriptedUi::ExpectOpenFile(const std::string& title, const std::string& answer) {
  return Expect(FilePrompt(Kind::OpenFile, title), 0, answer);
}

ScriptedUi& ScriptedUi::ExpectSaveFile(const std::string& title, const std::string& answer) {
  return Expect(FilePrompt(Kind::SaveFile, title), 0, answer);
}

ScriptedUi& ScriptedUi::ExpectBrowseFolder(const std::string& prompt, const std::string& answer) {
  return Expect(BrowsePrompt(prompt), 0, answer);
}

void ScriptedUi::VerifyAndClear() {
  for (const auto& e : expected_) {
    ADD_FAILURE() << "expected but never shown: " << Describe(e.prompt);
  }
  expected_.clear();
}

std::vector<ScriptedUi::Prompt> ScriptedUi::Inputs() const {
  std::vector<Prompt> inputs;
  for (const auto& p : shown_) {
    if (p.kind == Kind::Input) {
      inputs.push_back(p);
    }
  }
  return inputs;
}

std::string ScriptedUi::Visible(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '\r':
        out += "\\r";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        out.push_back(c);
    }
  }
  return out;
}

std::string ScriptedUi::Describe(const Prompt& p) {
  // Names only the fields that kind uses. A message box with text Save?, style 4 and title X reads
  // as: message box "Save?" style 4 title "X". A folder dialog shows no title.
  std::string d = std::string(KindName(p.kind)) + " \"" + Visible(p.text) + "\"";
  if (p.kind == Kind::Message) {
    d += " style " + std::to_string(p.style);
  }
  if (p.kind != Kind::BrowseFolder) {
    d += " title \"" + Visible(p.title) + "\"";
  }
  if (p.kind == Kind::Input) {
    d += " default \"" + Visible(p.defaultAnswer) + "\"";
  }
  return d;
}

bool ScriptedUi::Match(const Prompt& shown, Expectation& met) {
  shown_.push_back(shown);
  // With nothing queued, this fails the test and reports no match, so the caller gives its
  // refusing answer.
  if (expected_.empty()) {
    ADD_FAILURE() << "unexpected " << Describe(shown);
    return false;
  }
  Expectation next = expected_.front();
  // A different kind fails without popping, so the expectation stays queued. A later box of the
  // right kind can still meet it, or VerifyAndClear reports it.
  if (next.prompt.kind != shown.kind) {
    ADD_FAILURE() << "unexpected " << Describe(shown) << "\n  while expecting "
                  << Describe(next.prompt);
    return false;
  }
  expected_.pop_front();
  const Prompt& want = next.prompt;
  // File dialogs leave the text empty on both sides, and folder dialogs leave the title empty, so
  // in effect only the title or prompt is compared. A file dialog's request is recorded in shown_
  // but never compared.
  bool same = want.text == shown.text && want.title == shown.title;
  if (shown.kind == Kind::Message) {
    same = same && want.style == shown.style;
  }
  if (shown.kind == Kind::Input) {
    same = same && want.defaultAnswer == shown.defaultAnswer;
  }
  if (!same) {
    ADD_FAILURE() << "shown    " << Describe(shown) << "\n  expected " << Describe(want);
  }
  // Answered as scripted even on a mismatch, so the rest of the test stays in step.
  met = std::move(next);
  return true;
}

std::string ScriptedUi::TextAnswer(const Prompt& shown) {
  Expectation met;
  // Returns empty text, which the header calls Cancel, when Match finds no expectation of this
  // kind.
  return Match(shown, met) ? met.textAnswer : "";
}

int ScriptedUi::MessageBox(const std::string& message, int style, const std::string& title) {
  Expectation met;
  return Match(MessagePrompt(message, style, title), met) ? met.answer : RefusingAnswer(style);
}

std::string ScriptedUi::InputBox(const std::string& prompt, const std::string& title,
                                 const std::string& defaultAnswer) {
  return TextAnswer(InputPrompt(prompt, title, defaultAnswer));
}

std::string ScriptedUi::OpenFileName(const FileDialogRequest& request) {
  Prompt p = FilePrompt(Kind::OpenFile, request.title);
  p.request = request;
  return TextAnswer(p);
}

std::string ScriptedUi::SaveFileName(const FileDialogRequest& request) {
  Prompt p = FilePrompt(Kind::SaveFile, request.title);
  p.request = request;
  return TextAnswer(p);
}

std::string ScriptedUi::BrowseFolder(const std::string& prompt) {
  return TextAnswer(BrowsePrompt(prompt));
}

void ScriptedUi::SetBusy(bool busy) {
  busyCalls_.push_back(busy);
}

void ScriptedUi::ProcessPendingEvents() {
  // Counted before the hook runs, so a hook that reads PendingEventRuns sees its own run included.
  ++pendingEventRuns_;
  if (onPendingEvents_) {
    onPendingEvents_();
  }
}

}  // namespace velmar
