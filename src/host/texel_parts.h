// What the processor knows of a picture's texels, found once and remembered with the picture: the part of a region
// whose texels are opaque, the part whose texels are all one, the part outside which they are all clear, and how
// steeply they change. The canvas takes shortcuts where these allow, and lays a smooth picture on whole pixels.
#pragma once

#include "host/target.h"

namespace qd {

// The region of the bitmap less the same margin on every side, the narrowest that leaves only opaque texels; empty if
// there is none.
SDL_Rect opaquePartOf(const Bitmap& bitmap, const SDL_Rect& region);

// The parts of the patch's part of the texture whose texels all match, or are clear; |source| is the bitmap's pixels
// or the copy of them half as large.
Bitmap::TexelParts texelParts(const Bitmap& bitmap, const SDL_Surface& source, const Box& texels);

// Whether moving the patch by up to half a pixel across and down would change no pixel by more than 8 of 255: true of
// a picture whose neighbouring texels differ by little, as a soft shadow's, unless it is drawn much smaller. This
// decides where the picture lies, so it holds whether or not shortcuts are taken.
bool isSmooth(const Bitmap& bitmap, const SDL_Surface& source, const Patch& patch);

}  // namespace qd
