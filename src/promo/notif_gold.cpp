/*
 * Builds the overlay that announces the gift; both of its buttons only close it, and it leaves the
 * balance alone.
 */
#include "promo/notif_gold.h"

#include "promo/notifications_manager.h"
#include "ui/coin_box.h"

namespace qd {

NotifGold::NotifGold(const Toolkit& toolkit) : Overlay(toolkit) {
  addCloseButton([this] { close(fade_time); });
  addTitle("zana4ka_h1_popup_");
  addCentred("snovavigre_h2_popup_", pick({.pad = -0.3, .phone = -0.27}));

  const Size menuBox = menuCoinBoxSize(*this);
  // Shows the fixed text "+250", in a narrower box than the menu's.
  view.add<CoinBox>(*this, Size{0.76 * menuBox.width, menuBox.height}, fmt::format("+{}", kGiftCoins))
      .moveTo(global.centre());

  addButton("prodoljit_popup_", onBoard(0, 0.3), [this] { close(fade_time); });
}

}  // namespace qd
