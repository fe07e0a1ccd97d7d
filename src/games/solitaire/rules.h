// Free Cell: every card lies open, runs of any length move together, and four cells hold a card each.
#pragma once

#include "tables/quellmars/pile_rules.h"

namespace qd::solitaire {

class Rules : public PileRules {
 public:
  explicit Rules(bool isOneSuit) : isOneSuit_(isOneSuit) {}

  // With one suit, every card of the deck becomes a spade.
  Faces suited(Faces deck) const;

  bool canMoveCards(const Pile& pile, std::size_t index) const override;
  bool accepts(const Pile& pile, Face card, std::size_t count) const override;

 private:
  bool buildsDown(Face beneath, Face card) const;

  bool isOneSuit_;
};

}  // namespace qd::solitaire
