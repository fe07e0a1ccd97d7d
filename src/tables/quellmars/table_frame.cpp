/*
 * Builds the table's background from back to front: the full picture, the four tiled edges, then
 * the corners and the two ornaments, which cover the ends and middles of the edges.
 */
#include "tables/quellmars/table_frame.h"

namespace qd {
namespace {

// Tiles run on from the first, each overlapping the one before by a unit. `along` is one step right or down.
void addTiles(const Toolkit& toolkit, Group& parent, std::string_view frame, Point side, Point along) {
  const Image& first = toolkit.addFlush(parent, frame, side);
  // One coordinate of `along` is 1 and the other 0, so this picks the tile's width or its height.
  const double tile = along.x * first.width() + along.y * first.height();
  const double length = along.x * toolkit.global.sW + along.y * toolkit.global.sH;
  // For a length of 1000 and tiles of 100, ten more tiles follow the first at steps of 99, and the
  // last ends at 1090, past the edge.
  for (int index = 1; index <= std::lround(length / tile); ++index) {
    toolkit.addImage(parent, frame, first.position() + along * (index * (tile - 1)));
  }
}

}  // namespace

void createQuellmarsBg(const Toolkit& toolkit, Group& parent) {
  toolkit.addPicture(parent, "bg_table_pas.jpg", kFullScreenPicture);

  addTiles(toolkit, parent, "mt_bg_pas", {0, 0}, {1, 0});
  addTiles(toolkit, parent, "mb_bg_pas", {0, 1}, {1, 0});
  addTiles(toolkit, parent, "ml_bg_pas", {0, 0}, {0, 1});
  addTiles(toolkit, parent, "mr_bg_pas", {1, 0}, {0, 1});

  toolkit.addFlush(parent, "bl_bg_pas", {0, 1});
  toolkit.addFlush(parent, "tll_bg_pas", {0, 0});
  toolkit.addFlush(parent, "br_bg_pas", {1, 1});
  toolkit.addFlush(parent, "tr_bg_pas", {1, 0});
  toolkit.addFlush(parent, "uzor_b_bg_pas", {0.5, 0});
  toolkit.addFlush(parent, "uzor_t_bg_pas", {0.5, 1});
}

}  // namespace qd
