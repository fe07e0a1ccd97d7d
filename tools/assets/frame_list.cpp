/*
 * Turns the text of a frame list into frames for one language. Each line is first expanded at its
 * braces into rows; a row then yields one frame, or a pad and a phone frame, less those whose size
 * is "-". Duplicate names and section numbers are tracked over the whole file. Groups are linked
 * last, because a frame needs the captions of frames that may come after it.
 */
#include "assets/frame_list.h"

#include <fmt/format.h>

#include <cstdio>
#include <optional>
#include <set>
#include <stdexcept>

#include "assets/text_file.h"

namespace qd::assets {
namespace {

// The values index the cells of a row, and the last three also serve as cell counts in parseFrame.
enum Column { kName, kPadSize, kPhoneSize, kDrawing, kRussianWords, kEnglishWords, kColumnCount };

// "a{b,c} $1" stands for the rows "ab b" and "ac c".
std::vector<std::string> expandBraces(const std::string& row, int number = 1) {
  const size_t open = row.find('{');
  if (open == std::string::npos) return {row};
  const size_t close = row.find('}', open);
  if (close == std::string::npos) throw std::runtime_error("a brace is not closed");

  std::vector<std::string> rows;
  for (const std::string& choice : split(row.substr(open + 1, close - open - 1), ',')) {
    const std::string chosen = row.substr(0, open) + choice + row.substr(close + 1);
    // The rest of the row is expanded in turn, so `$2` stands for the choice of the second brace:
    // "a{b,c}{d,e} $1$2" gives "abd bd", "abe be", "acd cd" and "ace ce".
    for (std::string& expanded : expandBraces(replaceAll(chosen, fmt::format("${}", number), choice), number + 1)) {
      rows.push_back(std::move(expanded));
    }
  }
  return rows;
}

// "76x26" holds for both languages and "76x26/58x17" gives each its own; "-" says that there is no such frame.
std::optional<Size> parseSize(const std::string& cell, Language language) {
  const auto sizes = split(cell, '/');
  const std::string& text = language == Language::Russian ? sizes.front() : sizes.back();
  if (text == "-") return std::nullopt;
  Size size;
  char rest = 0;
  // The `%c` catches trailing text: "76x26" converts two values, but "76x26a" converts three and
  // is refused.
  if (std::sscanf(text.c_str(), "%dx%d%c", &size.width, &size.height, &rest) != 2 || size.width < 1 ||
      size.height < 1) {
    throw std::runtime_error("'" + cell + "' is not a size");
  }
  return size;
}

void parseDrawing(const std::string& cell, Frame& frame) {
  auto words = split(cell, ' ');
  frame.painter = words.front();
  words.erase(words.begin());
  std::erase(words, "");
  for (const std::string& word : words) {
    const auto keyAndValue = split(word, '=');
    // A word without '=' becomes both key and value, which is enough for `has`. A key given twice
    // keeps its last value.
    frame.options[keyAndValue.front()] = keyAndValue.back();
  }
}

std::optional<Frame> parseFrame(const std::string& row, Edition edition, Language language) {
  const bool russian = language == Language::Russian;
  auto cells =
      split(replaceAll(replaceAll(row, "$edition", editionName(edition)), "$lang", russian ? "ru" : "en"), '|');
  if (cells.size() <= kDrawing || cells.size() > kColumnCount) throw std::runtime_error("a row has four to six cells");
  // Words given once serve both languages.
  if (cells.size() == kRussianWords) cells.emplace_back();
  // This also runs after the line above has added a cell, so a row of four ends with six, both
  // word cells empty.
  if (cells.size() == kEnglishWords) cells.push_back(cells.back());

  // A frame that serves both editions takes its size from the pad column; its phone column is not
  // read.
  const auto size = parseSize(cells[edition == Edition::Phone ? kPhoneSize : kPadSize], language);
  if (!size) return std::nullopt;
  Frame frame{.name = cells[kName] + editionName(edition),
              .edition = edition,
              .size = *size,
              .words = replaceAll(cells[russian ? kRussianWords : kEnglishWords], "\\n", "\n")};
  parseDrawing(cells[kDrawing], frame);
  return frame;
}

std::vector<Edition> editionsOf(const std::string& row) {
  // The trailing '_' stays in the name: "button_" becomes "button_pad" and "button_phone".
  if (split(row, '|').front().ends_with('_')) return {Edition::Pad, Edition::Phone};
  return {Edition::Both};
}

std::vector<Frame> parseLine(const std::string& line, Language language) {
  std::vector<Frame> frames;
  for (const std::string& row : expandBraces(line)) {
    for (const Edition edition : editionsOf(row)) {
      if (auto frame = parseFrame(row, edition, language)) frames.push_back(std::move(*frame));
    }
  }
  return frames;
}

// Takes two passes, since all captions must be collected before a frame gets its copy. The edition
// is part of the key, so pad and phone frames of one group are sized apart. A frame's own caption
// is in its group too.
void linkGroups(std::vector<Frame>& frames) {
  std::map<std::pair<std::string, Edition>, std::vector<Caption>> groups;
  for (const Frame& frame : frames) {
    if (frame.has("group")) groups[{frame.option("group"), frame.edition}].push_back({frame.words, frame.size});
  }
  for (Frame& frame : frames) {
    if (frame.has("group")) frame.group = groups[{frame.option("group"), frame.edition}];
  }
}

}  // namespace

std::vector<Frame> readFrameList(const std::filesystem::path& file, Language language) {
  std::vector<Frame> frames;
  std::set<std::string> names;
  int lineNumber = 0;
  int section = 0;
  for (const std::string& line : split(readText(file), '\n')) {
    ++lineNumber;
    // Rows above the first '[' line belong to section 0.
    if (line.starts_with('[')) ++section;
    if (line.empty() || line.starts_with('#') || line.starts_with('[')) continue;
    try {
      for (Frame& frame : parseLine(line, language)) {
        if (!names.insert(frame.name).second) throw std::runtime_error(frame.name + " is listed twice");
        frame.section = section;
        frames.push_back(std::move(frame));
      }
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), lineNumber, error.what()));
    }
  }
  linkGroups(frames);
  return frames;
}

std::string editionName(Edition edition) {
  if (edition == Edition::Both) return "";
  return edition == Edition::Pad ? "pad" : "phone";
}

}  // namespace qd::assets
