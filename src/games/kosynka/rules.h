// Kosynka (Klondike): the tableau builds down in alternating colours, the foundations up in suit.
#pragma once

#include "tables/quellmars/pile_rules.h"

namespace qd::kosynka {

class Rules : public PileRules {
 public:
  bool accepts(const Pile& pile, Face card, std::size_t count) const override;
};

}  // namespace qd::kosynka
