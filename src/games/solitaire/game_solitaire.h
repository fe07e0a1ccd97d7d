// Free Cell's table: eight tableau piles, under four free cells and the four foundations.
#pragma once

#include "games/solitaire/rules.h"
#include "tables/quellmars/pile_table.h"

namespace qd::solitaire {

class Table : public PileTable {
 public:
  explicit Table(const Toolkit& toolkit);

  const PileRules& rules() const override { return rules_; }

 private:
  void dealCards() override;
  void onCardReleased(QuellmarsCard& card, bool isDoubleTap) override;

  // Piles count from 0, from the left; `down` is in card heights.
  Point pilePlace(int pile, double down) const;

  Rules rules_;
};

}  // namespace qd::solitaire
