#include "velmar/exchange/csv/csv_column_request.h"

#include "common/tag_field.h"

namespace velmar {

std::string CsvColumnRequest::Compose() const {
  // The CSV path lies between the first and the last ",": the other two may hold none.
  RequireNoneOf(keyName, ",", "The key name");
  RequireNoneOf(pairFilePath, ",", "The pair file's path");
  return keyName + "," + csvPath + "," + pairFilePath;
}

CsvColumnRequest CsvColumnRequest::Parse(const std::string& tag) {
  CsvColumnRequest request;
  const std::size_t first = tag.find(',');
  if (first == std::string::npos) {
    request.keyName = tag;
    return request;
  }
  request.keyName = tag.substr(0, first);
  const std::size_t last = tag.rfind(',');
  if (last == first) {
    request.csvPath = tag.substr(first + 1);
    return request;
  }
  request.csvPath = tag.substr(first + 1, last - first - 1);
  request.pairFilePath = tag.substr(last + 1);
  return request;
}

}  // namespace velmar
