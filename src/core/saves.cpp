/*
 * Lays the user's saved text over the defaults at construction, and writes the whole record back
 * on save. Reading runs from parsePairs, which splits and unescapes the text, to readInto, which
 * checks the values; formatRecord goes the other way. Content that could not be taken entirely
 * waits in damaged_, and its copy must be stored before the file may be replaced. A file that
 * cannot be read, yet is not plainly absent, blocks writing for the life of the object.
 */
#include "core/saves.h"

#include <fmt/core.h>

#include <array>
#include <charconv>
#include <limits>

#include "engine/files.h"
#include "engine/strings.h"

namespace qd {
namespace {

using Pairs = std::map<std::string, std::string>;

// Ties a key in the file to its member, with the inclusive range that readInto accepts.
// formatRecord does not check the range.
struct NumberKey {
  const char* name;
  std::int64_t Record::*field;
  std::int64_t least = 0;
  std::int64_t greatest = std::numeric_limits<std::int64_t>::max();
};

// Reading and writing both walk this table, so a row added here is loaded and saved alike.
constexpr std::array kNumberKeys{
    NumberKey{"rubaska_pas", &Record::rubaska_pas, 1, kCardBacks},
    NumberKey{"coins", &Record::coins, std::numeric_limits<std::int64_t>::min()},  // Nine's penalties know no floor
    NumberKey{"coins_lt", &Record::coins_lt},
    NumberKey{"launches", &Record::launches},
    NumberKey{"featured_shown", &Record::featured_shown},
    NumberKey{"featured_shown_launch", &Record::featured_shown_launch},
    NumberKey{"wins_pas_counter", &Record::wins_pas_counter},
    NumberKey{"wins_drx_counter", &Record::wins_drx_counter},
    NumberKey{"NextCoinsTime", &Record::NextCoinsTime},
};

std::string percentEncoded(std::string_view text) {
  std::string encoded;
  for (const char c : text) {
    // The percent sign must be escaped too, or a name holding the text "%2C" would come back with
    // a comma. "a,b" is stored as "a%2Cb".
    const bool isSpecial = c == '%' || c == ',' || c == '=';
    encoded += isSpecial ? fmt::format("%{:02X}", int{c}) : std::string(1, c);
  }
  return encoded;
}

std::string percentDecoded(std::string_view text) {
  std::string decoded;
  while (!text.empty()) {
    unsigned char byte = 0;
    // Both digits must be hexadecimal: "%2C" gives a comma, while "%2G" or a "%" at the very end
    // is copied character by character.
    const bool isEscape = text.size() >= 3 && text.front() == '%' &&
                          std::from_chars(text.data() + 1, text.data() + 3, byte, 16).ptr == text.data() + 3;
    decoded += isEscape ? static_cast<char>(byte) : text.front();
    text.remove_prefix(isEscape ? 3 : 1);
  }
  return decoded;
}

// Tells whether every piece was a pair.
bool parsePairs(std::string_view content, Pairs& pairs) {
  const std::string joined = without(content, " \r\n");
  bool isWhole = true;
  // Splitting comes before decoding, so an escaped comma or equals sign stays inside its key or
  // value.
  for (const std::string_view pair : split(joined, ',')) {
    const std::vector<std::string_view> sides = split(pair, '=');
    if (sides.size() < 2 || sides[0].empty() || sides[1].empty()) {
      isWhole = isWhole && pair.empty();
      continue;
    }
    pairs[percentDecoded(sides[0])] = percentDecoded(sides[1]);
  }
  return isWhole;
}

// What is missing, unreadable or out of range keeps the value that `record` has. Tells whether the pairs held the
// balance and every value could be taken as it stands.
bool readInto(Record& record, Pairs pairs) {
  // An empty file passes parsePairs without complaint; it is the lack of a balance that marks it
  // as damaged.
  bool isWhole = pairs.contains("coins");
  // Removes the entry it returns. Whatever is left at the end becomes `others`, so every known key
  // must be taken before that move.
  const auto take = [&](const char* key) -> std::optional<std::string> {
    const auto entry = pairs.extract(key);
    return entry ? std::optional(entry.mapped()) : std::nullopt;
  };
  const auto whole = [&](const std::optional<std::string>& value) {
    const std::optional<std::int64_t> number = parseWhole(value.value_or(""));
    isWhole = isWhole && (number || !value);
    return number;
  };
  for (const NumberKey& key : kNumberKeys) {
    const std::optional<std::int64_t> number = whole(take(key.name));
    if (number && *number >= key.least && *number <= key.greatest) record.*key.field = *number;
    // A number refused by the range check shows up here: with rubaska_pas=9 the record keeps 1,
    // which differs from 9, so the content counts as damaged.
    isWhole = isWhole && (!number || record.*key.field == *number);
  }
  if (const auto sounds = take("sounds")) record.sounds = whole(sounds) == 1;
  if (const auto choice = take("pad_or_phone")) record.pad_or_phone = *choice;
  if (const auto name = take("player_name")) {
    const std::string shown = printable(*name);
    if (!shown.empty()) record.player_name = shown;
    isWhole = isWhole && shown == *name;
  }
  record.need_to_change_template = whole(take("need_to_change_template")) == 1;
  // The presence of the key decides, whatever its value, which is why formatRecord leaves the key
  // out when the flag is false.
  record.rated = take("rated").has_value();
  record.others = std::move(pairs);
  return isWhole;
}

std::string formatRecord(const Record& record) {
  // Unknown keys go in first, so that the record's own members win over an equal key. The map then
  // puts the pairs in key order.
  Pairs pairs = record.others;
  for (const NumberKey& key : kNumberKeys) pairs[key.name] = std::to_string(record.*key.field);
  pairs["sounds"] = record.sounds ? "1" : "0";
  pairs["pad_or_phone"] = record.pad_or_phone;
  pairs["player_name"] = record.player_name;
  pairs["need_to_change_template"] = record.need_to_change_template ? "1" : "0";
  if (record.rated) pairs["rated"] = "1";

  std::string content;
  for (const auto& [key, value] : pairs) content += percentEncoded(key) + '=' + percentEncoded(value) + ',';
  return content;
}

}  // namespace

Saves::Saves(const Ports& ports, const std::string& defaultName)
    : log_(ports.log),
      file_(ports.folders.documents / "quellmarsanddrossiks_025.txt"),
      record_{.coins_lt = ports.wallClock.sinceEpoch().count(), .player_name = defaultName} {
  log_.write(file_.string());
  std::error_code error;
  if (std::optional<std::string> content = readFile(file_)) {
    Pairs pairs;
    const bool isWhole = parsePairs(*content, pairs);
    // readInto stands first because it must run even when parsePairs found a bad piece; the other
    // way round, the short circuit would leave the record on its defaults.
    if (!readInto(record_, std::move(pairs)) || !isWhole) damaged_ = std::move(content);
  } else if (symlink_status(file_, error).type() == std::filesystem::file_type::not_found) {
    log_.write("firstInit");
  } else {
    // Taking this for a first start would overwrite the user's coins.
    isFileUnreadable_ = true;
    log_.write("error:cannot read save file; running on the defaults and leaving it alone");
  }
  ++record_.launches;
  save();
}

void Saves::save() {
  // While the damaged content cannot be copied, each save gives up here and the next one tries
  // again.
  if (isFileUnreadable_ || !keepDamaged()) return;
  if (std::error_code reason; !writeFileAtomically(file_, formatRecord(record_), reason)) {
    log_.write(fmt::format("error:cannot write file save file {}: {}", file_.string(), reason.message()));
  }
}

// What the app could not read may still be put right by hand, so the first save keeps it.
bool Saves::keepDamaged() {
  if (!damaged_) return true;
  const std::filesystem::path copy = file_.string() + ".damaged";
  if (std::error_code reason; !writeFileAtomically(copy, *damaged_, reason)) {
    log_.write(fmt::format("error:cannot keep the damaged save file as {}: {}; leaving it alone", copy.string(),
                           reason.message()));
    return false;
  }
  log_.write("error:save file damaged; kept it as " + copy.string());
  damaged_.reset();
  return true;
}

// A negative amount takes coins away, and nothing here stops the balance from falling below zero.
void Saves::addCoins(Coins amount) {
  record_.coins += amount;
  save();
}

}  // namespace qd
