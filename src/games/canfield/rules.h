// Canfield: the ranks go round, with the ace after the king, and the foundations start from the base card's rank.
#pragma once

#include "tables/quellmars/pile_rules.h"

namespace qd::canfield {

// The deal takes these from the start of the deck, in this order.
inline constexpr int kReserveCards = 13;
inline constexpr int kTableauPiles = 4;

// The place in the deck of the last club that the reserve and the tableau leave over, if they leave one.
std::optional<std::size_t> findBaseCard(const Faces& deck);

class Rules : public PileRules {
 public:
  int baseValue = kLowAce;

  bool canMoveCards(const Pile& pile, std::size_t index) const override;
  bool accepts(const Pile& pile, Face card, std::size_t count) const override;
  bool isHinted(const Pile& from, Face card, const Pile& to) const override;
};

}  // namespace qd::canfield
