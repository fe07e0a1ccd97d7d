// The tavern table's planks and the rope around them.
#pragma once

#include "ui/toolkit.h"

namespace qd {

void createDrossiksBg(const Toolkit& toolkit, Group& parent);

}  // namespace qd
