// Spider: two decks are sorted into runs of one suit, from the king down to the ace.
#pragma once

#include <optional>

#include "tables/quellmars/pile_rules.h"

namespace qd::spider {

inline constexpr std::size_t kRunLength = 13;
inline constexpr std::size_t kRuns = 8;

inline constexpr std::size_t kTableauPiles = 10;
inline constexpr std::size_t kStockPiles = 5;

// How many cards the opening deal gives to a tableau pile, counted from 0.
constexpr std::size_t cardsDealtTo(std::size_t pile) { return pile < 4 ? 6 : 5; }

// What the difficulties 1, 2 and 3 keep of a deck (one, two or four suits), repeated until it makes two decks.
Faces twoDecks(const Faces& deck, int _difficulty);

class Rules : public PileRules {
 public:
  bool canMoveCards(const Pile& pile, std::size_t index) const override;
  bool accepts(const Pile& pile, Face card, std::size_t count) const override;
  bool isHinted(const Pile& from, Face card, const Pile& to) const override;
};

// Where the pile's last king lies, if a complete run starts there. Other cards may lie on its ace.
std::optional<std::size_t> checkNeedRemoveRow(const Pile& pile);

}  // namespace qd::spider
