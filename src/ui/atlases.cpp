/*
 * Reads sheets, each a picture with a JSON frame table beside it, into maps from frame name to
 * sprite. The constructor loads the general sheets but only checks that the files of the card
 * sheets exist. findCardFrame loads those one after another until the wanted name turns up. Both
 * kinds pass through locate, which finds the files, and load, which parses the table.
 */
#include "ui/atlases.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/files.h"

namespace qd {
namespace {

constexpr int kCardSheets = 4;

std::filesystem::path tableOf(const Picture& sheet) {
  return std::filesystem::path(sheet.file).replace_extension(".json");
}

// Turns a corner and a size into edges: x 10 with width 30 gives a left edge of 10 and a right
// edge of 40.
Box regionOf(const nlohmann::json& frame) {
  const Point corner{frame.at("x").get<double>(), frame.at("y").get<double>()};
  return {corner.x, corner.y, corner.x + frame.at("width").get<double>(), corner.y + frame.at("height").get<double>()};
}

}  // namespace

std::string artFolder(Lang lang) { return lang == Lang::English ? "texturesen" : "textures"; }

Atlases::Atlases(const Global& global) : global_(global) {
  for (int number = 0; number < count; ++number) load(fmt::format("a_{}", number), general_);
  for (int number = 0; number < kCardSheets; ++number) locate(cardSheet(number));
}

std::shared_ptr<const Sprite> Atlases::findFrame(std::string_view name) const {
  const auto found = general_.find(name);
  return found == general_.end() ? nullptr : found->second;
}

// Sheets loaded by earlier searches are kept, so a name that no sheet holds costs at most one pass
// through the remaining sheets.
std::shared_ptr<const Sprite> Atlases::findCardFrame(std::string_view name) {
  while (!cards_.contains(name) && cardSheetsLoaded_ < kCardSheets) load(cardSheet(cardSheetsLoaded_++), cards_);
  const auto found = cards_.find(name);
  return found == cards_.end() ? nullptr : found->second;
}

std::string Atlases::cardSheet(int number) const { return fmt::format("c_{}_{}", number, global_.PadPhoneSuf); }

Picture Atlases::locate(const std::string& sheet) const {
  // A table describes the image of its own resolution only, so a sheet never falls back to another.
  const std::string name = artFolder(global_.lang) + '/' + sheet;
  Picture picture{name + ".png", global_.engine.ports.folders.resources / (name + global_.imgSuff + ".png")};
  for (const std::filesystem::path& file : {picture.file, tableOf(picture)}) {
    if (!exists(file)) throw std::runtime_error("missing sheet " + file.string());
  }
  return picture;
}

void Atlases::load(const std::string& sheet, Frames& frames) const {
  // One picture is shared by all sprites of the sheet, and lives as long as one of them does.
  const auto picture = std::make_shared<const Picture>(locate(sheet));
  try {
    const auto table = nlohmann::json::parse(readFile(tableOf(*picture)).value_or(""));
    const nlohmann::json& records = table.at("sheet").at("frames");
    for (const auto& [frame, position] : table.at("frameIndex").items()) {
      // Positions in the table count from 1, so position 1 is records[0]. A position beyond the
      // records makes at() throw, which is reported as a broken table.
      const Box region = regionOf(records.at(position.get<std::size_t>() - 1));
      // emplace keeps an existing entry, so when two sheets hold the same name, the one loaded
      // first wins.
      frames.emplace(frame, std::make_shared<const Sprite>(Sprite{picture, region, frame}));
    }
  } catch (const nlohmann::json::exception&) {
    throw std::runtime_error("broken frame table " + tableOf(*picture).string());
  }
}

}  // namespace qd
