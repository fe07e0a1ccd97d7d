// The textures of pictures and texts: made when they are first drawn, dropped when nothing refers to their source.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/draw_list.h"
#include "host/target.h"
#include "host/ttf_fonts.h"

namespace qd {

struct LineBitmap {
  Bitmap bitmap;
  double baseline = 0;  // in pixels from the top
};

class Textures {
 public:
  Textures(Target& target, TtfFonts& fonts) : target_(target), fonts_(fonts) {}

  const Bitmap& picture(const std::shared_ptr<const Picture>& picture);

  // A long text is rasterised only as far as it is seen.
  const LineBitmap& line(const std::shared_ptr<const TextBlock>& block, std::size_t index, double pixelsPerUnit);

  void dropUnused();

 private:
  struct PictureEntry {
    std::filesystem::path file;
    std::shared_ptr<const Bitmap> bitmap;
  };

  struct TextEntry {
    double pixelsPerUnit = 0;
    std::vector<std::optional<LineBitmap>> lines;
  };

  template <typename Source, typename Entry>
  using Cache = std::map<std::weak_ptr<const Source>, Entry, std::owner_less<>>;

  std::shared_ptr<const Bitmap> load(const Picture& picture);
  Bitmap upload(Surface surface);

  Target& target_;
  TtfFonts& fonts_;
  Cache<Picture, PictureEntry> pictures_;
  Cache<TextBlock, TextEntry> texts_;
};

}  // namespace qd
