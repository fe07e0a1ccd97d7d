/*
 * Keeps each setting in a database row beside a digest of its name and value, and believes a value
 * on reading only if the digest computed afresh is the same. Writing and reading share tag, so a
 * change to enhash makes the stored values unreadable.
 */
#include "core/settings.h"

#include <fmt/core.h>

#include "engine/digest.h"
#include "engine/strings.h"

namespace qd {

// `build` is kept by reference and must outlive this object.
Settings::Settings(const Ports& ports, const BuildSettings& build)
    : build_(build),
      platform_(ports.device.platform),
      storage_(ports.log, ports.folders.documents / "data.db",
               "CREATE TABLE IF NOT EXISTS settings (id INTEGER PRIMARY KEY AUTOINCREMENT, var TEXT, text TEXT, "
               "int INTEGER, date TIMESTAMP, hash TEXT)") {}

Settings::Value Settings::getSetting(const std::string& name) {
  Value result = 0;
  for (const Database::Row& row :
       storage_.run("SELECT int, text, hash FROM settings WHERE var = ? ORDER BY id", {name})) {
    const std::optional<std::string>& number = row[0];
    const std::optional<std::string>& text = row[1];
    const std::optional<std::string>& hash = row[2];
    // setSetting fills one column and leaves the other as it was. After 5 is replaced by "abc",
    // the row still holds 5, but the tag fits the text alone: this line gives 0 and the next one
    // "abc".
    if (number) result = tag(name, *number) == hash ? parseWhole(*number).value_or(0) : 0;
    if (text && tag(name, *text) == hash) result = *text;
  }
  return result;
}

void Settings::setSetting(const std::string& name, const Value& value) {
  const auto* const text = std::get_if<std::string>(&value);
  const char* const column = text ? "text" : "int";
  const std::string hash = tag(name, text ? *text : std::to_string(std::get<std::int64_t>(value)));
  const bool isNew = storage_.run("SELECT id FROM settings WHERE var = ?", {name}).empty();
  // A column name cannot be a bound parameter, so it is formatted in. Both statements take value,
  // hash and name in that order.
  storage_.run(isNew ? fmt::format("INSERT INTO settings ({}, hash, var) VALUES (?, ?, ?)", column)
                     : fmt::format("UPDATE settings SET {} = ?, hash = ? WHERE var = ?", column),
               {value, hash, name});
}

std::string Settings::enhash(const std::string& text) const {
  const std::string message =
      build_.enhash_first_word + text + build_.enhash_second_word + text + build_.enhash_constant;
  // The digest depends on the platform, so a database carried from a desktop to a phone reads as
  // zeros.
  const bool onDesktop = platform_ == Platform::Windows || platform_ == Platform::MacOS;
  return onDesktop ? md4(message) : hmacMd5(message, build_.enhash_key_prefix + text);
}

}  // namespace qd
