// What the renderer puts on the screen, read back pixel by pixel, and the reading of picture files.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "core/loadfonts.h"
#include "engine/files.h"
#include "engine/shapes.h"
#include "host/occlusion.h"
#include "host/picture_files.h"
#include "support/harness.h"
#include "support/temp_folder.h"

namespace qd {
namespace {

// Laid out as alpha, red, green, blue from the highest byte down, to match the sheet's ARGB8888
// format.
constexpr Uint32 kOpaqueRed = 0xFFFF0000;
constexpr Uint32 kOpaqueGreen = 0xFF00FF00;

// On a phone, whose screen has two pixels to the unit.
class Drawing : public testing::Test {
 protected:
  // Two frames side by side, each 4 pixels square: a red one, and its neighbour.
  std::shared_ptr<const Picture> makeSheet(Uint32 neighbour) const {
    const Surface sheet(SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 0, SDL_PIXELFORMAT_ARGB8888));
    const SDL_Rect frame{0, 0, 4, 4};
    // The neighbour's colour fills the whole sheet first, and red then covers the left frame; the
    // other way round no red would be left.
    SDL_FillRect(sheet.get(), nullptr, neighbour);
    SDL_FillRect(sheet.get(), &frame, kOpaqueRed);
    // Named after the neighbour's colour, so sheets with different neighbours don't overwrite each
    // other within a test.
    const std::filesystem::path file = folder.path() / fmt::format("{}.png", neighbour);
    IMG_SavePNG(sheet.get(), file.c_str());
    return std::make_shared<Picture>(Picture{.file = file});
  }

  // A white spot that fades out to its edges, its alpha stepping by 4 from texel to texel.
  std::shared_ptr<const Picture> makeSoftSpot() const {
    constexpr int kSize = 64;
    const Surface spot(SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 0, SDL_PIXELFORMAT_ARGB8888));
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        // The alpha follows the distance to the nearest edge: 4 in the outermost texels, and 4 *
        // 32 = 128 at the middle, so no two adjacent texels differ sharply.
        const auto alpha = static_cast<Uint32>(4 * std::min({x + 1, kSize - x, y + 1, kSize - y}));
        static_cast<Uint32*>(spot->pixels)[y * spot->pitch / 4 + x] = alpha << 24 | 0xFFFFFF;
      }
    }
    const std::filesystem::path file = folder.path() / "spot.png";
    IMG_SavePNG(spot.get(), file.c_str());
    return std::make_shared<Picture>(Picture{.file = file});
  }

  // Has to run before pixel or ink, which read the latest shot. The conversion puts the bytes in
  // the order of SDL_Color's fields, whatever format the file decodes to.
  void shoot() {
    harness.shot(folder.path() / "shot.png");
    shot_.reset(SDL_ConvertSurfaceFormat(decodePicture(folder.path() / "shot.png").get(), SDL_PIXELFORMAT_RGBA32, 0));
  }

  // Takes screen pixels, not units, so the unit position 20, 5 is pixel 40, 10. Rows of four-byte
  // pixels carry no padding, which lets the width serve as the stride.
  SDL_Color pixel(int x, int y) const { return static_cast<const SDL_Color*>(shot_->pixels)[y * shot_->w + x]; }

  // The smallest box, in content units, around all that is not black.
  Box ink() const {
    std::optional<Box> all;
    for (int y = 0; y < shot_->h; ++y) {
      for (int x = 0; x < shot_->w; ++x) {
        // Two pixels make a unit: pixel 3 spans 1.5 to 2. Only red is looked at, and a shot
        // without any gives an empty box.
        const Box box{x / 2.0, y / 2.0, (x + 1) / 2.0, (y + 1) / 2.0};
        if (pixel(x, y).r > 0) all = all ? all->united(box) : box;
      }
    }
    return all.value_or(Box{});
  }

  TempFolder folder;
  Harness harness{{.device = "phone"}};
  Group& layer = harness.engine().stage.sceneLayer;

 private:
  Surface shot_;
};

TEST_F(Drawing, TilesShowNoSeamsAndClearPixelsNoFringe) {
  // At 20.6 pixels to a tile, the joints fall inside pixels, where a gap would let black through
  // and a stray neighbour texel would bring in green. Either would lower the red below 255.
  constexpr double kTile = 10.3;
  const auto tile = std::make_shared<Sprite>(Sprite{makeSheet(kOpaqueGreen), Box{0, 0, 4, 4}});
  for (int i = 0; i < 10; ++i) layer.add<Image>(tile, Size{kTile, kTile}).moveTo({i * kTile, 5});
  // The mask clears the alpha but keeps the green, so the right half of the sheet is invisible yet
  // coloured. Filtering across the border with red must not let that green show.
  const auto fading = std::make_shared<Sprite>(Sprite{makeSheet(kOpaqueGreen & 0x00FFFFFFU)});
  layer.add<Image>(fading, Size{100, 10}).moveTo({50, 25});
  shoot();

  for (int x = 0; x < 190; ++x) {
    EXPECT_EQ(pixel(x, 10).r, 255) << x;
    EXPECT_EQ(pixel(x, 50).g, 0) << x;
  }
}

TEST_F(Drawing, OnlyAPictureWithNoSharpEdgeLiesOnWholePixels) {
  const std::pair<std::shared_ptr<const Sprite>, bool> cases[] = {
      {std::make_shared<Sprite>(Sprite{makeSoftSpot()}), true},
      {std::make_shared<Sprite>(Sprite{makeSheet(kOpaqueGreen), Box{2, 0, 6, 4}}), false},  // red, then green
  };
  for (const auto& [sprite, isOnWholePixels] : cases) {
    layer.removeChildren();
    Image& image = layer.add<Image>(sprite, Size{40, 40});  // not pixel for pixel
    // Returns the reds along one row through the image's middle. Rows from two nearby places are
    // equal if the image was moved to whole pixels, and differ if it was filtered at its exact
    // place.
    const auto across = [&](double x) {
      image.moveTo({x, 40});
      shoot();
      std::vector<int> reds;
      for (int pixelX = 0; pixelX < 200; ++pixelX) reds.push_back(pixel(pixelX, 80).r);
      return reds;
    };
    // Two places that lie 0.4 of a pixel apart, on either side of the same pixel's middle.
    EXPECT_EQ(across(40.3) == across(40.5), isOnWholePixels) << isOnWholePixels;
  }
}

TEST_F(Drawing, RoundedCornersAreSmooth) {
  layer.add<Rect>(Size{40, 40}, kWhite, 10).anchor = {0, 0};
  shoot();

  EXPECT_EQ(ink(), (Box{0, 0, 40, 40}));
  // The radius is 20 pixels around 20, 20. Pixel 2, 2 lies some 25 from there, outside the arc,
  // while pixel 40, 0 is on the straight part of the top edge.
  EXPECT_EQ(pixel(2, 2).r, 0);
  EXPECT_EQ(pixel(40, 0).r, 255);
  int shades = 0;
  // Counts the values that are neither 0 nor 255; a corner with a hard edge would have none.
  for (int x = 0; x < 20; ++x) shades += pixel(x, 1).r % 255 != 0;
  EXPECT_GE(shades, 2);
}

TEST_F(Drawing, TextFillsTheBoxThatWasMeasuredForIt) {
  for (const char* const font : {Philosopher, Sladkoeshka}) {
    layer.removeChildren();
    // The text has a letter with a mark above it and others that reach below the line, which test
    // the top and the bottom of the measured box.
    Text& text =
        layer.add<Text>(harness.engine().ports.fonts, "Йод, руф and 1000 coins", TextStyle{.font = {font, 20}});
    text.moveTo({200, 100});
    shoot();

    const Box measured = text.toScreen()(text.bounds());
    const Box drawn = ink();
    for (const auto side : {&Box::left, &Box::top, &Box::right, &Box::bottom}) {
      EXPECT_NEAR(drawn.*side, measured.*side, 2.5) << font;
    }
  }
}

TEST_F(Drawing, OnlyASanePictureHasASize) {
  PictureFiles pictures;
  EXPECT_EQ(pictures.decodedSize(makeSheet(0)->file), (Size{8, 4}));
  const std::filesystem::path photo = harness.folders().resources / "textures/rainbow.jpg";
  EXPECT_EQ(pictures.decodedSize(photo).value().height, decodePicture(photo)->h);

  const std::string whole = readFile(makeSheet(0)->file).value();
  std::string huge = whole;
  // A PNG's width is stored at bytes 16 to 19, highest first, so this adds 65536 to the 8 and
  // claims 65544 pixels.
  huge.at(17) = 1;  // the second byte of the width
  for (const std::string& content : {whole.substr(0, whole.size() / 2), huge, std::string("<html>"), std::string()}) {
    EXPECT_EQ(pictures.decodedSize(folder.write("bad.png", content)), std::nullopt);
  }
}

TEST_F(Drawing, OnlyAnOpaqueBackdropSparesWhatLiesUnderIt) {
  // Hides the fixture's layer of the same name; the items go onto the stage's top layer instead.
  Group& layer = harness.engine().stage.topLayer;
  layer.add<Rect>(Size{20, 20}, Color{1, 0, 0});
  Rect& backdrop = layer.add<Rect>(Size{2000, 2000}, kBlack);
  backdrop.alpha = 0.5;
  shoot();
  // Half of the red below comes through the half-clear black, about 128 of 255, so the covered
  // item must still be drawn.
  EXPECT_NEAR(pixel(5, 5).r, 128, 2);

  backdrop.alpha = 1;
  DrawList list;
  harness.engine().stage.paint(list);
  // Once the backdrop is opaque, it alone is left of all that the stage paints.
  EXPECT_EQ(exposedItems(list).size(), 1);
}

}  // namespace
}  // namespace qd
