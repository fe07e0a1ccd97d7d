// Colours, with every channel from 0 to 1 and straight alpha.
#pragma once

namespace qd {

struct Color {
  double red = 1;
  double green = 1;
  double blue = 1;
  double alpha = 1;

  static constexpr Color fromBytes(int red, int green, int blue) { return {red / 255.0, green / 255.0, blue / 255.0}; }

  constexpr Color withAlpha(double newAlpha) const { return {red, green, blue, newAlpha}; }

  friend constexpr bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kWhite{1, 1, 1};

}  // namespace qd
