// The hub: the solitaires down the left edge, the Drossiks games down the right, and the balance between them.
#pragma once

#include <span>

#include "core/game_types.h"
#include "menu/free_coins_tick.h"
#include "promo/promotion.h"
#include "ui/screen.h"

namespace qd {

class MainMenu : public Screen {
 public:
  MainMenu(const Toolkit& toolkit, Promotion& promotion, FreeCoinsTick& tick);

  void willShow() override { engine().stage.background = kBlack; }
  void didShow() override;

 private:
  enum class Section { Quellmars, Drossiks };

  void addScenery();
  void addBottomBar(FreeCoinsTick& tick);
  void addColumn(Section section, std::span<const GameEntry> games);
  void choose(Section section, const GameEntry& game);

  Promotion& promotion_;
};

}  // namespace qd
