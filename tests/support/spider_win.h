// A prepared deal of four-suit Spider and the touches that win it, for whatever needs the longest win cascade.
#pragma once

#include "support/journey.h"

namespace qd {

// From the main menu. Returns at the winning drop; throws std::runtime_error if that does not win.
void winSpider(Harness& harness);

}  // namespace qd
