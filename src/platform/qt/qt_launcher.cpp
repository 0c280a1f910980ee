#include "platform/qt/qt_launcher.h"

#include <QProcess>
#include <QString>
#include <QStringList>

namespace velmar {

bool QtLauncher::StartDetached(const std::string& program,
                               const std::vector<std::string>& arguments) {
  // Paths are the file system's bytes; Qt takes them as local 8-bit text.
  QStringList args;
  for (const std::string& a : arguments)
    args << QString::fromLocal8Bit(a.c_str());
  return QProcess::startDetached(QString::fromLocal8Bit(program.c_str()), args);
}

}  // namespace velmar
