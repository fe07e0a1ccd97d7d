/*
 * Turns words such as "10h" into cards and prints cards in the same style: a word's last letter is
 * looked up as the suit, and what stands before it is a number or a court letter.
 */
#include "support/faces.h"

#include "engine/strings.h"

namespace qd {
namespace {

constexpr std::string_view kSuitLetters = "hdcs";
constexpr std::string_view kCourtLetters = "JQKA";

}  // namespace

Faces faces(std::string_view shorthand, int aceValue) {
  Faces cards;
  for (const std::string_view word : split(shorthand, ' ')) {
    if (word.empty()) continue;
    const std::string_view rank = word.substr(0, word.size() - 1);
    // A court letter counts up from kJack: "Q", at index 1, gives kJack + 1.
    const std::int64_t value = parseWhole(rank).value_or(kJack + static_cast<int>(kCourtLetters.find(rank)));
    cards.push_back({kSuits.at(kSuitLetters.find(word.back())), value == kAce ? aceValue : static_cast<int>(value)});
  }
  return cards;
}

std::ostream& operator<<(std::ostream& stream, Face card) {
  return stream << card.value << kSuitLetters.at(static_cast<std::size_t>(card.lear));
}

}  // namespace qd
