#include "core/database.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>
#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace qd {
namespace {

// SQLite opens the files that it keeps beside a database by their names: it follows a link there, writes through a hard
// link into a file elsewhere, and waits for ever on a FIFO. So the database and each of these that is there must be a
// plain file that no other name leads to. Tells why not, if not.
std::optional<std::string> strangeFileAt(const std::filesystem::path& file) {
  for (const char* const suffix : std::array{"", "-journal", "-wal", "-shm"}) {
    const std::string name = file.filename().string() + suffix;
    struct stat facts {};
    if (lstat((file.parent_path() / name).c_str(), &facts) != 0) {
      if (errno == ENOENT) continue;
      return fmt::format("its file \"{}\" cannot be looked at: {}", name, std::strerror(errno));
    }
    if (!S_ISREG(facts.st_mode) || facts.st_nlink != 1)
      return fmt::format("its file \"{}\" is not a plain file of its own", name);
  }
  return std::nullopt;
}

}  // namespace

Database::Database(Log& log, const std::filesystem::path& file, const char* createTable)
    : log_(log), name_(file.filename()) {
  if (const std::optional<std::string> reason = strangeFileAt(file)) {
    report(*reason);
    return;
  }
  try {
    connection_ = std::make_unique<SQLite::Database>(
        file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | SQLite::OPEN_NOFOLLOW);
    connection_->exec(createTable);
  } catch (const SQLite::Exception& failure) {
    report(failure.what());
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
    report(failure.what());
    return {};
  }
}

void Database::report(std::string_view reason) const {
  log_.write(fmt::format("error:database {}: {}", name_, reason));
}

}  // namespace qd
