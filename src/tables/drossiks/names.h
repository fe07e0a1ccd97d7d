// How the coin games show their seats' names: without the blanks stored around them, the names that stand together at
// one size, and none so small that it cannot be read.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/shapes.h"

namespace qd {

struct NameSlot {
  Text& text;
  std::string_view name;  // as stored
  double room;            // the width it may take
};

// Shows each name on its text, all at the one scale at which the longest still fits its room. That scale never brings
// a name below `leastSize`, the smallest print of the layout: a name that would need it is cut short with an ellipsis.
void fitNames(std::span<const NameSlot> slots, double leastSize);

// What a name in the fancy print leaves before what follows it on its line, at the name's own size: a blank, and room
// for its last letter to lean into.
double gapAfterName(Fonts& fonts, const Font& font);

// A name and the rest of a sentence about it, as in "Jack's won!": the name without the blanks stored around it, and
// one blank between the two unless the rest begins with a mark that clings to the word before it.
std::string nameThen(std::string_view name, std::string_view rest);

}  // namespace qd
