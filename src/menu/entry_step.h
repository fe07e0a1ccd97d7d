// What follows each time the main menu has come up. It is one thing only, so that the user is never asked twice: the
// rate dialog, or peace after a notification, or the featured game, or a count towards the next banner.
#pragma once

#include "promo/promotion.h"

namespace qd {

void runEntryStep(Global& global, Promotion& promotion, Group& menuView);

}  // namespace qd
