/*
 * Defines the fixed texts declared in the header. Index 0 of each array is an empty placeholder,
 * so element i is label i.
 */
#include "velmar/model/labels.h"

namespace velmar {

// Each label from 1 on is padded with blanks to ten characters, so the values after them line up.
const std::array<std::string, 21> StatLabels = {
    "",           "Title:    ", "Perfect:  ", "Weight:   ", "Formula:  ", "Column:   ",
    "Mean:     ", "St. Dev:  ", "Median:   ", "Mode:     ", "Minimum:  ", "Maximum:  ",
    "Skewness: ", "Missing:  ", "N used:   ", "A+:       ", "A:        ", "B:        ",
    "C:        ", "D:        ", "F:        ",
};

const std::array<std::string, 10> StatNames = {
    "",        "Mean",    "Standard Deviation", "Median",       "Mode",
    "Minimum", "Maximum", "Skewness",           "Missing(NGR)", "N of Statistics",
};

const std::array<std::string, 8> StudentHeadings = {
    "", "Last Name", "Given Name", "Number", "Career Codes", "Sec", "Status", "E-mail",
};

const std::array<std::string, 4> GraphNames = {"", "Bar Chart", "Pie Chart", "Frequency Chart"};

// The four lines are joined by CR LF, and the last has none.
const std::string FormulaColumnWarning =
    "Warning .. This column is created by a formula\r\n"
    "and manual edits are not permitted. Use the\r\n"
    "Clear Formula command found in the Edit\r\n"
    "Menu if you wish to edit this column";

}  // namespace velmar
