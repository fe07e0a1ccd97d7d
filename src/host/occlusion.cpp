#include "host/occlusion.h"

#include <algorithm>
#include <array>
#include <map>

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
std::array<double, 5> footprint(const DrawItem& item) {
  const Box box = item.toScreen(item.box);
  return {box.left, box.top, box.right, box.bottom, item.rotation};
}

}  // namespace

std::vector<const DrawItem*> exposedItems(const DrawList& list) {
  std::vector<const DrawItem*> exposed;
  std::map<std::array<double, 5>, int> layers;
  for (auto item = list.items.rbegin(); item != list.items.rend(); ++item) {
    if (item->alpha > 0 && ++layers[footprint(*item)] <= kLayersSeen) exposed.push_back(&*item);
    if (hidesScreen(*item, list.size)) break;
  }
  std::ranges::reverse(exposed);
  return exposed;
}

}  // namespace qd
