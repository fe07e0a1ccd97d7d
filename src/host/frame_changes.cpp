#include "host/frame_changes.h"

#include <algorithm>
#include <cmath>

namespace qd {
namespace {

// How far ahead to look for an item that stayed, past others that changed around it.
constexpr std::ptrdiff_t kLookAhead = 32;
// Smoothed edges reach half a pixel out, filtering a little further.
constexpr double kFringe = 2;
// Two areas are drawn as one when that adds no more than this many pixels: fewer areas, fewer passes over the items.
constexpr int kSparePixels = 64 * 64;
constexpr std::size_t kMostAreas = 16;

// Where the item may leave pixels. A line's letters can reach beyond its box.
Box seenBox(const DrawItem& item) {
  Box box = item.box;
  if (const auto* const text = std::get_if<std::shared_ptr<const TextBlock>>(&item.content)) {
    const double reach = (*text)->font.size;
    box = {box.left - reach, box.top - reach, box.right + reach, box.bottom + reach};
  }
  Box seen = item.toScreen(box);
  if (item.clip) {
    seen = {std::max(seen.left, item.clip->left), std::max(seen.top, item.clip->top),
            std::min(seen.right, item.clip->right), std::min(seen.bottom, item.clip->bottom)};
  }
  return seen;
}

int area(const SDL_Rect& rect) { return rect.w * rect.h; }

SDL_Rect united(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect both{};
  SDL_UnionRect(&a, &b, &both);
  return both;
}

}  // namespace

std::vector<Box> changedBoxes(const DrawList& before, const DrawList& after) {
  std::vector<Box> boxes;
  const auto& old = before.items;
  const auto& now = after.items;
  const auto changed = [&boxes](const DrawItem& item) {
    if (item.alpha > 0) boxes.push_back(seenBox(item));
  };
  // A common subsequence, found greedily: what it leaves out of either list is what changed.
  auto left = old.begin();
  auto right = now.begin();
  while (left != old.end() && right != now.end()) {
    if (*left == *right) {
      ++left;
      ++right;
      continue;
    }
    // Where the item comes again within a short way, if it does.
    const auto findAhead = [](auto from, auto end, const DrawItem& item) {
      const auto limit = std::distance(from, end) > kLookAhead ? from + kLookAhead : end;
      const auto found = std::find(from, limit, item);
      return found == limit ? end : found;
    };
    const auto inNow = findAhead(right, now.end(), *left);
    const auto inOld = findAhead(left, old.end(), *right);
    const bool leftStays = inNow != now.end();
    const bool rightStays = inOld != old.end();
    if (leftStays && (!rightStays || inNow - right <= inOld - left)) {
      for (; right != inNow; ++right) changed(*right);  // these came
    } else if (rightStays) {
      for (; left != inOld; ++left) changed(*left);  // these went
    } else {
      changed(*left++);
      changed(*right++);
    }
  }
  for (; left != old.end(); ++left) changed(*left);
  for (; right != now.end(); ++right) changed(*right);
  return boxes;
}

std::vector<SDL_Rect> areasAround(const std::vector<Box>& pixelBoxes, Size screen) {
  const SDL_Rect whole{0, 0, static_cast<int>(screen.width), static_cast<int>(screen.height)};
  std::vector<SDL_Rect> areas;
  for (const Box& box : pixelBoxes) {
    if (std::isnan(box.left) || std::isnan(box.top) || std::isnan(box.right) || std::isnan(box.bottom)) continue;
    // An edge far beyond the screen, or an infinite one, is taken to lie just beyond it.
    const auto within = [](double edge, double size) { return std::clamp(edge, -kFringe - 1, size + kFringe + 1); };
    const auto left = static_cast<int>(std::floor(within(box.left - kFringe, screen.width)));
    const auto top = static_cast<int>(std::floor(within(box.top - kFringe, screen.height)));
    const SDL_Rect around{left, top, static_cast<int>(std::ceil(within(box.right + kFringe, screen.width))) - left,
                          static_cast<int>(std::ceil(within(box.bottom + kFringe, screen.height))) - top};
    SDL_Rect next{};
    if (SDL_IntersectRect(&around, &whole, &next) != SDL_TRUE) continue;
    // Takes in every area that it is cheaper to draw with this one than apart, until none is left.
    for (bool hasGrown = true; hasGrown;) {
      hasGrown = false;
      for (auto other = areas.begin(); other != areas.end(); ++other) {
        const SDL_Rect both = united(next, *other);
        if (area(both) <= area(next) + area(*other) + kSparePixels) {
          next = both;
          areas.erase(other);
          hasGrown = true;
          break;
        }
      }
    }
    areas.push_back(next);
  }
  if (areas.size() > kMostAreas) {
    SDL_Rect all = areas.front();
    for (const SDL_Rect& other : areas) all = united(all, other);
    areas = {all};
  }
  return areas;
}

}  // namespace qd
