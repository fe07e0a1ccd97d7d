#include "tables/drossiks/table_frame.h"

namespace qd {
namespace {

// Strips fill the gap between two corners. `along` is one step right or down.
void addStrips(const Toolkit& toolkit, Group& parent, std::string_view frame, Point side, Point along) {
  const auto extent = [along](Size size) { return along.x * size.width + along.y * size.height; };
  const double corner = extent(toolkit.images.frameSize("tl_uzor_drossik_bg"));
  const double strip = extent(toolkit.images.frameSize(frame));
  const double gap = extent({toolkit.global.sW, toolkit.global.sH}) - 2 * corner;
  for (int index = 1; index <= std::lround(gap / strip) + 1; ++index) {
    Image& image = toolkit.addFlush(parent, frame, side);
    image.moveTo(image.position() + along * (corner + (index - 0.5) * strip));
    // The first stands half a strip off its corner, and is stretched to meet it.
    if (index == 1) image.resize({(1 + along.x) * image.width(), (1 + along.y) * image.height()});
  }
}

}  // namespace

void createDrossiksBg(const Toolkit& toolkit, Group& parent) {
  toolkit.addPicture(parent, "bg_drx_table.jpg", kFullScreenPicture);

  addStrips(toolkit, parent, "mt_uzor_drossik_bg", {0, 0}, {1, 0});
  addStrips(toolkit, parent, "mb_uzor_drossik_bg", {0, 1}, {1, 0});
  addStrips(toolkit, parent, "ml_uzor_drossik_bg", {0, 0}, {0, 1});
  addStrips(toolkit, parent, "mr_uzor_drossik_bg", {1, 0}, {0, 1});

  toolkit.addFlush(parent, "tl_uzor_drossik_bg", {0, 0});
  toolkit.addFlush(parent, "tr_uzor_drossik_bg", {1, 0});
  toolkit.addFlush(parent, "bl_uzor_drossik_bg", {0, 1});
  toolkit.addFlush(parent, "br_uzor_drossik_bg", {1, 1});
}

}  // namespace qd
