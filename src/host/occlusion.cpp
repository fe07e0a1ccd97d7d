#include "host/occlusion.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <functional>
#include <string_view>

namespace qd {
namespace {

// Enough for the shadows around a stack to look as deep as they would with all its layers.
constexpr int kLayersSeen = 4;

bool hidesScreen(const DrawItem& item, Size screen) {
  const auto* const fill = std::get_if<Fill>(&item.content);
  if (!fill || fill->cornerRadius > 0 || item.color.alpha * item.alpha < 1 || item.rotation != 0 || item.clip)
    return false;
  const Box covered = item.toScreen(item.box);
  return covered.contains({0, 0}) && covered.contains({screen.width, screen.height});
}

// The same for items that lie exactly on each other.
using Footprint = std::array<double, 5>;

Footprint footprint(const DrawItem& item) {
  const Box box = item.toScreen(item.box);
  // Footprints are told apart by their bits; plus zero makes a negative zero positive, as it compares.
  return {box.left + 0.0, box.top + 0.0, box.right + 0.0, box.bottom + 0.0, item.rotation + 0.0};
}

// How many items have lain on each footprint so far: a table of a frame's items, open to the next free slot, as a
// frame is drawn many times a second and a tree would take memory for each item.
class Layers {
 public:
  explicit Layers(std::size_t items) : slots_(std::bit_ceil(2 * items + 1)) {}

  int add(const Footprint& place) {
    std::size_t at = std::hash<std::string_view>{}({reinterpret_cast<const char*>(place.data()), sizeof place});
    for (;; ++at) {
      Slot& slot = slots_[at & (slots_.size() - 1)];
      if (slot.count == 0) slot.place = place;
      if (std::memcmp(&slot.place, &place, sizeof place) == 0) return ++slot.count;
    }
  }

 private:
  struct Slot {
    Footprint place{};
    int count = 0;
  };
  std::vector<Slot> slots_;
};

}  // namespace

std::vector<const DrawItem*> exposedItems(const DrawList& list) {
  std::vector<const DrawItem*> exposed;
  Layers layers(list.items.size());
  for (auto item = list.items.rbegin(); item != list.items.rend(); ++item) {
    if (item->alpha > 0 && layers.add(footprint(*item)) <= kLayersSeen) exposed.push_back(&*item);
    if (hidesScreen(*item, list.size)) break;
  }
  std::ranges::reverse(exposed);
  return exposed;
}

}  // namespace qd
