/*
 * Routes pointer events to nodes and gathers the three layers into one draw list. A touch goes to
 * the node with the focus, or else to those under the point, from the top one outwards, until one
 * takes it; a handler claims the rest by setting the focus. `finger_` tells a touch under way from
 * one cut short, whose remaining events are dropped.
 */
#include "engine/stage.h"

#include <algorithm>

namespace qd {

void Stage::interruptTouch() {
  if (finger_ != Finger::Down) return;
  // Set before the delivery, so that a handler which interrupts again finds nothing to do.
  finger_ = Finger::Interrupted;
  deliverToFocus({.phase = Phase::Cancelled, .position = last_.position, .start = last_.start});
  releaseFocus();
}

void Stage::touch(Phase phase, Point position) {
  if (phase == Phase::Began) {
    interruptTouch();  // there is one pointer, so the end of its last touch was lost
    finger_ = Finger::Down;
  }
  const bool isFirstEvent = phase == Phase::Began || finger_ == Finger::Up;
  const Touch touch{.phase = phase, .position = position, .start = isFirstEvent ? position : last_.start};
  // Read before a release resets the state: the end of an interrupted touch is swallowed, but the
  // next touch gets through.
  const bool wasInterrupted = finger_ == Finger::Interrupted;
  last_ = touch;
  if (touch.isRelease()) finger_ = Finger::Up;
  if (wasInterrupted) return;

  Node* const mover = phase == Phase::Moved ? moveFocus_.get() : nullptr;
  if (mover) {
    mover->handleTouch(touch);
  } else if (!deliverToFocus(touch)) {
    for (const Weak<Node>& receiver : receiversAt(position)) {
      // Looked up only when its turn comes, because an earlier handler may have removed the node.
      if (Node* const node = receiver.get(); node && node->handleTouch(touch)) break;
    }
  }
  // Also drops a focus that was set during a release or a move without a touch, so it cannot leak
  // into the next one.
  if (finger_ != Finger::Down) releaseFocus();
}

void Stage::wheel(Point position, double notches) {
  for (const Weak<Node>& receiver : receiversAt(position)) {
    if (Node* const node = receiver.get(); node && node->handleWheel(notches)) return;
  }
}

void Stage::paint(DrawList& list) const {
  list.size = size_;
  list.background = background;
  list.items.clear();
  sceneLayer.paint({.layer = Layer::Scene}, list.items);
  overlayLayer.paint({.layer = Layer::Overlay}, list.items);
  topLayer.paint({.layer = Layer::Stage}, list.items);
}

bool Stage::deliverToFocus(const Touch& touch) {
  Node* const node = focus_.get();
  if (node) node->handleTouch(touch);
  // Tells whether a node had the focus, not whether it took the touch.
  return node != nullptr;
}

// Each shape under the point, topmost first and followed by its parents; a parent comes only once.
std::vector<Weak<Node>> Stage::receiversAt(Point position) {
  Group& layer = overlayLayer.children().empty() ? sceneLayer : overlayLayer;
  std::vector<Node*> hits;
  layer.collectHits(position, hits);

  std::vector<Weak<Node>> receivers;
  for (Node* node : hits) {
    // Stops at the first node already listed, as its parents are listed too. Siblings A and B in P
    // give A, P, B.
    for (; node != &layer && std::ranges::count(receivers, node, &Weak<Node>::get) == 0; node = node->parent()) {
      receivers.emplace_back(*node);
    }
  }
  return receivers;
}

}  // namespace qd
