#pragma once

#include <string>

namespace velmar {

// Fields that the gradebook file joins with its "||" separator, as the writer keeps them so
// that the reader splits them back apart: each run of bars becomes one bar, and a field that
// the separator follows loses a last bar ("a|" + "||" would split as "a", "|...").
std::string SeparatorSafe(const std::string& field, bool followedBySeparator);

// A student's career codes and Registrar code, which share one record: the separator follows
// the career codes unless no Registrar code does, when the record holds the career codes
// alone and their last bar can stay. What this leaves saves and reopens unchanged.
void SeparatorSafeCareerRecord(std::string& careerCodes, std::string& registrarRecord);

}  // namespace velmar
