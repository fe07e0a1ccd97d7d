// Cards written as in a card table's shorthand, such as "10h Qs Ad".
#pragma once

#include <ostream>
#include <string_view>

#include "cards/face.h"

namespace qd {

Faces faces(std::string_view shorthand, int aceValue = kAce);
inline Face face(std::string_view shorthand, int aceValue = kAce) { return faces(shorthand, aceValue).at(0); }

// For GoogleTest's messages.
std::ostream& operator<<(std::ostream& stream, Face card);

}  // namespace qd
