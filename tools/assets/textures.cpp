/*
 * Plans the picture files of both languages and returns the work as jobs, so nothing is painted
 * here until a job runs. layOut packs the frames into named sheets once for each language, before
 * any scale is applied. addJobs then turns each sheet and loose picture into a job for one
 * resolution. A sheet's job multiplies the packed places by its scale twice, for the bitmap and
 * for the frame table, and the two must use the same factor to agree.
 */
#include "assets/textures.h"

#include <fmt/format.h>

#include <cstring>
#include <nlohmann/json.hpp>

#include "assets/bitmap.h"
#include "assets/packer.h"
#include "assets/painters.h"
#include "assets/text_file.h"

namespace qd::assets {
namespace {

namespace fs = std::filesystem;

constexpr int kGeneralSheets = 13;
constexpr int kCardSheets = 4;

struct Resolution {
  int scale;
  const char* suffix;
};
constexpr Resolution kResolutions[] = {{4, "@4x"}, {2, "@2x"}, {1, ""}};

struct LanguageSet {
  fs::path folder;
  std::map<std::string, Sheet> sheets;
  std::vector<Frame> pictures;
};

// Runs of digits compare by their value: "p_6p" comes before "p_10b".
bool inNaturalOrder(const Placement& a, const Placement& b) {
  return strverscmp(a.frame.name.c_str(), b.frame.name.c_str()) < 0;
}

std::string frameTable(Sheet sheet, int scale) {
  // The sheet came by value, so this sorts a copy and the caller's placements keep their packed
  // order.
  std::ranges::sort(sheet.placements, inNaturalOrder);
  nlohmann::ordered_json frames;
  nlohmann::ordered_json index;
  for (const auto& [frame, x, y] : sheet.placements) {
    frames.push_back({{"x", x * scale},
                      {"y", y * scale},
                      {"width", frame.size.width * scale},
                      {"height", frame.size.height * scale}});
    // Read after the push, so the numbers start at 1: the first frame in natural order gets 1, not
    // 0.
    index[frame.name] = frames.size();
  }
  const nlohmann::ordered_json record{{"frames", frames},
                                      {"sheetContentWidth", sheet.size.width * scale},
                                      {"sheetContentHeight", sheet.size.height * scale}};
  return nlohmann::ordered_json{{"sheet", record}, {"frameIndex", index}}.dump() + '\n';
}

void writeSheet(const Sheet& sheet, int scale, const fs::path& art, const std::string& stem) {
  Bitmap bitmap(Size{sheet.size.width * scale, sheet.size.height * scale});
  for (const auto& [frame, x, y] : sheet.placements) {
    bitmap.place(Bitmap(paint(frame, scale, art).surface()), x * scale, y * scale, kGap * scale / 2);
  }
  bitmap.write(stem + ".png");
  writeText(stem + ".json", frameTable(sheet, scale));
}

void writePicture(const Frame& picture, Resolution resolution, const fs::path& art, const fs::path& folder) {
  const fs::path name = picture.name;
  Bitmap(paint(picture, resolution.scale / kReferenceScale, art).surface())
      .write(folder / (name.stem().string() + resolution.suffix + name.extension().string()));
}

LanguageSet layOut(const Sources& sources, Language language, const fs::path& output) {
  LanguageSet set{.folder = output / (language == Language::Russian ? "textures" : "texturesen"),
                  .pictures = sources.pictures(language)};
  const auto addSheets = [&](const std::vector<Sheet>& sheets, const char* prefix, const std::string& suffix) {
    // The keys become the file names: "a_0", "a_1" for general sheets, and "c_0_" with the
    // edition's name for cards.
    for (size_t i = 0; i < sheets.size(); ++i) set.sheets[fmt::format("{}_{}{}", prefix, i, suffix)] = sheets[i];
  };
  addSheets(pack(sources.general(language), kGeneralSheets), "a", "");
  for (const Edition edition : {Edition::Pad, Edition::Phone}) {
    // Fetched anew for each edition, because the next step erases the other edition's cards from
    // the list.
    std::vector<Frame> cards = sources.cards(language);
    std::erase_if(cards, [&](const Frame& card) { return card.edition != edition; });
    addSheets(pack(cards, kCardSheets), "c", "_" + editionName(edition));
  }
  return set;
}

void addJobs(const LanguageSet& set, Resolution resolution, const fs::path& art, std::vector<Job>& jobs) {
  for (const Frame& picture : set.pictures) {
    // A picture with upto=2 is left out at scale 4 and written at 2 and 1. Without the option the
    // limit is the scale itself, so nothing is left out.
    if (resolution.scale > picture.number("upto", resolution.scale)) continue;
    // The job holds copies, because the LanguageSet it is made from is gone once textureJobs
    // returns.
    jobs.emplace_back([=, folder = set.folder] { writePicture(picture, resolution, art, folder); });
  }
  for (const auto& [name, sheet] : set.sheets) {
    const std::string stem = set.folder / (name + resolution.suffix);
    jobs.emplace_back([=, sheet = sheet] { writeSheet(sheet, resolution.scale, art, stem); });
  }
}

}  // namespace

std::vector<Job> textureJobs(const Sources& sources, const fs::path& output) {
  const LanguageSet sets[] = {layOut(sources, Language::Russian, output), layOut(sources, Language::English, output)};
  for (const LanguageSet& set : sets) fs::create_directories(set.folder);
  std::vector<Job> jobs;
  // The resolutions are the outer loop, so both languages' jobs at scale 4 come before any at
  // scale 2.
  for (const Resolution resolution : kResolutions) {
    for (const LanguageSet& set : sets) addJobs(set, resolution, sources.art(), jobs);
  }
  return jobs;
}

}  // namespace qd::assets
