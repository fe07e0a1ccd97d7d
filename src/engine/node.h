// The display tree: a node is anything placed on the screen, and a group is a node that owns other nodes.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/draw_list.h"
#include "engine/geometry.h"
#include "engine/lifetime.h"

namespace qd {

class Group;

enum class Phase { Began, Moved, Ended, Cancelled };

struct Touch {
  Phase phase = Phase::Began;
  Point position;  // on the screen
  Point start;     // where the finger came down

  bool isRelease() const { return phase == Phase::Ended || phase == Phase::Cancelled; }
};

// What a node inherits from its parents when it is drawn.
struct Placement {
  Transform toScreen;
  double rotation = 0;
  double alpha = 1;
  std::optional<Box> clip;
  Layer layer = Layer::Scene;
};

class Node : public Owner {
 public:
  virtual ~Node() = default;

  double x = 0;
  double y = 0;
  double rotation = 0;  // degrees, clockwise
  double xScale = 1;
  double yScale = 1;
  double alpha = 1;
  bool isVisible = true;

  // Answers whether it consumed the touch.
  std::function<bool(const Touch&)> onTouch;

  Point position() const { return {x, y}; }
  void moveTo(Point place);
  void setScale(double scale) { xScale = yScale = scale; }
  // Scales the node down as far as it takes to be no wider than `room`.
  void shrinkToWidth(double room) { setScale(room / std::max(room, width())); }

  // The extent in the node's own space, before its scale and rotation.
  virtual Box bounds() const = 0;
  double width() const { return bounds().width(); }
  double height() const { return bounds().height(); }
  Size size() const { return {width(), height()}; }

  Transform toParent() const { return Transform::of(position(), rotation, xScale, yScale); }
  Transform toScreen() const;

  Group* parent() const { return parent_; }
  void toFront();
  void toBack();

  // Takes the node off the screen for good. It is destroyed after the event under way.
  void remove();

  // For the stage. `point` is in the parent's space; hits are appended topmost first.
  void paint(const Placement& parentPlacement, std::vector<DrawItem>& items) const;
  virtual void collectHits(Point point, std::vector<Node*>& hits) = 0;
  virtual bool handleTouch(const Touch& touch);
  virtual bool handleWheel(double /*notches*/) { return false; }

 protected:
  bool isSeen() const { return isVisible && alpha > 0; }
  virtual void paintSelf(const Placement& placement, std::vector<DrawItem>& items) const = 0;

 private:
  friend class Group;
  virtual void retire() { endLife(); }
  // Not so once it, or a group around it, is removed: it then stays where it is until it is destroyed.
  bool isInTree() const { return parent_ && life(); }

  Group* parent_ = nullptr;
};

class Group : public Node {
 public:
  // Makes a child, on top of the others.
  template <typename T = Group, typename... Args>
  T& add(Args&&... args) {
    auto child = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *child;
    adopt(std::move(child));
    return added;
  }
  void adopt(std::unique_ptr<Node> child);

  void removeChildren();

  // Bottom first.
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }

  // Bounds all children, hidden ones included.
  Box bounds() const override;
  void collectHits(Point point, std::vector<Node*>& hits) override;

 protected:
  void paintSelf(const Placement& placement, std::vector<DrawItem>& items) const override;

  // Receives a removed descendant. Only the stage has to keep it for a while.
  virtual void discard(std::unique_ptr<Node> node);

 private:
  friend class Node;
  void retire() override;
  std::vector<std::unique_ptr<Node>>::iterator find(const Node& child);
  std::unique_ptr<Node> release(Node& child);

  std::vector<std::unique_ptr<Node>> children_;
};

// A group whose children are seen, and can be touched, only within an area of its own space.
class ClipGroup : public Group {
 public:
  explicit ClipGroup(Box area) : area_(area) {}

  void collectHits(Point point, std::vector<Node*>& hits) override;

 protected:
  void paintSelf(const Placement& placement, std::vector<DrawItem>& items) const override;

 private:
  Box area_;
};

}  // namespace qd
