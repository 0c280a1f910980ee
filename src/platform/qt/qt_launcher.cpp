/*
 * Starts a program that outlives this process, passing its arguments as a list so that no shell
 * splits them. An empty environment leaves the child the inherited one; otherwise the given names
 * are set over a copy of the system environment. The result is Qt's report of whether the start
 * succeeded.
 */
#include "platform/qt/qt_launcher.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace velmar {

bool QtLauncher::StartDetached(const std::string& program,
                               const std::vector<std::string>& arguments,
                               const LaunchEnvironment& environment) {
  // Paths are the file system's bytes; Qt takes them as local 8-bit text.
  QStringList args;
  for (const std::string& a : arguments)
    args << QString::fromLocal8Bit(a.c_str());
  // The QProcess object only carries the settings; a detached child keeps running after it is
  // destroyed.
  QProcess process;
  process.setProgram(QString::fromLocal8Bit(program.c_str()));
  process.setArguments(args);
  if (!environment.empty()) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A name that already exists takes the given value in place of the system one.
    for (const auto& [name, value] : environment)
      env.insert(QString::fromLocal8Bit(name.c_str()), QString::fromLocal8Bit(value.c_str()));
    process.setProcessEnvironment(env);
  }
  return process.startDetached();
}

}  // namespace velmar
