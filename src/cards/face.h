// A playing card as the rules see it: a suit and a value.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace qd {

enum class Suit { Hearts, Diamonds, Clubs, Spades };

// In the order in which decks are built.
inline constexpr std::array kSuits{Suit::Hearts, Suit::Diamonds, Suit::Clubs, Suit::Spades};

inline constexpr int kLowAce = 1;  // in the solitaires
inline constexpr int kJack = 11;
inline constexpr int kQueen = 12;
inline constexpr int kKing = 13;
inline constexpr int kAce = 14;  // in the Drossiks games

struct Face {
  Suit lear = Suit::Hearts;
  int value = 0;

  constexpr bool isRed() const { return lear == Suit::Hearts || lear == Suit::Diamonds; }

  friend constexpr auto operator<=>(Face, Face) = default;  // NOLINT(modernize-use-nullptr): a false alarm
};

using Faces = std::vector<Face>;

constexpr std::string_view suitName(Suit suit) {
  constexpr std::array<std::string_view, 4> kNames{"hearts", "diamonds", "clubs", "spades"};
  return kNames.at(static_cast<std::size_t>(suit));
}

// Every value from `lowest` to `highest`, suit by suit.
inline Faces deckOf(int lowest, int highest) {
  Faces deck;
  for (const Suit suit : kSuits) {
    for (int value = lowest; value <= highest; ++value) deck.push_back({suit, value});
  }
  return deck;
}

inline bool holds(const Faces& cards, Face card) { return std::ranges::find(cards, card) != cards.end(); }

// Selections from a list of cards, in its order.
template <typename Predicate>
Faces where(Faces cards, Predicate isWanted) {
  std::erase_if(cards, [&](Face card) { return !isWanted(card); });
  return cards;
}
inline Faces ofSuit(const Faces& cards, Suit suit) {
  return where(cards, [suit](Face card) { return card.lear == suit; });
}
inline Faces ofValue(const Faces& cards, int value) {
  return where(cards, [value](Face card) { return card.value == value; });
}
inline Faces firstOf(Faces cards, std::size_t count) {
  if (cards.size() > count) cards.resize(count);
  return cards;
}

}  // namespace qd
