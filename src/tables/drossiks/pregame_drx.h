// The way into a coin game: choosing a stake, paying it, and going on to the table.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "ui/overlay_frame.h"

namespace qd {

// An overlay that can take the stake in `global.game_cost`.
class PregameDrx : public Overlay {
 protected:
  explicit PregameDrx(const Toolkit& toolkit);

  bool asksForName = true;  // while the user has not chosen one

  // If the balance is short, says so in an overlay that comes back to the game's first new-game overlay.
  bool coversStake();
  void payAndPlay();
};

// One choice of a stake table. Its keys are those of the game's entry in the stakes file.
struct StakeRow {
  std::string button;
  std::string costKey;
  std::string winKey;
  std::function<void()> choose;  // sets the game's own options
  std::string costNote;          // small print after the amounts
  std::string winNote;
};

// The usual new-game overlay: a table of stakes and prizes, the balance, and the rules and close buttons.
class StakeOverlay : public PregameDrx {
 protected:
  StakeOverlay(const Toolkit& toolkit, std::string_view title);

  // Each row's band is `bandLength` buttons long. A row whose amounts are missing shows none, and does nothing.
  void addStakeRows(const std::vector<StakeRow>& rows, PerLayout<> bandLength = {.pad = 2.5, .phone = 3});
  // The rows of a game for two, three or four.
  std::vector<StakeRow> playerCountRows() const;
  // So many row heights below the middle of the last row.
  void addFootnote(std::initializer_list<std::string> lines, double drop = 0.8);

  // A row has been chosen, and the stake and the prize are set.
  virtual void onStakeChosen() { payAndPlay(); }

 private:
  // The small print after an amount, and how wide it may be.
  struct Note {
    Text* text;
    double room;
  };

  // A coin, the amount after it, and the note after that, which must end before `end`.
  void addAmount(Point left, double end, std::optional<Coins> amount, const std::string& note,
                 std::vector<Note>& notes);
  void addBalance(Point left);

  const Rect* lastBand_ = nullptr;
};

}  // namespace qd
