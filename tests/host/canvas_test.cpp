// The processor's canvas on its own: the areas that a box takes on the pixels, whatever its numbers, and what it keeps
// drawn of pictures laid in the same way again.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "host/canvas.h"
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

// Two canvases on windows out of sight: one that keeps what it draws of each picture, and one that draws it anew.
class KeptPatches : public testing::Test {
 protected:
  struct Video {
    Video() {
      SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
      if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throwSdlError("no display");
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
  };

  using OwnWindow = Handle<SDL_Window, SDL_DestroyWindow>;

  static OwnWindow makeWindow() { return OwnWindow(SDL_CreateWindow("", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN)); }

  // Opaque, and unlike every other.
  static Surface makePicture(int index) {
    Surface picture(SDL_CreateRGBSurfaceWithFormat(0, kPictureSize, kPictureSize, 0, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; y < kPictureSize; ++y) {
      Uint8* const texels = static_cast<Uint8*>(picture->pixels) + y * picture->pitch;
      for (int x = 0; x < kPictureSize; ++x) {
        const Uint8 texel[] = {static_cast<Uint8>(x * index), static_cast<Uint8>(y + index), static_cast<Uint8>(x ^ y),
                               0xFF};
        std::memcpy(texels + 4 * x, texel, sizeof texel);
      }
    }
    return picture;
  }

  // Picture |index| turned a little, this much larger, and a little further along than the one before.
  void draw(std::size_t index, double scale) {
    const Patch patch{.box = {0, 0, kPictureSize, kPictureSize},
                      .toPixels = Transform::of({100 + 10.0 * static_cast<double>(index), 50}, 10, scale, scale),
                      .texels = {0, 0, 1, 1},
                      .color = {0xFF, 0xFF, 0xFF, 0xFF}};
    keeping.draw(&keptPictures[index], patch, false);
    fresh.draw(&freshPictures[index], patch, false);
    mostKept = std::max(mostKept, keeping.drawnBytes());
  }

  void prepare(std::size_t pictures) {
    for (Canvas* canvas : {&keeping, &fresh}) {
      canvas->setClip({0, 0, kWidth, kHeight});
      canvas->clear({0, 0, kWidth, kHeight});
      auto& uploaded = canvas == &keeping ? keptPictures : freshPictures;
      for (std::size_t i = 0; i < pictures; ++i)
        uploaded.push_back(canvas->upload(makePicture(static_cast<int>(i)), true));
    }
  }

  void drawAll() {
    for (std::size_t i = 0; i < kPictures; ++i) draw(i, 1.25);
  }

  void expectSamePixels(std::string_view when) {
    const Surface kept = keeping.readPixels();
    const Surface drawn = fresh.readPixels();
    const auto* const first = static_cast<const Uint8*>(kept->pixels);
    const auto* const end = first + static_cast<std::ptrdiff_t>(kept->h) * kept->pitch;  // rows with no padding
    const auto at = std::mismatch(first, end, static_cast<const Uint8*>(drawn->pixels)).first;
    EXPECT_EQ(at, end) << when << ": pixel " << (at - first) % kept->pitch / 3 << ", " << (at - first) / kept->pitch;
  }

  static constexpr int kWidth = 1024;
  static constexpr int kHeight = 768;
  static constexpr int kPictureSize = 480;  // some 2 MiB of pixels, turned and laid a quarter larger
  static constexpr std::size_t kPictures = 40;

  Video video;
  OwnWindow keepingWindow = makeWindow();
  OwnWindow freshWindow = makeWindow();
  Canvas keeping{*keepingWindow};
  Canvas fresh{*freshWindow};
  std::vector<Bitmap> keptPictures;
  std::vector<Bitmap> freshPictures;
  std::size_t mostKept = 0;
};

TEST_F(KeptPatches, StayWithinOneCapForAllPicturesAndLeaveTheSamePixels) {
  prepare(kPictures);
  keeping.keepDrawn(true);
  drawAll();  // each way seen once
  EXPECT_EQ(mostKept, 0);
  // Drawn and kept, until those kept longest ago make room; then those drawn again.
  for (int round = 1; round <= 3; ++round) {
    drawAll();
    expectSamePixels("kept, round " + std::to_string(round));
  }
  EXPECT_LE(mostKept, Canvas::kMostDrawnBytes);
  EXPECT_GT(mostKept, Canvas::kMostDrawnBytes * 3 / 4);

  keeping.forgetDrawn();
  EXPECT_EQ(keeping.drawnBytes(), 0);
  drawAll();
  drawAll();
  expectSamePixels("let go and kept again");

  // Over 50 MiB, laid a second time.
  draw(0, 7);
  draw(0, 7);
  EXPECT_LE(mostKept, Canvas::kMostDrawnBytes);
  expectSamePixels("too large to keep");
}

// Each on the fresh canvas alone, with a picture and without, which leaves the pixels as the other's.
TEST_F(KeptPatches, ThatCoverNothingDrawNothingHoweverFarOffOrThin) {
  prepare(1);
  const Transform turned = Transform::of({300, 200}, 10, 1, 1);
  const Transform flattened{.xAxis = {1, 1}, .yAxis = {2, 2}, .origin = {300, 200}};
  const std::pair<Box, Transform> cases[] = {
      {{0, 0, 100, 100}, Transform::of({3e9, 50}, 0, 1, 1)},
      {{0, 0, 100, 100}, Transform::of({-3e9, -3e9}, 10, 1, 1)},
      {{0, 0, 100, 100}, Transform::of({50, 1e300}, 10, 1, 1)},
      {{0, 0, 0, 100}, turned},
      {{0, 0, 100, 1e-9}, turned},
      {{0, 0, 100, 100}, Transform::of({300, 200}, 10, 0, 1)},
      {{0, 0, 100, 100}, Transform::of({300, 200}, 10, 1, 1e-12)},
      {{0, 0, 100, 100}, flattened},
      {{0, 0, 100, kInfinity}, flattened},
      {{0, 0, kNaN, 100}, turned},
  };
  for (const auto& [box, toPixels] : cases) {
    for (const Bitmap* picture : std::array<const Bitmap*, 2>{&freshPictures[0], nullptr}) {
      for (const double radius : {0.0, 8.0}) {
        fresh.draw(picture,
                   {.box = box,
                    .toPixels = toPixels,
                    .cornerRadius = radius,
                    .texels = {0, 0, 1, 1},
                    .color = {0xFF, 0xFF, 0xFF, 0xFF}},
                   false);
      }
    }
  }
  expectSamePixels("nothing covered");
}

// An origin that lies far off, with a box that brings the patch back, draws the pixels of the same box around an origin
// where it lies.
TEST_F(KeptPatches, ThatLieFarOffAndComeBackDrawWhatTheyWouldNearer) {
  prepare(1);
  for (const double far : {3e9, -3e9, 1e15}) {
    for (const double radius : {0.0, 8.0}) {
      const auto patch = [radius](double away) {
        return Patch{.box = {-100 - away, -50 - away, 100 - away, 50 - away},
                     .toPixels = Transform::of({200.25 + away, 100.5 + away}, 0, 1, 1),
                     .cornerRadius = radius,
                     .texels = {0, 0, 1, 1},
                     .color = {0xFF, 0xFF, 0xFF, 0xFF}};
      };
      for (Canvas* canvas : {&keeping, &fresh}) canvas->clear({0, 0, kWidth, kHeight});
      keeping.draw(&keptPictures[0], patch(0), false);
      fresh.draw(&freshPictures[0], patch(far), false);
      expectSamePixels(fmt::format("{} away, corners of {}", far, radius));
    }
  }
}

}  // namespace
}  // namespace qd
