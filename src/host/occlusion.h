// Leaves out of a frame what could not be seen anyway. Without a GPU, filling pixels is nearly all that a frame costs.
#pragma once

#include <vector>

#include "engine/draw_list.h"

namespace qd {

// Bottom first: the items less those under an opaque backdrop, and those deep in a stack such as a pile of cards.
std::vector<const DrawItem*> exposedItems(const DrawList& list);

}  // namespace qd
