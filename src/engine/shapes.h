// The leaves of the display tree: rectangles, images and texts.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/node.h"
#include "engine/ports.h"

namespace qd {

class Shape : public Node {
 public:
  // The point of the shape that lies at its position, as a fraction of its width and height.
  Point anchor{0.5, 0.5};
  // The fill of a rectangle or text, the tint of an image.
  Color color = kWhite;
  // Lets the shape be touched while it is hidden.
  bool isHitTestable = false;

  Box bounds() const override;
  void collectHits(Point point, std::vector<Node*>& hits) override;

 protected:
  explicit Shape(Size size) : size_(size) {}

  void resize(Size size) { size_ = size; }
  DrawItem item(decltype(DrawItem::content) content, const Placement& placement) const;

 private:
  Size size_;
};

class Rect : public Shape {
 public:
  Rect(Size size, Color fill, double cornerRadius = 0);

  using Shape::resize;

 private:
  void paintSelf(const Placement& placement, std::vector<DrawItem>& items) const override;

  double cornerRadius_;
};

class Image : public Shape {
 public:
  // Without a sprite the image shows nothing.
  Image(std::shared_ptr<const Sprite> sprite, Size size) : Shape(size), sprite_(std::move(sprite)) {}

  using Shape::resize;

 private:
  void paintSelf(const Placement& placement, std::vector<DrawItem>& items) const override;

  std::shared_ptr<const Sprite> sprite_;
};

struct TextStyle {
  Font font;
  Color color = kWhite;
  std::optional<double> wrapWidth;  // the text is then exactly this wide
};

class Text : public Shape {
 public:
  Text(Fonts& fonts, std::string text, TextStyle style);

  const std::string& text() const { return block_->text; }
  void setText(std::string text);
  const Font& font() const { return style_.font; }
  // Drops its last letters, and a blank before them, until the rest and an ellipsis are no wider than `room` at its
  // scale.
  void cutToWidth(double room);

 private:
  void paintSelf(const Placement& placement, std::vector<DrawItem>& items) const override;
  void layOut(std::string text);

  Fonts& fonts_;
  TextStyle style_;
  std::shared_ptr<const TextBlock> block_;
};

}  // namespace qd
