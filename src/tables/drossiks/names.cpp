#include "tables/drossiks/names.h"

#include <algorithm>
#include <string>

#include "engine/strings.h"

namespace qd {
namespace {

constexpr std::string_view kEllipsis = "…";

// Drops the last letters, and a blank before them, until the rest and the ellipsis fit.
void cutShort(Text& text, std::string_view name, double room) {
  constexpr double kRounding = 1e-9;  // a name scaled to fill its room exactly fits it
  while (!name.empty() && text.width() * text.xScale > room + kRounding) {
    name = trimmed(cutToBytes(name, name.size() - 1));
    text.setText(std::string(name) + std::string(kEllipsis));
  }
}

}  // namespace

std::string nameThen(std::string_view name, std::string_view rest) {
  constexpr std::string_view kClinging = "'.,:;!?";
  rest = trimmed(rest);
  const bool clings = !rest.empty() && kClinging.find(rest.front()) != std::string_view::npos;
  return std::string(trimmed(name)) + (clings ? "" : " ") + std::string(rest);
}

void fitNames(std::span<const NameSlot> slots, double leastSize) {
  double scale = 1;
  double least = 0;
  for (const NameSlot& slot : slots) {
    slot.text.setText(std::string(trimmed(slot.name)));
    if (slot.text.width() > 0) scale = std::min(scale, slot.room / slot.text.width());
    least = std::max(least, std::min(1.0, leastSize / slot.text.font().size));
  }
  scale = std::max(scale, least);
  for (const NameSlot& slot : slots) {
    slot.text.setScale(scale);
    cutShort(slot.text, trimmed(slot.name), slot.room);
  }
}

}  // namespace qd
