// The colours of texts and of the shapes that are drawn without art.
#pragma once

#include "engine/color.h"

namespace qd {

inline constexpr Color kCream = Color::fromBytes(254, 234, 193);
inline constexpr Color kBodyText = Color::fromBytes(253, 217, 149);
inline constexpr Color kGold = Color::fromBytes(255, 181, 5);
inline constexpr Color kWarningRed = Color::fromBytes(255, 65, 29);
inline constexpr Color kNightPurple = Color::fromBytes(28, 19, 48);

inline constexpr Color kBoxShade = kBlack.withAlpha(0.4);  // behind a balance
inline constexpr Color kRowShade = kBlack.withAlpha(0.3);  // behind a row of a table

inline constexpr double kNoticeAlpha = 0.6;

}  // namespace qd
