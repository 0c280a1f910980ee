#include "velmar/exchange/registrar/registrar_class_list.h"

#include "common/text.h"

namespace velmar {

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

bool IsLineEnd(char c) {
  return c == '\r' || c == '\n';
}

}  // namespace

void RegistrarClassList::SkipSeparator() {
  if (pos_ >= bytes_.size()) {
    return;
  }
  if (bytes_[pos_] == ',') {
    ++pos_;
    afterComma_ = true;
  } else if (bytes_[pos_] == '\r') {
    ++pos_;
    if (pos_ < bytes_.size() && bytes_[pos_] == '\n') {
      ++pos_;
    }
  } else if (bytes_[pos_] == '\n') {
    ++pos_;
  }
}

bool RegistrarClassList::Field(std::string& field) {
  field.clear();
  while (pos_ < bytes_.size() && IsBlank(bytes_[pos_])) {
    ++pos_;
  }
  if (pos_ >= bytes_.size()) {
    // A comma that ends the file is followed by an empty field.
    const bool emptyLast = afterComma_;
    afterComma_ = false;
    return emptyLast;
  }
  afterComma_ = false;
  if (bytes_[pos_] == '"') {
    const std::size_t close = bytes_.find('"', pos_ + 1);
    if (close == std::string::npos) {
      // An unclosed quote runs to the end of the file.
      field = bytes_.substr(pos_ + 1);
      pos_ = bytes_.size();
      return true;
    }
    field = bytes_.substr(pos_ + 1, close - pos_ - 1);
    pos_ = close + 1;
    // Anything between the closing quote and the separator is not part of the field.
    while (pos_ < bytes_.size() && bytes_[pos_] != ',' && !IsLineEnd(bytes_[pos_])) {
      ++pos_;
    }
  } else {
    const std::size_t start = pos_;
    while (pos_ < bytes_.size() && bytes_[pos_] != ',' && !IsLineEnd(bytes_[pos_])) {
      ++pos_;
    }
    std::size_t end = pos_;
    while (end > start && IsBlank(bytes_[end - 1])) {
      --end;
    }
    field = bytes_.substr(start, end - start);
  }
  SkipSeparator();
  return true;
}

RegistrarClassList::Read RegistrarClassList::Next(RegistrarFields& fields) {
  for (std::string& f : fields) {
    f.clear();
  }
  std::size_t rest = pos_;
  while (rest < bytes_.size() && (IsBlank(bytes_[rest]) || IsLineEnd(bytes_[rest]))) {
    ++rest;
  }
  if (rest >= bytes_.size()) {
    pos_ = bytes_.size();
    return Read::kEnd;
  }
  for (int k = 1; k <= kRegistrarFields; ++k) {
    if (!Field(fields[k])) {
      return Read::kShort;
    }
  }
  return Read::kRecord;
}

void RegistrarCodeCheck(std::string& status) {
  if (status == "F") {
    status = "WDF";
  }
  for (const char* kept : {"SPC", "WDN", "AUD", "INC", "WDF", "IPR"}) {
    if (status == kept) {
      return;
    }
  }
  status.clear();
}

std::string RecordRegistrarCode(const RegistrarFields& f) {
  // Kept as the gradebook reader takes it back, so that a saved book reopens the same.
  return BlankControlCharacters(f[1] + " " + f[2] + " " + f[3] + " " + f[4] + " " + f[6] + " " +
                                f[7]);
}

}  // namespace velmar
