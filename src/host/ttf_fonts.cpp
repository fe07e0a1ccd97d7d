#include "host/ttf_fonts.h"

#include "engine/strings.h"

namespace qd {
namespace {

constexpr double kLineHeight = 1.15;
constexpr int kRulerPixels = 512;
constexpr std::size_t kMaxCachedWords = 4096;

// SDL_ttf takes whole points. At this density a point is an eighth of a pixel.
constexpr unsigned kPenDpi = 9;
constexpr double kPenPointsPerPixel = 72.0 / kPenDpi;

// The letters that reach highest and lowest.
constexpr std::u32string_view kExtremeLetters = U"ЙЁbdfgjpyруф";

struct Metrics {
  int top = 0;
  int bottom = 0;
  int advance = 0;
};

Metrics metricsOf(TTF_Font& font, char32_t letter) {
  Metrics metrics;
  TTF_GlyphMetrics32(&font, letter, nullptr, nullptr, &metrics.bottom, &metrics.top, &metrics.advance);
  return metrics;
}

}  // namespace

TtfFonts::Library::Library() {
  if (TTF_Init() != 0) throwSdlError("cannot start SDL_ttf");
}

// Fonts differ in the room that they claim around their letters, so each is scaled by the letters themselves.
void TtfFonts::add(const std::string& name, const std::filesystem::path& file, double fill) {
  Face face{.file = file, .ruler = open(file, TTF_HINTING_NONE)};
  int top = 1;
  int bottom = 0;
  for (const char32_t letter : kExtremeLetters) {
    const Metrics metrics = metricsOf(*face.ruler, letter);
    top = std::max(top, metrics.top);
    bottom = std::min(bottom, metrics.bottom);
  }
  const double perPixel = fill * kLineHeight / (top - bottom);
  face.em = kRulerPixels * perPixel;
  face.baseline = top * perPixel + (1 - fill) * kLineHeight / 2;
  face.space = metricsOf(*face.ruler, U' ').advance * perPixel;
  faces_.insert_or_assign(name, std::move(face));
}

std::vector<std::string> TtfFonts::names() const {
  std::vector<std::string> names;
  names.reserve(faces_.size());
  for (const auto& [name, face] : faces_) names.push_back(name);
  return names;
}

// Word by word, because wrapping asks for ever longer lines of the same few words.
double TtfFonts::width(const Font& font, std::string_view line) {
  Face& face = faceOf(font);
  double width = -face.space;
  for (const std::string_view word : split(line, ' ')) width += face.space + wordWidth(face, word);
  return width * font.size;
}

double TtfFonts::lineHeight(const Font& font) { return font.size * kLineHeight; }

double TtfFonts::baseline(const Font& font) { return font.size * faceOf(font).baseline; }

RasterLine TtfFonts::rasterise(const Font& font, const std::string& line, double pixelsPerUnit) {
  Face& face = faceOf(font);
  // Light hinting sharpens the horizontal strokes and leaves the widths as they were measured.
  if (!face.pen) face.pen = open(face.file, TTF_HINTING_LIGHT_SUBPIXEL);
  const auto points = static_cast<int>(std::lround(font.size * face.em * pixelsPerUnit * kPenPointsPerPixel));
  if (points < kPenPointsPerPixel || TTF_SetFontSizeDPI(face.pen.get(), points, kPenDpi, kPenDpi) != 0) return {};

  // SDL_ttf moves a line down when one of its letters rises above the font's ascent.
  int ascent = TTF_FontAscent(face.pen.get());
  for (const char32_t letter : codePoints(line)) ascent = std::max(ascent, metricsOf(*face.pen, letter).top);
  constexpr SDL_Color kInk{255, 255, 255, 255};
  return {Surface(TTF_RenderUTF8_Blended(face.pen.get(), printable(line).c_str(), kInk)), static_cast<double>(ascent)};
}

TtfFonts::FontHandle TtfFonts::open(const std::filesystem::path& file, int hinting) {
  FontHandle font(TTF_OpenFont(file.c_str(), kRulerPixels));
  if (!font) throw std::runtime_error("missing or unreadable font " + file.string());
  TTF_SetFontHinting(font.get(), hinting);
  return font;
}

double TtfFonts::wordWidth(Face& face, std::string_view word) {
  if (word.empty()) return 0;
  if (const auto known = face.wordWidths.find(word); known != face.wordWidths.end()) return known->second;
  if (face.wordWidths.size() >= kMaxCachedWords) face.wordWidths.clear();
  // Between blanks, or the overhang of a slanted letter would count once for every word.
  int pixels = 0;
  TTF_SizeUTF8(face.ruler.get(), (' ' + printable(word) + ' ').c_str(), &pixels, nullptr);
  return face.wordWidths.emplace(word, pixels * face.em / kRulerPixels - 2 * face.space).first->second;
}

TtfFonts::Face& TtfFonts::faceOf(const Font& font) {
  const auto found = faces_.find(font.name);
  if (found == faces_.end()) throw std::runtime_error("unknown font " + font.name);
  return found->second;
}

}  // namespace qd
