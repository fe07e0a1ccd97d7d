// Kosynka's table: seven tableau piles dealt as a triangle, four foundations and the stock.
#pragma once

#include "games/kosynka/rules.h"
#include "tables/quellmars/stock_table.h"

namespace qd::kosynka {

class Table : public StockTable {
 public:
  explicit Table(const Toolkit& toolkit);

  const PileRules& rules() const override { return rules_; }

 private:
  void dealCards() override;
  bool canTakeFromWaste(const QuellmarsCard& card) const override;
  bool canSend(const QuellmarsCard& card) const override;

  Rules rules_;
};

}  // namespace qd::kosynka
