#pragma once

// Print menu entry 6: the statistics of chosen columns as an HTML table in a file the user
// names, instead of on paper.

#include <string>

namespace velmar {

struct ColumnList;
struct Gradebook;
struct PrintState;
class Clock;
class ColumnChoice;
class Ui;

inline constexpr const char* kStatisticsFileFilter = "HTML Files (*.html) (*.html);;All (*.*) (*)";
inline constexpr const char* kStatisticsFileWritten =
    "Requested Column Statistics written in table format as HTML\r\n\r\n";
inline constexpr const char* kStatisticsFileFailed = "Unable to Write File\r\n";

// The whole file: the head lines, the table with every statistic, the foot line with `date`.
std::string StatisticsFileText(const Gradebook& book, const ColumnList& columns,
                               const std::string& date);

class StatisticsFile {
 public:
  // All references must outlive the object.
  StatisticsFile(const Gradebook& book, ColumnChoice& columnChoice, PrintState& state, Ui& ui,
                 Clock& clock);

  // The column choice, the save dialog, the file at the chosen path, and a box naming it; a
  // file that cannot be written is reported with its path.
  void Run();

 private:
  const Gradebook& book_;
  ColumnChoice& columnChoice_;
  PrintState& state_;
  Ui& ui_;
  Clock& clock_;
};

}  // namespace velmar
