/*
 * Stands in for a machine without printers: it lists no device names, and asking for the current
 * printer or choosing one throws.
 */
#pragma once

#include <stdexcept>

#include "platform/surface.h"

namespace velmar {

// A machine without printers.
class NoPrinters : public Printers {
 public:
  std::vector<std::string> DeviceNames() override { return {}; }
  PageSurface& Current() override { throw std::runtime_error("no printer"); }
  void Choose(const std::string& deviceName) override {
    throw std::runtime_error("no printer " + deviceName);
  }
};

}  // namespace velmar
