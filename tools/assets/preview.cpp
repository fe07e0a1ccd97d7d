/*
 * Paints the frames whose names match a pattern and lays them out on one page, which is written as
 * an image. Each tile is painted by a job of its own, which stores the canvas in that tile. Only
 * then can arrange run, since it measures the finished canvases to find the positions.
 */
#include "assets/preview.h"

#include <optional>
#include <regex>
#include <stdexcept>

#include "assets/bitmap.h"
#include "assets/jobs.h"
#include "assets/painters.h"

namespace qd::assets {
namespace {

constexpr int kSpacing = 8;

struct Tile {
  Frame frame;
  double scale = 1;
  Point position;
  std::optional<Canvas> canvas;
};

std::vector<Tile> matchingTiles(const Sources& sources, const PreviewOptions& options) {
  const Language language = options.english ? Language::English : Language::Russian;
  const std::regex pattern(options.pattern);
  std::vector<Tile> tiles;
  const auto add = [&](const std::vector<Frame>& frames, double scale) {
    for (const Frame& frame : frames) {
      if (std::regex_search(frame.name, pattern)) tiles.push_back({frame, scale});
    }
  };
  add(sources.general(language), options.scale);
  add(sources.cards(language), options.scale);
  // Pictures are listed at twice the base size, so a preview scale of 2 paints them at 1.
  add(sources.pictures(language), options.scale / kReferenceScale);
  if (tiles.empty()) throw std::runtime_error("no name matches " + options.pattern);
  return tiles;
}

// Sets the tiles in rows, like words on a page, and returns the size of the page.
Size arrange(std::vector<Tile>& tiles, int width) {
  Point next{kSpacing, kSpacing};
  Size page;
  for (Tile& tile : tiles) {
    const int tileWidth = cairo_image_surface_get_width(tile.canvas->surface()) + kSpacing;
    const int tileHeight = cairo_image_surface_get_height(tile.canvas->surface()) + kSpacing;
    // The first tile of a row never wraps, so one that is too wide widens the page instead. With a
    // width of 1600, tiles of 300 take 308 each and five fit: a sixth would reach 1856.
    if (next.x > kSpacing && next.x + tileWidth > width) next = {kSpacing, 1.0 * page.height};
    tile.position = next;
    next.x += tileWidth;
    page = {std::max(page.width, static_cast<int>(next.x)),
            std::max(page.height, static_cast<int>(next.y) + tileHeight)};
  }
  return page;
}

}  // namespace

void writePreview(const Sources& sources, const PreviewOptions& options, unsigned threads) {
  std::vector<Tile> tiles = matchingTiles(sources, options);
  std::vector<Job> jobs;
  jobs.reserve(tiles.size());
  // Each job refers to its element of `tiles`, so the vector must not grow or shrink while jobs
  // run.
  for (Tile& tile : tiles) jobs.emplace_back([&] { tile.canvas = paint(tile.frame, tile.scale, sources.art()); });
  runAll(jobs, threads);

  const Size size = arrange(tiles, options.width);
  Canvas page(sources.art(), size, 1);
  // The background is read as hexadecimal digits; stoul throws if there are none.
  page.fill(Path::rectangle(Rect::of(size)), rgb(std::stoul(options.background, nullptr, 16)));
  for (const Tile& tile : tiles) {
    cairo_set_source_surface(page.cairo(), tile.canvas->surface(), tile.position.x, tile.position.y);
    cairo_paint(page.cairo());
  }
  Bitmap(page.surface()).write(options.file);
}

}  // namespace qd::assets
