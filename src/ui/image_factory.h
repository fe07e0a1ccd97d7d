// Turns frame names and picture files into images that keep their proportion to the screen at every resolution.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/global.h"
#include "engine/shapes.h"
#include "ui/atlases.h"

namespace qd {

// The size of a full-screen background, in reference pixels: 768 of them span the screen's short side.
inline constexpr Size kFullScreenPicture{1366, 768};

// A frame name that ends in "_" is completed with the layout's word, "pad" or "phone". A frame that no sheet holds
// is logged, and gives an image that shows nothing and has no size.
class ImageFactory {
 public:
  explicit ImageFactory(const Global& global) : global_(global), atlases_(global) {}

  Image& newImageRectFromImageSheet(Group& parent, std::string_view frameName) const;
  Image& newImageRectFromCardSheet(Group& parent, std::string_view frameName);
  // `path` is relative to the resources.
  Image& newImageRectFromFile(Group& parent, const std::string& path, Size referencePixels);

  // The size that an image of the frame has.
  Size frameSize(std::string_view frameName) const;
  std::string fullName(std::string_view frameName) const;

  // The sprite of a loose picture, which is kept for the run so that it is decoded only once.
  std::shared_ptr<const Sprite> fileSprite(const std::string& path);

 private:
  Size shownSize(const Sprite* frame) const;

  const Global& global_;
  Atlases atlases_;
  std::map<std::string, std::shared_ptr<const Sprite>> files_;
};

}  // namespace qd
