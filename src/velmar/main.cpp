// velmar: the gradebook window. Wires the main window to the Qt host and the platform.
//
//   velmar [gradebook.vlm]

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <memory>
#include <string>

#include "common/clock.h"
#include "common/site_config.h"
#include "platform/lazy_directory.h"
#include "platform/lazy_remote_login.h"
#include "platform/program_files.h"
#include "qt/drawing_threads.h"
#include "qt/form_host.h"
#include "qt/lazy_smtp_sockets.h"
#include "qt/page_surface.h"
#include "qt/qt_clipboard.h"
#include "qt/qt_dialog_runner.h"
#include "qt/qt_launcher.h"
#include "qt/qt_settings.h"
#include "qt/qt_ui.h"
#include "velmar/calc/formula_request/formula_dialog.h"
#include "velmar/exchange/mail/smtp_settings.h"
#include "velmar/exchange/registrar/grade_submit_commands.h"
#include "velmar/model/descriptor_io.h"
#include "velmar/model/pin_gate.h"
#include "velmar/model/random_digit.h"
#include "velmar/reports/posting_options_answer.h"
#include "velmar/reports/printer_dialog_answer.h"
#include "velmar/window/csv/form7.h"
#include "velmar/window/form1/form1.h"
#include "velmar/window/formula_builder/form2.h"
#include "velmar/window/login/form8.h"
#include "velmar/window/login/remote_authenticate.h"
#include "velmar/window/mail/form4.h"
#include "velmar/window/mail/form5.h"
#include "velmar/window/posting_options/form6.h"
#include "velmar/window/printer/form3.h"
#include "velmar/window/text_viewer/text_viewer.h"

namespace {

// Ends the program when the main window has been unloaded: File > Exit hides the window, which
// does not count as closing it.
class QuitWhenUnloaded : public QObject {
 public:
  // The filter holds the form by reference, so the form must outlive it. In main the form is
  // declared first and so is destroyed after the filter.
  explicit QuitWhenUnloaded(const velmar::Form& form) : form_(form) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    // Only a Hide that arrives while the form's visible flag is already false ends the program. A
    // Hide with the flag still set leaves it running.
    if (event->type() == QEvent::Hide && !form_.visible)
      QApplication::quit();
    // The event is passed on to the base filter rather than swallowed, so the window still handles
    // its own Hide.
    return QObject::eventFilter(watched, event);
  }

 private:
  const velmar::Form& form_;
};

}  // namespace

int main(int argc, char** argv) {
  // The application object is built first, because the Qt classes below need it to exist.
  QApplication app(argc, argv);
  velmar::LimitDrawingThreads();
  // Qt has taken its own options out of argv; what is left is ours. Qt also sets the process
  // locale, which none of our conversions use.
  const std::string book = argc > 1 ? argv[1] : "";

  using namespace velmar;
  const SiteConfig site = SiteConfig::Load();
  QtUi ui;
  // Settings are written through ReplaceFile, which is handed the path and the whole new contents.
  QtSettings settings(
      [](const std::string& path, const std::string& bytes) { ReplaceFile(path, bytes); });
  QtLauncher launcher;
  SystemClock clock;
  VbRandomDigits digits(clock);
  QtClipboard clipboard;

  // The printer dialog names the file of the next "PDF File" document.
  std::string pdfFile;
  // The lambda reads pdfFile by reference at each call. The printers therefore see whatever was
  // stored there last, not the empty text it holds now.
  QtPrinters printers([&pdfFile] { return pdfFile; });

  std::unique_ptr<FormHost> host;
  // The dialog factory below captures host and mainWindow by reference. It copes with both being
  // empty, because they are filled in only after it is built.
  const Form* mainWindow = nullptr;
  // The dialogs, by form number.
  QtDialogRunner dialogs(
      [&](int formNumber) -> std::unique_ptr<Form> {
        // Each dialog is built fresh from its form number on each request, and an unknown number
        // gives nullptr.
        if (formNumber == kFormulaBuilder)
          return std::make_unique<Form2>(ui);
        if (formNumber == kAuthenticateForm)
          return std::make_unique<Form8>(ui);
        if (formNumber == kCsvColumnForm)
          return std::make_unique<Form7>(ui);
        if (formNumber == kPrinterDialogForm)
          return std::make_unique<Form3>(Form3Services{ui, printers, clock, pdfFile});
        if (formNumber == kPostingOptionsForm)
          return std::make_unique<Form6>();
        if (formNumber == kTextViewerForm)
          return std::make_unique<TextViewer>();
        if (formNumber == kMailSenderForm) {
          // The main window's caption is read when the dialog is built. Before form has been
          // assigned, the caption is "".
          return std::make_unique<Form4>(Form4Services{clock, LazySmtpSockets(),
                                                       SmtpSettingsFrom(site),
                                                       mainWindow ? mainWindow->caption : ""});
        }
        if (formNumber == kComposeMailForm) {
          return std::make_unique<Form5>(
              Form5Services{ui, dialogs, mainWindow ? mainWindow->caption : ""});
        }
        return nullptr;
      },
      [&host] { return host ? host->window() : nullptr; }, &ui);

  // The remote login takes its server host key from the site configuration. The authenticator uses
  // it together with the dialog runner, which builds the authenticate form.
  LazyRemoteLogin sftp(site.Value("AuthServerHostKey"));
  RemoteLoginAuthenticator authenticator(sftp, dialogs, ui, RemoteAuthSettings::FromSite(site));

  LazyDirectory directory;
  Form1 form(Form1Services{ui, dialogs, settings, launcher, authenticator, clock, digits, clipboard,
                           &sftp, site, ProgramFolder(), &printers, nullptr, &directory},
             book);
  // From this point on, the dialog factory sees the main window's caption.
  mainWindow = &form;
  host = std::make_unique<FormHost>(form, nullptr, &ui);
  // Load runs before the filter is installed, so a Hide during loading cannot quit the program.
  host->Load();
  QuitWhenUnloaded quitWhenUnloaded(form);
  // The filter is installed only when the host has a window to watch.
  if (QWidget* window = host->window())
    window->installEventFilter(&quitWhenUnloaded);
  host->Show();
  // exec returns once the event loop is quit, for instance by the filter.
  const int status = app.exec();
  // This destroys the host while form and the services it was given still exist. Left to the end
  // of scope, host would be destroyed after them, since it was declared before form.
  host.reset();
  return status;
}
