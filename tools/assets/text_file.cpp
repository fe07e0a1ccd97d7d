/*
 * Moves text between files and strings and edits it in memory, throwing a runtime_error with the
 * path when a file cannot be read or written.
 */
#include "assets/text_file.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace qd::assets {
namespace {

std::string_view trimmed(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  return text;
}

}  // namespace

std::string readText(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void writeText(const std::filesystem::path& file, std::string_view text) {
  std::ofstream out(file);
  // The flush sends the buffered text out before the stream is tested; a file that did not open
  // fails the same test.
  if (!(out << text << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  // Text without a separator is one piece, and "a, b," gives "a", "b" and "", so the result is
  // never empty.
  while (true) {
    const size_t end = text.find(separator);
    pieces.emplace_back(trimmed(text.substr(0, end)));
    if (end == std::string_view::npos) return pieces;
    text.remove_prefix(end + 1);
  }
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
  // The search goes on behind the inserted text, so "a" can become "aa" without matching again.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

}  // namespace qd::assets
