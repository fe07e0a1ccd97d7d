/*
 * Trims stored names and fits them into their room or into a sentence.
 */
#include "tables/drossiks/names.h"

#include <algorithm>
#include <string>

#include "engine/strings.h"
#include "ui/toolkit.h"

namespace qd {

double gapAfterName(Fonts& fonts, const Font& font) { return fonts.width(font, " ") + kFancySlant * font.size; }

std::string nameThen(std::string_view name, std::string_view rest) {
  constexpr std::string_view kClinging = "'.,:;!?";
  rest = trimmed(rest);
  // An "'s won!" follows Jack directly, "won" after a blank; an empty rest leaves that blank at
  // the end.
  const bool clings = !rest.empty() && kClinging.find(rest.front()) != std::string_view::npos;
  return std::string(trimmed(name)) + (clings ? "" : " ") + std::string(rest);
}

void fitNames(std::span<const NameSlot> slots, double leastSize) {
  double scale = 1;
  double least = 0;
  for (const NameSlot& slot : slots) {
    slot.text.setText(std::string(trimmed(slot.name)));
    // An empty name has no width to divide by and sets no limit.
    if (slot.text.width() > 0) scale = std::min(scale, slot.room / slot.text.width());
    least = std::max(least, std::min(1.0, leastSize / slot.text.font().size));
  }
  // If the room asks for 0.5 but a least size of 12 on a font of 20 asks for 0.6, then 0.6 wins
  // and cutToWidth shortens what is too long.
  scale = std::max(scale, least);
  for (const NameSlot& slot : slots) {
    slot.text.setScale(scale);
    slot.text.cutToWidth(slot.room);
  }
}

}  // namespace qd
