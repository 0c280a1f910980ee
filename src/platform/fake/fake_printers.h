#pragma once

// Printers for tests: named recording surfaces, in the order given; the first is current.

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/recording_surface.h"

namespace velmar {

class FakePrinters : public Printers {
 public:
  explicit FakePrinters(std::vector<std::string> names = {"Recorder"}) : names_(std::move(names)) {
    for (const std::string& name : names_) {
      auto surface = std::make_unique<RecordingSurface>();
      surface->SetDeviceName(name);
      surfaces_[name] = std::move(surface);
    }
    if (!names_.empty()) {
      current_ = names_.front();
    }
  }
  // A printer of one's own kind (one that fails, or has other fonts).
  void Replace(const std::string& name, std::unique_ptr<RecordingSurface> surface) {
    surface->SetDeviceName(name);
    surfaces_[name] = std::move(surface);
  }

  std::vector<std::string> DeviceNames() override { return names_; }
  PageSurface& Current() override { return Recorder(current_); }
  void Choose(const std::string& deviceName) override {
    if (!surfaces_.count(deviceName)) {
      throw std::runtime_error("no printer " + deviceName);
    }
    current_ = deviceName;
    ++chosen;
  }
  RecordingSurface& Recorder(const std::string& name) {
    auto found = surfaces_.find(name);
    if (found == surfaces_.end()) {
      throw std::runtime_error("no printer " + name);
    }
    return *found->second;
  }
  // Makes another printer current without counting it as chosen (the machine's default).
  void SetCurrent(const std::string& name) { current_ = name; }
  const std::string& CurrentName() const { return current_; }

  int chosen = 0;

 private:
  std::vector<std::string> names_;
  std::map<std::string, std::unique_ptr<RecordingSurface>> surfaces_;
  std::string current_;
};

}  // namespace velmar
