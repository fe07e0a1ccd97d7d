// The built sprite sheets and loose pictures, read back as the app reads them.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cards/pile_index.h"

namespace qd {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Checks the sprite sheets' JSON tables and PNG images in the assets folder against each other and
// against fixed names and sizes. sheetsOf names the sheets of a kind without scale suffix or
// extension, and readTable and Png add both for a scale of 1, 2 or 4. framesOf merges the tables
// of one kind, at scale 1, into a single map by frame name. No state passes between the tests, and
// a missing sheet or frame shows up as a failed expectation or as an exception.
const fs::path kRussian = fs::path(QUELLMARS_ASSETS_DIR) / "textures";
const fs::path kEnglish = fs::path(QUELLMARS_ASSETS_DIR) / "texturesen";
const std::map<int, std::string> kSuffixes{{1, ""}, {2, "@2x"}, {4, "@4x"}};
// In pixels at scale 1, the resolution at which the layout test reads its tables.
constexpr int kGap = 2;

struct Box {
  int x, y, width, height;

  // Scales place and size alike: {2, 3, 10, 20} times 4 is {8, 12, 40, 80}.
  Box times(int scale) const { return {x * scale, y * scale, width * scale, height * scale}; }
  bool operator==(const Box&) const = default;
};
// Lets a JSON record turn into a Box by plain assignment, as readTable does. All four keys must be
// there, or the conversion throws.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Box, x, y, width, height)

struct Table {
  // Starts at 0, 0, so that it can be compared whole with Png::size().
  Box content;
  std::map<std::string, Box> frames;
};

Table readTable(const fs::path& sheet, int scale = 1) {
  // A scale other than 1, 2 or 4 throws at the lookup, and a file that cannot be read throws in
  // the parser.
  const json file = json::parse(std::ifstream(sheet.string() + kSuffixes.at(scale) + ".json"));
  const json& record = file.at("sheet");
  // Catches a frame without a name, or a name too many, which the loop over the names alone would
  // not show.
  EXPECT_EQ(record.at("frames").size(), file.at("frameIndex").size()) << sheet;
  Table table{{0, 0, record.at("sheetContentWidth"), record.at("sheetContentHeight")}};
  for (const auto& [name, index] : file.at("frameIndex").items()) {
    // The index counts from 1: index 1 is record 0. An index of 0 or one past the end throws.
    table.frames[name] = record.at("frames").at(index.get<int>() - 1);
  }
  return table;
}

class Png {
 public:
  using Pixel = std::array<std::uint8_t, 4>;

  // Reads only the header.
  Png(const fs::path& sheet, int scale) {
    EXPECT_TRUE(png_image_begin_read_from_file(&image_, (sheet.string() + kSuffixes.at(scale) + ".png").c_str()));
  }
  // A copy would share libpng's read state, and both destructors would free it.
  Png(const Png&) = delete;
  Png& operator=(const Png&) = delete;
  // Needed when only the size was asked for; otherwise the opened file would stay with libpng.
  ~Png() { png_image_free(&image_); }

  Box size() const { return {0, 0, static_cast<int>(image_.width), static_cast<int>(image_.height)}; }

  // The first call decodes the whole image, and later ones read from memory, so tests that only
  // compare sizes pay for the header alone.
  Pixel at(int x, int y) {
    if (pixels_.empty()) {
      image_.format = PNG_FORMAT_RGBA;
      pixels_.resize(size_t{image_.width} * image_.height);
      // A row stride of 0 means rows packed without padding, which the index below relies on.
      EXPECT_TRUE(png_image_finish_read(&image_, nullptr, pixels_.data(), 0, nullptr));
    }
    // Rows follow one another: in an image 100 wide, (3, 2) is pixel 203. Only the total is
    // checked, so an x just outside a row reads a pixel of the row beside it.
    return pixels_.at(y * image_.width + x);
  }

 private:
  png_image image_{.version = PNG_IMAGE_VERSION};
  std::vector<Pixel> pixels_;
};

// The sheets of one kind: "general", "pad" or "phone".
std::vector<fs::path> sheetsOf(const fs::path& set, const std::string& kind) {
  const bool general = kind == "general";
  std::vector<fs::path> sheets;
  // Gives a_0 to a_12 for the general kind, and for another kind such as "pad" c_0_pad to c_3_pad.
  for (int n = 0; n < (general ? 13 : 4); ++n) {
    sheets.push_back(set / (general ? fmt::format("a_{}", n) : fmt::format("c_{}_{}", n, kind)));
  }
  return sheets;
}

// 13 general, 4 pad and 4 phone sheets in each of two sets make 42.
std::vector<fs::path> allSheets() {
  std::vector<fs::path> all;
  for (const fs::path& set : {kRussian, kEnglish}) {
    for (const char* kind : {"general", "pad", "phone"})
      std::ranges::copy(sheetsOf(set, kind), std::back_inserter(all));
  }
  return all;
}

// The places in the merged map belong to different sheets, so only the names and sizes mean
// anything to a caller.
std::map<std::string, Box> framesOf(const fs::path& set, const std::string& kind) {
  std::map<std::string, Box> frames;
  for (const fs::path& sheet : sheetsOf(set, kind)) {
    // insert refuses a name that an earlier sheet already holds, which fails the test and keeps
    // the first box.
    for (const auto& frame : readTable(sheet).frames) EXPECT_TRUE(frames.insert(frame).second) << frame.first;
  }
  return frames;
}

bool apart(Box a, Box b) {
  // The gap along one axis is enough. With a at x 2 and 10 wide, b may begin at x 14, since 2 + 10
  // + 2 = 14; at 13 it must keep clear above or below instead.
  return a.x + a.width + kGap <= b.x || b.x + b.width + kGap <= a.x || a.y + a.height + kGap <= b.y ||
         b.y + b.height + kGap <= a.y;
}

TEST(Textures, BothSetsHoldEveryGeneralFrameOnce) {
  auto russian = framesOf(kRussian, "general");
  EXPECT_EQ(russian.size(), 437);
  // Each English name strikes out its Russian twin. One that the Russian set lacks erases nothing
  // and fails by name, and what is left afterwards is Russian only.
  for (const auto& [name, box] : framesOf(kEnglish, "general")) EXPECT_EQ(russian.erase(name), 1) << name;
  EXPECT_EQ(russian.size(), 2);
  for (const auto& [name, box] : russian) EXPECT_TRUE(name.starts_with("predstavtes_h2_popup_")) << name;
}

TEST(Textures, CardSheetsHoldBothDecksOfTheirEditionWithTheSmallerIndicesAndNothingElse) {
  // These five and the 13 × 4 × 2 faces below make 109 names, still without their ending.
  std::vector<std::string> cards{"k_rubashka1", "k_rubashka2", "k_rubashka3", "k_rubashka4", "p_rb"};
  std::vector<std::string> indices;
  for (const char* rank : {"2", "3", "4", "5", "6", "7", "8", "9", "10", "v", "d", "k", "t"}) {
    for (const char* suit : {"b", "ch", "k", "p"}) {
      for (const char* deck : {"k", "p"}) cards.push_back(fmt::format("{}_{}{}", deck, rank, suit));
      for (std::size_t size = 1; size <= kSmallerPileIndexReaches.size(); ++size) {
        indices.push_back(fmt::format("k_{}{}_index{}_", rank, suit, size));
      }
    }
  }
  for (const fs::path& set : {kRussian, kEnglish}) {
    for (const char* edition : {"pad", "phone"}) {
      const auto frames = framesOf(set, edition);
      // The names looked for are all different, so equal counts and every name found leave no room
      // for an extra frame.
      EXPECT_EQ(frames.size(), cards.size() + indices.size());
      for (const std::string& card : cards) EXPECT_TRUE(frames.contains(card + "_1_" + edition)) << card;
      for (const std::string& index : indices) EXPECT_TRUE(frames.contains(index + edition)) << index;
    }
  }
}

TEST(Textures, SizesFollowTheEditionAndTheLanguage) {
  const struct {
    const fs::path& set;
    const char* kind;
    const char* name;
    int width, height;
  } cases[] = {{kRussian, "general", "home_kos_pad", 76, 26},   {kEnglish, "general", "home_kos_pad", 58, 17},
               {kEnglish, "general", "home_kos_phone", 74, 21}, {kRussian, "general", "skip_phone", 113, 27},
               {kEnglish, "general", "bg_home_rb", 123, 146},   {kEnglish, "pad", "p_db_1_pad", 73, 107},
               {kEnglish, "phone", "k_tp_1_phone", 52, 80},     {kRussian, "phone", "p_10k_1_phone", 74, 106}};
  // Sizes are those at scale 1. A name that is missing throws from at() and ends the test there.
  for (const auto& [set, kind, name, width, height] : cases) {
    const Box box = framesOf(set, kind).at(name);
    EXPECT_EQ(std::pair(box.width, box.height), std::pair(width, height)) << set / name;
  }
}

TEST(Textures, FramesKeepTheirDistanceOnSheetsOfLimitedSize) {
  for (const fs::path& sheet : allSheets()) {
    const auto [content, frames] = readTable(sheet);
    EXPECT_FALSE(frames.empty()) << sheet;
    // Bounds the scale 1 sheet, and so the @4x one to 2048, as its size is an exact multiple.
    EXPECT_LE(std::max(content.width, content.height), 512) << sheet;
    for (const auto& [name, box] : frames) {
      // The least of the four margins counts. A box at x 2 and 100 wide in a content 104 wide
      // leaves 2 on the right, which just passes.
      EXPECT_GE(std::min({box.x, box.y, content.width - box.x - box.width, content.height - box.y - box.height}), kGap)
          << name;
      // A frame overlaps itself, so its own name has to be let through first.
      for (const auto& [other, otherBox] : frames) EXPECT_TRUE(name == other || apart(box, otherBox)) << name;
    }
  }
}

TEST(Textures, EachResolutionIsAnExactMultipleAndMatchesItsImage) {
  for (const fs::path& sheet : allSheets()) {
    const Table base = readTable(sheet);
    for (const auto& [scale, suffix] : kSuffixes) {
      SCOPED_TRACE(sheet.string() + suffix);
      const Table table = readTable(sheet, scale);
      EXPECT_EQ(table.content, base.content.times(scale));
      EXPECT_EQ(Png(sheet, scale).size(), table.content);
      // Without this, a frame that only the larger table holds would go unnoticed, as the next
      // loop walks the base names.
      EXPECT_EQ(table.frames.size(), base.frames.size());
      for (const auto& [name, box] : base.frames) EXPECT_EQ(table.frames.at(name), box.times(scale)) << name;
    }
  }
}

// Faults that a filtered texture shows as a seam, a dark fringe or a hole.
TEST(Textures, EveryFrameIsDrawnWithCleanEdges) {
  for (const fs::path& sheet : allSheets()) {
    Png image(sheet, 1);
    for (const auto& [name, box] : readTable(sheet).frames) {
      int drawn = 0;
      int fringe = 0;
      int seam = 0;
      // Goes one pixel beyond the frame on all four sides. The gap of 2 between frames leaves room
      // for such a ring around each.
      for (int y = box.y - 1; y <= box.y + box.height; ++y) {
        for (int x = box.x - 1; x <= box.x + box.width; ++x) {
          // Clamping gives the frame's own pixel nearest to x, y: itself inside, the edge pixel
          // for a place in the ring.
          const int innerX = std::clamp(x, box.x, box.x + box.width - 1);
          const int innerY = std::clamp(y, box.y, box.y + box.height - 1);
          const Png::Pixel pixel = image.at(innerX, innerY);
          drawn += pixel[3] > 0;
          // Inside the frame both are the same pixel, so only the ring can differ. It has to
          // repeat the edge, because filtering at the border mixes it in.
          seam += image.at(x, y) != pixel;
          // Counts visible pixels with some red whose left neighbour is all zero. Filtering would
          // blend such a neighbour's black into the edge, whereas a transparent pixel that carries
          // colour does no harm.
          fringe += pixel[3] > 0 && pixel[0] > 0 && image.at(innerX - 1, innerY) == Png::Pixel{};
        }
      }
      EXPECT_GT(drawn, 0) << name;
      EXPECT_EQ(fringe, 0) << name;
      EXPECT_EQ(seam, 0) << name;
    }
  }
}

// Each of a solitaire face's indices, its own and those of the strips laid over it, ends where the Column expects, so
// that a pile that leaves that much of a card in view shows its index whole; and each is drawn.
TEST(Textures, PileIndicesReachNoFurtherThanTheirPlaceSays) {
  // Ink is dark in some channel, or clearly red: (255, 160, 160) has no channel below 150 but 95
  // more red than green. Light grey (200, 200, 200) is paper.
  const auto isInk = [](Png::Pixel pixel) {
    return pixel[3] > 0 && (std::min({pixel[0], pixel[1], pixel[2]}) < 150 || pixel[0] - pixel[1] > 90);
  };
  for (const fs::path& set : {kRussian, kEnglish}) {
    for (const char* edition : {"pad", "phone"}) {
      // Kept for all four sheets at once, as a strip and the face it belongs to need not share a
      // sheet.
      const auto frames = framesOf(set, edition);
      for (const fs::path& sheet : sheetsOf(set, edition)) {
        for (const int scale : {1, 2, 4}) {
          Png image(sheet, scale);
          for (const auto& [name, box] : readTable(sheet, scale).frames) {
            const std::size_t smaller = name.find("_index");
            if (!name.starts_with("k_") || name.starts_with("k_rubashka")) continue;
            // "k_10b_index2_pad" becomes "k_10b_1_pad": a strip's reach is a share of its face's
            // height, not of its own.
            const std::string face = smaller == std::string::npos ? name : name.substr(0, smaller) + "_1_" + edition;
            const double reach =
                smaller == std::string::npos
                    ? kPileIndexReach
                    : kSmallerPileIndexReaches.at(static_cast<std::size_t>(name.at(smaller + 6) - '1'));
            // Rounded up, so that a row the reach covers in part still counts as above. A reach of
            // 0.15 on a face 107 high gives 32.1 at scale 2, so rows 0 to 32 are above.
            const int end = static_cast<int>(std::ceil(reach * frames.at(face).height * scale));
            // Below the face's own index lies bare paper for a little way.
            const int clear = smaller == std::string::npos ? static_cast<int>(0.21 * box.height) : box.height;
            int above = 0;
            int below = 0;
            for (int y = 0; y < clear; ++y) {
              // Skips the card's left border and stops at 62% of the width: for 74 pixels at scale
              // 1, columns 2 to 44.
              for (int x = 2 * scale; x < box.width * 62 / 100; ++x)
                (y < end ? above : below) += isInk(image.at(box.x + x, box.y + y));
            }
            EXPECT_GT(above, 0) << name << " at " << scale;
            EXPECT_EQ(below, 0) << name << " at " << scale;
          }
        }
      }
    }
  }
}

TEST(Textures, LoosePicturesAndFontsArePresent) {
  std::vector<fs::path> files{kRussian / "icon.png", kRussian / "../fonts/Philosopher.otf",
                              kRussian / "../fonts/Sladkoeshka.ttf"};
  const auto expectUpTo = [&](int largestScale, const fs::path& picture) {
    for (const auto& [scale, suffix] : kSuffixes) {
      if (scale > largestScale) continue;
      files.push_back(picture.parent_path() / (picture.stem().string() + suffix + picture.extension().string()));
    }
  };
  for (const char* logo : {"brindlow.png", "trelso.png"}) expectUpTo(2, kRussian / logo);
  for (const char* picture :
       {"rainbow.jpg", "rainbow_mini.jpg", "bg_home_bg_small.jpg", "bg_table_pas.jpg", "bg_drx_table.jpg",
        "bg_popup_pad.png", "bg_popup_phone.jpg", "vi_pobedili_img_popup_pad.png", "scrollBar.png"}) {
    expectUpTo(4, kRussian / picture);
  }
  for (const fs::path& set : {kRussian, kEnglish}) {
    for (const char* picture : {"playnow_pad.png", "playnow_phone.png"}) expectUpTo(4, set / picture);
  }
  // Only presence is checked; no picture or font is opened here.
  for (const fs::path& file : files) EXPECT_TRUE(fs::exists(file)) << file;
}

}  // namespace
}  // namespace qd
