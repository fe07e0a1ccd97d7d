// Work on 8-bit masks that gives flat shapes their depth.
#pragma once

#include <cairo.h>

namespace qd::assets {

// A Gaussian blur with the standard deviation `sigma`, in pixels.
void blur(cairo_surface_t* mask, double sigma);

}  // namespace qd::assets
