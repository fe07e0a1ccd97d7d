/*
 * Splits, filters, cuts and parses text byte by byte, with UTF-8 in mind. `printable` and
 * `codePoints` both walk the text with `decodeFirst` and skip a single byte where it fails, so
 * damage does not swallow the valid characters after it. `split`, `trimmed` and `cutToBytes`
 * return views into the caller's text, which must outlive them.
 */
#include "engine/strings.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>

namespace qd {
namespace {

bool isContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U; }

struct Decoded {
  char32_t code = 0;
  std::size_t length = 0;
};

// The text must not be empty; both callers check that first.
std::optional<Decoded> decodeFirst(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text.front());
  if (lead < 0x80) return Decoded{lead, 1};
  // The leading one bits of the first byte give the length: 0xE2 is 11100010, so 3. A count of 1
  // is a continuation byte without a beginning.
  const auto length = static_cast<std::size_t>(std::countl_one(lead));
  if (length < 2 || length > 4 || length > text.size()) return std::nullopt;

  // Keeps the payload bits of the first byte, to which each further byte adds six: E2 82 AC gives
  // 0x2, 0x82, then 0x20AC.
  char32_t code = lead & (0x7FU >> length);
  for (const char byte : text.substr(1, length - 1)) {
    if (!isContinuation(byte)) return std::nullopt;
    code = code << 6U | (static_cast<unsigned char>(byte) & 0x3FU);
  }
  // Indexed by length, to refuse a character written with more bytes than it needs: C0 80 would
  // decode to 0, below 0x80.
  constexpr std::array<char32_t, 5> kLeastForLength{0, 0, 0x80, 0x800, 0x10000};
  const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
  if (code < kLeastForLength.at(length) || code > 0x10FFFF || isSurrogate) return std::nullopt;
  return Decoded{code, length};
}

// Line breaks and tabs count as well, so `printable` joins lines.
bool isControl(char32_t code) { return code < 0x20 || (code >= 0x7F && code < 0xA0); }

}  // namespace

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  // What is left is a piece even when empty, so the result has at least one: "a,,b" gives "a", ""
  // and "b".
  pieces.push_back(text);
  return pieces;
}

std::string without(std::string_view text, std::string_view characters) {
  std::string result(text);
  // Compares single bytes, which is why the characters must be ASCII: the bytes of a longer one
  // would also be struck out of others.
  std::erase_if(result, [&](char c) { return characters.find(c) != std::string_view::npos; });
  return result;
}

std::string capitals(std::string text) {
  for (char& letter : text) {
    if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  }
  return text;
}

std::string printable(std::string_view text) {
  std::string result;
  while (!text.empty()) {
    const std::optional<Decoded> first = decodeFirst(text);
    if (first && !isControl(first->code)) result += text.substr(0, first->length);
    text.remove_prefix(first ? first->length : 1);
  }
  return result;
}

std::u32string codePoints(std::string_view text) {
  std::u32string codes;
  while (!text.empty()) {
    const std::optional<Decoded> first = decodeFirst(text);
    if (first) codes += first->code;
    text.remove_prefix(first ? first->length : 1);
  }
  return codes;
}

std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string_view cutToBytes(std::string_view text, std::size_t maxBytes) {
  if (text.size() <= maxBytes) return text;
  // `text[end]` is the first byte to go. If it continues a character, the cut would split it, so
  // the end moves back: "aé" cut to 2 bytes gives "a".
  std::size_t end = maxBytes;
  while (end > 0 && isContinuation(text[end])) --end;
  return text.substr(0, end);
}

std::optional<double> parseNumber(std::string_view text) {
  constexpr double kLargest = 1e15;  // whole numbers up to here are exact, and their sums cannot overflow
  double value = 0;
  const char* const end = text.data() + text.size();
  // Takes no leading blank or plus sign and ignores the locale. "12a" stops short of the end and
  // is refused below, as are "nan" and "inf", which do parse.
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc{} || stop != end || std::isnan(value) || std::abs(value) > kLargest) return std::nullopt;
  return value;
}

std::optional<std::int64_t> parseWhole(std::string_view text) {
  const std::optional<double> value = parseNumber(text);
  // Judged by value, so "2.0" and "1e3" are whole. The limit in `parseNumber` keeps the cast
  // within range.
  if (!value || *value != std::floor(*value)) return std::nullopt;
  return static_cast<std::int64_t>(*value);
}

}  // namespace qd
