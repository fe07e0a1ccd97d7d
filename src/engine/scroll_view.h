// A window onto taller content, scrolled by dragging or by the wheel, with momentum, a bounce at each end and a bar.
#pragma once

#include <memory>

#include "engine/engine.h"
#include "engine/shapes.h"

namespace qd {

// Its position, and the origin of its content, is its top left corner.
class ScrollView : public Group {
 public:
  ScrollView(Engine& engine, Size size, std::shared_ptr<const Sprite> barSprite);

  Group& content = add();
  // How far below the view's top the bar's track begins, so that it keeps clear of what stands over that corner.
  double barTop = 0;

  Box bounds() const override { return {0, 0, size_.width, size_.height}; }
  void collectHits(Point point, std::vector<Node*>& hits) override;
  bool handleTouch(const Touch& touch) override;
  bool handleWheel(double notches) override;

 private:
  void paintSelf(const Placement& placement, std::vector<DrawItem>& items) const override;
  void paintBar(const Placement& placement, std::vector<DrawItem>& items) const;

  // How far the content can move up.
  double range() const { return std::max(0.0, content.bounds().bottom - size_.height); }
  double clamped(double contentY) const { return std::clamp(contentY, -range(), 0.0); }

  void drag(double fingerY);
  void letGo();
  void glideTo(double contentY, Duration time);

  Engine& engine_;
  Size size_;
  std::shared_ptr<const Sprite> barSprite_;
  double fingerY_ = 0;
  double sampleY_ = 0;
  Duration sampleTime_{};
  double velocity_ = 0;  // units per millisecond
  double wheelGoal_ = 0;
};

}  // namespace qd
