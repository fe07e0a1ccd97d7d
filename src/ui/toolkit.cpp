/*
 * Makes a node in the given parent group, moves it to its place and returns a reference, so that
 * the caller can go on adjusting it. The small template at the top does the moving for the other
 * helpers, whatever the node's type.
 */
#include "ui/toolkit.h"

namespace qd {
namespace {

template <typename T>
T& placed(T& node, Point place) {
  node.moveTo(place);
  return node;
}

}  // namespace

Image& Toolkit::addImage(Group& parent, std::string_view frame, Point place) const {
  return placed(images.newImageRectFromImageSheet(parent, frame), place);
}

Image& Toolkit::addFlush(Group& parent, std::string_view frame, Point side) const {
  // Made at the origin first, because its place depends on its size: on a screen 480 wide, an
  // image 100 wide has its centre between 50 and 430.
  Image& image = addImage(parent, frame);
  return placed(image, {std::lerp(image.width() / 2, global.sW - image.width() / 2, side.x),
                        std::lerp(image.height() / 2, global.sH - image.height() / 2, side.y)});
}

Image& Toolkit::addPicture(Group& parent, std::string_view file, Size referencePixels) const {
  return placed(images.newImageRectFromFile(parent, std::string("textures/").append(file), referencePixels),
                global.centre());
}

SheetButton& Toolkit::addSheetButton(Group& parent, std::string_view frame, Point place) const {
  return placed(parent.add<SheetButton>(images, frame), place);
}

Rect& Toolkit::addRect(Group& parent, Box box, Color fill, double cornerRadius) const {
  return placed(parent.add<Rect>(Size{box.width(), box.height()}, fill, cornerRadius), box.centre());
}

Text& Toolkit::addText(Group& parent, std::string text, TextStyle style, Point place) const {
  return placed(parent.add<Text>(engine().ports.fonts, std::move(text), std::move(style)), place);
}

}  // namespace qd
