// An SQLite file that the app can do without: a failure is logged, and reads as no rows.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/ports.h"

namespace SQLite {
class Database;
}

namespace qd {

class Database {
 public:
  using Value = std::variant<std::int64_t, std::string>;
  using Row = std::vector<std::optional<std::string>>;  // each column as text; none for null

  // Creates the file when it is missing, and runs `createTable` on it. Opens nothing where the file, or one that SQLite
  // keeps beside it, is there but not a plain file of its own.
  Database(Log& log, const std::filesystem::path& file, const char* createTable);
  ~Database();

  // Runs one statement, with the parameters bound to its question marks.
  std::vector<Row> run(const std::string& statement, const std::vector<Value>& parameters = {});

 private:
  void report(std::string_view reason) const;

  Log& log_;
  std::string name_;
  std::unique_ptr<SQLite::Database> connection_;
};

}  // namespace qd
