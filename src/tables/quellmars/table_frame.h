// The solitaires' baize and the border around it.
#pragma once

#include "ui/toolkit.h"

namespace qd {

void createQuellmarsBg(const Toolkit& toolkit, Group& parent);

}  // namespace qd
