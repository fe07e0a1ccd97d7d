/*
 * Finds the painter that a frame names and runs it on a new canvas.
 */
#include "assets/painters.h"

#include <stdexcept>

namespace qd::assets {
namespace {

Painter painterNamed(const std::string& name) {
  // The families are searched in this order, and the first that has the name wins.
  for (const Painters& family : {basicPainters(), buttonPainters(), cardPainters(), tablePainters(), textPainters()}) {
    if (family.contains(name)) return family.at(name);
  }
  throw std::runtime_error("there is no painter '" + name + "'");
}

}  // namespace

Canvas paint(const Frame& frame, double scale, const std::filesystem::path& art) {
  try {
    Canvas canvas(art, frame.size, scale);
    painterNamed(frame.painter)(canvas, frame);
    // A Cairo context keeps its first error and ignores later drawing, so one check at the end
    // covers the whole painting.
    const cairo_status_t status = cairo_status(canvas.cairo());
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(cairo_status_to_string(status));
    return canvas;
  } catch (const std::exception& error) {
    throw std::runtime_error(frame.name + ": " + error.what());
  }
}

}  // namespace qd::assets
