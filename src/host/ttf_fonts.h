// Fonts on SDL_ttf: measured in content units, the same on every screen, and rasterised for the pixels at hand.
#pragma once

#include <SDL_ttf.h>

#include <functional>
#include <map>
#include <string>

#include "engine/ports.h"
#include "host/sdl.h"

namespace qd {

// White glyphs on a clear ground.
struct RasterLine {
  Surface pixels;       // null when there is nothing to draw
  double baseline = 0;  // in pixels from the top
};

class TtfFonts : public Fonts {
 public:
  void add(const std::string& name, const std::filesystem::path& file, double fill) override;
  std::vector<std::string> names() const override;
  double width(const Font& font, std::string_view line) override;
  double lineHeight(const Font& font) override;

  // How far below the top of a line its baseline lies.
  double baseline(const Font& font);

  RasterLine rasterise(const Font& font, const std::string& line, double pixelsPerUnit);

 private:
  struct Library {
    Library();
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library() { TTF_Quit(); }
  };

  using FontHandle = Handle<TTF_Font, TTF_CloseFont>;

  // Lengths are fractions of the font's size.
  struct Face {
    std::filesystem::path file;
    FontHandle ruler;  // stays at one large size, for measuring
    FontHandle pen;    // takes the size of whatever is drawn
    double em = 1;
    double baseline = 0;
    double space = 0;
    std::map<std::string, double, std::less<>> wordWidths;
  };

  static FontHandle open(const std::filesystem::path& file, int hinting);
  static double wordWidth(Face& face, std::string_view word);
  Face& faceOf(const Font& font);

  Library library_;
  std::map<std::string, Face> faces_;
};

}  // namespace qd
