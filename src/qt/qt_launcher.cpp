#include "qt/qt_launcher.h"

#include <QObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <utility>

namespace velmar {

namespace {

QStringList Arguments(const std::vector<std::string>& arguments) {
  // Paths are the file system's bytes; Qt takes them as local 8-bit text.
  QStringList args;
  for (const std::string& a : arguments)
    args << QString::fromLocal8Bit(a.c_str());
  return args;
}

}  // namespace

bool QtLauncher::StartDetached(const std::string& program,
                               const std::vector<std::string>& arguments,
                               const LaunchEnvironment& environment) {
  QProcess process;
  process.setProgram(QString::fromLocal8Bit(program.c_str()));
  process.setArguments(Arguments(arguments));
  if (!environment.empty()) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : environment)
      env.insert(QString::fromLocal8Bit(name.c_str()), QString::fromLocal8Bit(value.c_str()));
    process.setProcessEnvironment(env);
  }
  return process.startDetached();
}

bool QtLauncher::StartWatched(const std::string& program, const std::vector<std::string>& arguments,
                              LaunchFailed failed) {
  // No parent: a viewer still open when we exit is never killed by a destructor. Its output
  // goes nowhere, so it never writes into a pipe that closes with us.
  auto* process = new QProcess();
  process->setProgram(QString::fromLocal8Bit(program.c_str()));
  process->setArguments(Arguments(arguments));
  process->setStandardInputFile(QProcess::nullDevice());
  process->setStandardOutputFile(QProcess::nullDevice());
  process->setStandardErrorFile(QProcess::nullDevice());
  QObject::connect(process, &QProcess::finished, process,
                   [process, failed = std::move(failed)](int code, QProcess::ExitStatus status) {
                     process->deleteLater();
                     if ((status != QProcess::NormalExit || code != 0) && failed)
                       failed();
                   });
  process->start();
  if (!process->waitForStarted()) {
    process->disconnect();
    delete process;
    return false;
  }
  return true;
}

}  // namespace velmar
