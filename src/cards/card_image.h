// The art of the two decks: which frame shows a face or a back.
#pragma once

#include <optional>
#include <string>

#include "cards/face.h"
#include "ui/toolkit.h"

namespace qd {

// A back when `_back_type` is set, otherwise a face.
struct CardImageSpec {
  Face face;
  bool isDrx = false;             // the Drossik deck, which has one back
  std::optional<int> _back_type;  // from 1 to kCardBacks
};

// Without the layout's word.
std::string cardFrameName(const CardImageSpec& card);
// The top of a solitaire face with the smaller index of that place in `kSmallerPileIndexReaches`, without the layout's
// word.
std::string smallerIndexFrameName(Face face, std::size_t size);

Image& newCardImage(const Toolkit& toolkit, Group& parent, const CardImageSpec& card);

}  // namespace qd
