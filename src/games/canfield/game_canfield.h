// Canfield's table: the stock, a reserve that refills four tableau piles, and a foundation for each suit.
#pragma once

#include "games/canfield/rules.h"
#include "tables/quellmars/stock_table.h"

namespace qd::canfield {

class Table : public StockTable {
 public:
  explicit Table(const Toolkit& toolkit);

  const PileRules& rules() const override { return rules_; }

 private:
  bool canDeal() const override;
  void dealCards() override;
  void onCardReleased(QuellmarsCard& card, bool isDoubleTap) override;
  bool canSend(const QuellmarsCard& card) const override;
  Undo::Revert afterMove(Column& source, Column& target) override;
  Cascade winCascade() override;

  void refillFromReserve(Column& column);
  void returnToReserve(QuellmarsCard& card);

  Rules rules_;
  Column& reserve_;
  Duration refillDue_{};
};

}  // namespace qd::canfield
