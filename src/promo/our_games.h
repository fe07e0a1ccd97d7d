// The makers' other games, as a row of icons that can be dragged sideways. Each opens its game's store page.
#pragma once

#include <optional>

#include "promo/promotion.h"
#include "ui/overlay_frame.h"

namespace qd {

class OurGames : public Overlay {
 public:
  // The list must have arrived.
  OurGames(const Toolkit& toolkit, Promotion& promotion);

 private:
  void addItem(OurGamesLoader& loader, const PromotedGame& game, std::size_t index);
  void addName(Group& item, const std::string& name);
  void dragRowFrom(Node& node);

  // Where the items can be seen: within the board's frame on the tablets, and on the whole screen on the phones.
  Box window() const;
  double itemStep() const { return pick({.pad = 0.3 * board.width(), .phone = 130}); }
  double itemX(std::size_t index) const;
  double reachOfRow(std::size_t count) const;

  Group& row_ = view.add<ClipGroup>(window()).add();
  double reach_;  // how far the row can move to the left
  double lastX_ = 0;
};

}  // namespace qd
