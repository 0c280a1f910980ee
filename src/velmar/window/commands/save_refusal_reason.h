#pragma once

// The reason a save gives when the writer refused a book that the reader could not open again,
// in words that say what to shorten.

#include <string>

#include "velmar/model/gradebook.h"
#include "velmar/model/gradebook_writer.h"

namespace velmar {

// Names the student whose record is too long, or the limit the whole file passes; "" for any
// other failure.
std::string SaveRefusalReason(const GradebookWriteFailure& failure, const Gradebook& book);

}  // namespace velmar
