// The three services that promote the app and its makers. They last for the run, and start in this order.
#pragma once

#include "promo/extbanners.h"
#include "promo/notifications_manager.h"
#include "promo/our_games_loader.h"

namespace qd {

struct Promotion {
  explicit Promotion(Global& global) : banners(global), loader(global), notif_mgr(global) {}

  Banners banners;
  OurGamesLoader loader;
  NotificationsManager notif_mgr;
};

}  // namespace qd
