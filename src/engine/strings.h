// Small functions on UTF-8 text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qd {

// Every piece between separators, the empty ones too.
std::vector<std::string_view> split(std::string_view text, char separator);

// The text less every one of the given ASCII characters.
std::string without(std::string_view text, std::string_view characters);

// The text with its letters a to z in capitals; all others stay as they are.
std::string capitals(std::string text);

// The text less its control characters and whatever is not valid UTF-8.
std::string printable(std::string_view text);

// The text's characters, less whatever is not valid UTF-8.
std::u32string codePoints(std::string_view text);

// The text less the blanks at its two ends.
std::string_view trimmed(std::string_view text);

// The longest beginning of at most `maxBytes` that ends on a whole character.
std::string_view cutToBytes(std::string_view text, std::size_t maxBytes);

// The value of a text that is, all of it, a decimal number; far too large a number is none.
std::optional<double> parseNumber(std::string_view text);
std::optional<std::int64_t> parseWhole(std::string_view text);

}  // namespace qd
