/*
 * Completes a frame name, looks it up in the atlases and adds an image of the size that suits the
 * screen. Loose picture files take another path: their size comes from the caller, and their
 * sprites are cached by path.
 */
#include "ui/image_factory.h"

namespace qd {

Image& ImageFactory::newImageRectFromImageSheet(Group& parent, std::string_view frameName) const {
  const std::string name = fullName(frameName);
  const auto frame = atlases_.findFrame(name);
  if (!frame) global_.engine.log("---------------no image {}-----------------\t{}", name, Atlases::count);
  return parent.add<Image>(frame, shownSize(frame.get()));
}

Image& ImageFactory::newImageRectFromCardSheet(Group& parent, std::string_view frameName) {
  const std::string name = fullName(frameName);
  global_.engine.log("card_img_name\t{}", name);
  const auto frame = atlases_.findCardFrame(name);
  return parent.add<Image>(frame, shownSize(frame.get()));
}

Image& ImageFactory::newImageRectFromFile(Group& parent, const std::string& path, Size referencePixels) {
  return parent.add<Image>(fileSprite(path), referencePixels * (global_.sfX * global_.sfW));
}

Size ImageFactory::frameSize(std::string_view frameName) const {
  return shownSize(atlases_.findFrame(fullName(frameName)).get());
}

std::string ImageFactory::fullName(std::string_view frameName) const {
  return std::string(frameName).append(frameName.ends_with('_') ? global_.PadPhoneSuf : "");
}

std::shared_ptr<const Sprite> ImageFactory::fileSprite(const std::string& path) {
  // A new path gets a null entry here, which stands for "not loaded yet" and is filled at once.
  auto& sprite = files_[path];
  if (!sprite) sprite = std::make_shared<const Sprite>(Sprite{.picture = global_.engine.findPicture(path)});
  return sprite;
}

Size ImageFactory::shownSize(const Sprite* frame) const {
  if (!frame || !frame->region) return {};
  // Dividing by the scale evens out the sheet's resolution: 200 pixels at scale 2 show as large as
  // 100 at scale 1.
  return Size{frame->region->width(), frame->region->height()} * (global_.sfX * global_.sfW / global_.scale);
}

}  // namespace qd
