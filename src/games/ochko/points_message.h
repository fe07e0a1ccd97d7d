// The message that tells the user of a bust.
#pragma once

#include <string>

#include "tables/drossiks/banner.h"

namespace qd::ochko {

// The word for so many points, from 21 up. Russian chooses among three by the last digit.
const std::string& pointsWord(const LocalText& text, int points);

// "YOU SCORED 23 POINTS" with the number in red, on a box that is the same for every number.
class PointsMessage : public Banner {
 public:
  PointsMessage(const Toolkit& toolkit, int points);
};

}  // namespace qd::ochko
