// Yukon's table: the whole deck dealt into seven tableau piles, and four foundations.
#pragma once

#include "games/yukon/rules.h"
#include "tables/quellmars/pile_table.h"

namespace qd::yukon {

class Table : public PileTable {
 public:
  explicit Table(const Toolkit& toolkit);

  const PileRules& rules() const override { return rules_; }

 private:
  void dealCards() override;
  void checkWin() override;

  Rules rules_;
};

}  // namespace qd::yukon
