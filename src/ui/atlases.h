// The sprite sheets of the language, resolution and layout in use, and the frames in them by name.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/global.h"
#include "engine/draw_list.h"

namespace qd {

// Loading a sheet throws std::runtime_error when its table or its image is missing or the table is broken.
class Atlases {
 public:
  static constexpr int count = 13;  // of general sheets

  // Loads the general sheets, and makes sure that the card sheets are there: a game must not fail with its stake paid.
  explicit Atlases(const Global& global);

  // Null when no sheet holds the name. A card sheet is loaded only when a search reaches it.
  std::shared_ptr<const Sprite> findFrame(std::string_view name) const;
  std::shared_ptr<const Sprite> findCardFrame(std::string_view name);

 private:
  using Frames = std::map<std::string, std::shared_ptr<const Sprite>, std::less<>>;

  std::string cardSheet(int number) const;
  // The sheet's picture; its frame table lies beside it.
  Picture locate(const std::string& sheet) const;
  void load(const std::string& sheet, Frames& frames) const;

  const Global& global_;
  Frames general_;
  Frames cards_;
  int cardSheetsLoaded_ = 0;
};

// "textures" or "texturesen": where the art that carries words is.
std::string artFolder(Lang lang);

}  // namespace qd
