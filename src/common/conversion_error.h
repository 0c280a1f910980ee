#pragma once

#include <stdexcept>

namespace velmar {

// A run-time conversion or argument failure (overflow, invalid procedure call). Command
// procedures catch it at their own boundary, as every other run-time failure.
class ConversionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace velmar
