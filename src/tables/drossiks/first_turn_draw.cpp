/*
 * Keeps the first card of each value from the deck's front, and returns fewer when the values run
 * out.
 */
#include "tables/drossiks/first_turn_draw.h"

#include <set>

namespace qd {

Cards drawDistinctValues(const Cards& deck, std::size_t count) {
  Cards drawn;
  std::set<int> values;
  for (Card* card : deck) {
    if (drawn.size() < count && values.insert(card->face.value).second) drawn.push_back(card);
  }
  return drawn;
}

}  // namespace qd
