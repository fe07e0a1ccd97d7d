// Durak's two new-game overlays: first the number of players, then the variant, which takes the stake.
#pragma once

#include "tables/drossiks/pregame_drx.h"

namespace qd::durak {

inline constexpr const char* kSelectGameType = "src.games.durak.pregame_durak_select_game_type";

class Pregame : public StakeOverlay {
 public:
  explicit Pregame(const Toolkit& toolkit);

 private:
  void onStakeChosen() override;
};

class SelectGameType : public PregameDrx {
 public:
  explicit SelectGameType(const Toolkit& toolkit);

  void didShow() override { global.prev_scene = scene::pregame(global.game_type); }

 private:
  Node& addVariant(std::string_view frame, Point place, DurakType type, bool withRebound);
};

}  // namespace qd::durak
