// A balance table that a developer can refill from the balance spreadsheet.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace UserStats::Common {

// The rows of one worksheet as text cells, or nothing when it could not be read.
using WorksheetRows = std::vector<std::vector<std::string>>;
using WorksheetReader = std::function<std::optional<WorksheetRows>(const std::string& worksheet)>;

// A table whose rows can be refilled from a worksheet of the balance spreadsheet. A refill parses
// every row first and changes the table only when all of them parse, so a bad cell never leaves a
// table half filled.
class IUpdatableStorage {
 public:
  virtual ~IUpdatableStorage() = default;
  // Reads the table's worksheet through the reader; false (and the table unchanged) when it could
  // not be read or a row does not parse.
  virtual bool UpdateConfigs() = 0;
  void SetWorksheetReader(WorksheetReader reader) { reader_ = std::move(reader); }

 protected:
  std::optional<WorksheetRows> ReadWorksheet(const std::string& name) const {
    return reader_ ? reader_(name) : std::nullopt;
  }
  // A whole decimal number, or nothing.
  static std::optional<int> ParseInt(const std::string& text);
  // Rows of two whole numbers (first and second column), or nothing when a row does not parse.
  static std::optional<std::vector<std::pair<int, int>>> ParseNumberPairs(const WorksheetRows& rows);

 private:
  WorksheetReader reader_;
};

}  // namespace UserStats::Common
