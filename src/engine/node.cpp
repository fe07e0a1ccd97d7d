/*
 * Walks the display tree to place, paint, hit-test and remove nodes. Painting passes a placement
 * down and appends draw items from the bottom up, while hit-testing passes a point down through
 * inverse maps in the opposite order. Removal first ends the life of a whole subtree, then
 * detaches it and hands it up through the parents.
 */
#include "engine/node.h"

#include <algorithm>

namespace qd {

void Node::moveTo(Point place) {
  x = place.x;
  y = place.y;
}

Transform Node::toScreen() const { return parent_ ? parent_->toScreen() * toParent() : toParent(); }

void Node::toFront() {
  if (!isInTree()) return;
  const auto self = parent_->find(*this);
  // Moves the node to the end and keeps the order of the rest: A B C D becomes A C D B for B.
  std::rotate(self, self + 1, parent_->children_.end());
}

void Node::toBack() {
  if (!isInTree()) return;
  const auto self = parent_->find(*this);
  std::rotate(parent_->children_.begin(), self, self + 1);
}

void Node::remove() {
  if (!isInTree()) return;
  Group* const formerParent = parent_;
  // Ending the life first makes a repeated `remove` return early. The parent was saved above
  // because `release` clears `parent_`.
  retire();
  formerParent->discard(formerParent->release(*this));
}

void Node::paint(const Placement& parentPlacement, std::vector<DrawItem>& items) const {
  if (!isVisible) return;
  Placement placement = parentPlacement;
  placement.toScreen = parentPlacement.toScreen * toParent();
  placement.rotation += rotation;
  placement.alpha *= alpha;
  paintSelf(placement, items);
}

bool Node::handleTouch(const Touch& touch) {
  // A copy, because a listener may replace itself.
  const auto listener = onTouch;
  return listener && listener(touch);
}

void Group::adopt(std::unique_ptr<Node> child) {
  child->parent_ = this;
  children_.push_back(std::move(child));
}

void Group::removeChildren() {
  // Counting down by index suits a list that shrinks at its end. It also finishes when this group
  // is already retired and `remove` leaves the children in place.
  for (std::size_t i = children_.size(); i > 0; --i) children_[i - 1]->remove();
}

Box Group::bounds() const {
  std::optional<Box> all;
  for (const auto& child : children_) {
    const Box own = child->bounds();
    // Uniting with it would stretch the result to the child's origin.
    if (own == Box{}) continue;  // an empty group takes no room
    const Box placed = child->toParent()(own);
    all = all ? all->united(placed) : placed;
  }
  return all.value_or(Box{});
}

void Group::collectHits(Point point, std::vector<Node*>& hits) {
  if (!isSeen()) return;
  const Point local = toParent().inverse(point);
  // The last child is painted on top, so it is asked first.
  for (auto child = children_.rbegin(); child != children_.rend(); ++child) (*child)->collectHits(local, hits);
}

void Group::paintSelf(const Placement& placement, std::vector<DrawItem>& items) const {
  for (const auto& child : children_) child->paint(placement, items);
}

void ClipGroup::collectHits(Point point, std::vector<Node*>& hits) {
  if (area_.contains(toParent().inverse(point))) Group::collectHits(point, hits);
}

void ClipGroup::paintSelf(const Placement& placement, std::vector<DrawItem>& items) const {
  Placement inside = placement;
  const Box area = placement.toScreen(area_);
  // Nested clips only narrow: 0 to 100 within 50 to 150 leaves 50 to 100.
  inside.clip = placement.clip ? placement.clip->intersected(area) : area;
  Group::paintSelf(inside, items);
}

// Passes the node up to the topmost group. Without an override there, it is destroyed when this
// call ends.
void Group::discard(std::unique_ptr<Node> node) {
  if (parent()) parent()->discard(std::move(node));
}

// Reaches every descendant, so that hooks and weak pointers to them go dead at once, though the
// objects still exist.
void Group::retire() {
  endLife();
  for (const auto& child : children_) child->retire();
}

std::vector<std::unique_ptr<Node>>::iterator Group::find(const Node& child) {
  return std::ranges::find(children_, &child, &std::unique_ptr<Node>::get);
}

// The child must be in this group, as the result of `find` is used unchecked.
std::unique_ptr<Node> Group::release(Node& child) {
  const auto place = find(child);
  std::unique_ptr<Node> released = std::move(*place);
  children_.erase(place);
  child.parent_ = nullptr;
  return released;
}

}  // namespace qd
