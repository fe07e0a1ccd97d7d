/*
 * Shows the saved balance under a title, with a close button that steps back.
 */
#include "tables/drossiks/no_coins_drx.h"

#include "ui/coin_box.h"

namespace qd {

NoCoinsDrx::NoCoinsDrx(const Toolkit& toolkit) : Overlay(toolkit) {
  addCloseButton([this] {
    stepBack(fade_time);
    // Cleared after the step back, so that stepBack still runs with the scene that coversStake
    // stored.
    global.prev_scene.clear();
  });
  addCentred("nedostatochno_monet_h1_h2_popup_", pick({.pad = -0.28, .phone = -0.33}));
  addBalance();
}

void NoCoinsDrx::addBalance() {
  const Size coin = images.frameSize("coin_pas_");
  // The box follows the coin's frame: a coin of 30 by 20 gives 120 by 22.
  const Size size{4 * coin.width, 1.1 * coin.height};
  auto& balance = view.add<CoinBox>(*this, size, "", pick({.pad = kCoinBoxRadius, .phone = 18}));
  balance.moveTo({board.x, pick({.pad = onBoard(0, 0.36).y, .phone = global.sH - size.height})});
  balance.amount.x = 0;
  balance.setAmount(std::to_string(global.saves.data().coins));
}

}  // namespace qd
