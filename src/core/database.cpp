#include "core/database.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>

namespace qd {

Database::Database(Log& log, const std::filesystem::path& file, const char* createTable)
    : log_(log), name_(file.filename()) {
  try {
    connection_ = std::make_unique<SQLite::Database>(
        file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | SQLite::OPEN_NOFOLLOW);
    connection_->exec(createTable);
  } catch (const SQLite::Exception& failure) {
    report(failure);
    connection_.reset();
  }
}

Database::~Database() = default;

std::vector<Database::Row> Database::run(const std::string& statement, const std::vector<Value>& parameters) {
  if (!connection_) return {};
  try {
    SQLite::Statement query(*connection_, statement);
    for (int index = 1; const Value& parameter : parameters) {
      std::visit([&](const auto& value) { query.bind(index++, value); }, parameter);
    }
    std::vector<Row> rows;
    while (query.executeStep()) {
      Row& row = rows.emplace_back();
      for (int index = 0; index < query.getColumnCount(); ++index) {
        const SQLite::Column column = query.getColumn(index);
        row.push_back(column.isNull() ? std::nullopt : std::optional(column.getString()));
      }
    }
    return rows;
  } catch (const SQLite::Exception& failure) {
    report(failure);
    return {};
  }
}

void Database::report(const std::exception& failure) const {
  log_.write(fmt::format("error:database {}: {}", name_, failure.what()));
}

}  // namespace qd
