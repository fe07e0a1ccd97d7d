// The root of the display tree: its three layers, and the way of a touch to the node that takes it.
#pragma once

#include <memory>
#include <vector>

#include "engine/node.h"

namespace qd {

class Stage : private Group {
 public:
  explicit Stage(Size size) : size_(size) {}

  Color background = kBlack;

  Group& sceneLayer = add();
  Group& overlayLayer = add();  // modal: while it holds anything, nothing else can be touched
  Group& topLayer = add();      // outside every scene, and never touched

  // Sends the rest of the touch under way to this node alone.
  void setFocus(Node& node) { focus_ = Weak(node); }
  // Sends only the moves of the touch under way to this node: its end goes to whatever lies under the finger.
  void setMoveFocus(Node& node) { moveFocus_ = Weak(node); }
  void releaseFocus() { focus_ = moveFocus_ = {}; }
  bool hasFocus(const Node& node) const { return focus_.get() == &node; }

  // Cuts the touch under way short: the node with the focus gets "cancelled", and no one gets the rest.
  void interruptTouch();

  void touch(Phase phase, Point position);
  void wheel(Point position, double notches);

  // Replaces the list's content, keeping its memory.
  void paint(DrawList& list) const;

  // Destroys the nodes that were removed during the event just ended.
  void sweep() { removed_.clear(); }

 private:
  enum class Finger { Up, Down, Interrupted };

  void discard(std::unique_ptr<Node> node) override { removed_.push_back(std::move(node)); }
  bool deliverToFocus(const Touch& touch);
  std::vector<Weak<Node>> receiversAt(Point position);

  Size size_;
  Finger finger_ = Finger::Up;
  Touch last_;
  Weak<Node> focus_;
  Weak<Node> moveFocus_;
  std::vector<std::unique_ptr<Node>> removed_;
};

}  // namespace qd
