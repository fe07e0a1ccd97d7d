// Yukon: any face-up card moves, with whatever lies on it, onto the next higher card of the other colour.
#pragma once

#include "tables/quellmars/pile_rules.h"

namespace qd::yukon {

class Rules : public PileRules {
 public:
  bool accepts(const Pile& pile, Face card, std::size_t count) const override;
  bool isHinted(const Pile& from, Face card, const Pile& to) const override;
};

}  // namespace qd::yukon
