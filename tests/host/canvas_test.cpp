// The processor's canvas on its own: the areas that a box takes on the pixels, whatever its numbers.
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <optional>
#include <vector>

#include "host/frame_changes.h"
#include "host/picture_sampling.h"

namespace qd {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

std::array<int, 4> edges(const SDL_Rect& rect) { return {rect.x, rect.y, rect.w, rect.h}; }

TEST(PixelAreas, OfBoxesFarBeyondTheScreenStayOnIt) {
  struct Case {
    Box box;
    std::optional<SDL_Rect> around;  // by the areas drawn again: within 800 by 600, two pixels more either way
    SDL_Rect covered;                // by the pixels drawn: within the clip 0, 0, 100, 100
  };
  const Case cases[] = {
      {{10.2, 20.7, 30.5, 40}, SDL_Rect{8, 18, 25, 24}, {10, 21, 20, 19}},
      {{-kInfinity, 10.2, 50, 20}, SDL_Rect{0, 8, 52, 14}, {0, 10, 50, 10}},
      {{10, 10, kInfinity, kInfinity}, SDL_Rect{8, 8, 792, 592}, {10, 10, 90, 90}},
      {{-1e300, -1e300, 1e300, 1e300}, SDL_Rect{0, 0, 800, 600}, {0, 0, 100, 100}},
      {{-3e9, 50, 3e9, 60}, SDL_Rect{0, 48, 800, 14}, {0, 50, 100, 10}},
      {{kInfinity, 0, kInfinity, 10}, std::nullopt, {}},
      {{-kInfinity, -kInfinity, -kInfinity, -kInfinity}, std::nullopt, {}},
      {{3e9, 3e9, 4e9, 4e9}, std::nullopt, {}},
      {{kNaN, 0, 10, 10}, std::nullopt, {}},
      {{0, 0, 10, kNaN}, std::nullopt, {}},
  };
  for (const Case& each : cases) {
    const std::vector<SDL_Rect> areas = areasAround({each.box}, {800, 600});
    if (each.around) {
      ASSERT_EQ(areas.size(), 1) << each.box.left << ", " << each.box.right;
      EXPECT_EQ(edges(areas.front()), edges(*each.around)) << each.box.left << ", " << each.box.right;
    } else {
      EXPECT_TRUE(areas.empty()) << each.box.left << ", " << each.box.right;
    }
    EXPECT_EQ(edges(pixelsIn(each.box, {0, 0, 100, 100})), edges(each.covered))
        << each.box.left << ", " << each.box.right;
  }
}

}  // namespace
}  // namespace qd
