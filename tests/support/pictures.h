// Picture files made on the spot.
#pragma once

#include <string>

namespace qd {

enum class PictureFormat { Png, Jpeg };

// The whole file of a picture with a little of everything in it, so that its bytes take many values.
std::string encodedPicture(int width, int height, PictureFormat format = PictureFormat::Png);

}  // namespace qd
