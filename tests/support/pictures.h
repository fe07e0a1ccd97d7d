// Picture files made on the spot.
#pragma once

#include <string>

namespace qd {

enum class PictureFormat { Png, Jpeg, ProgressiveJpeg };

// The whole file of a picture with a little of everything in it, so that its bytes take many values.
std::string encodedPicture(int width, int height, PictureFormat format = PictureFormat::Png);

// The same JPEG with as many more scans as asked, each of which holds nothing and yet costs the decoder a pass over
// every pixel.
std::string withEmptyScans(const std::string& jpeg, int count);

}  // namespace qd
