// What the screens know of the device: its scale factors, and whether it gets the tablet or the phone layout.
#pragma once

#include <string>
#include <string_view>

#include "engine/engine.h"

namespace qd {

struct DeviceProfile {
  explicit DeviceProfile(const Engine& engine);

  std::string imgSuff;  // the art's resolution: "", "@2x" or "@4x"
  double scale;         // pixels of that art per reference pixel
  double sfX;           // content units per device pixel, across and down alike
  double sfW;           // device pixels per reference pixel; the art is drawn for a short side of 768
  double sW;            // the size of the content area
  double sH;
  double centerX;
  double centerY;
  bool oniOS;
  bool onAndroid;
  bool oniPhone6Plus;
  bool looksLikeTablet = false;
  bool showButton_change_template = false;  // the device is of a size that suits either layout
};

// A value that differs between the layouts.
template <typename T = double>
struct PerLayout {
  T pad;
  T phone;
};

struct Layout {
  bool onTablet;
  std::string_view PadPhoneSuf;  // the last word of most frame names

  // Font sizes.
  double px100;
  double px80;
  double px70;
  double px65;
  double px62;
  double px60;
  double px58;
  double px40;

  // How far the turn bullet stands from the name on a seat's plate.
  double pnameb;
  double name_offset;

  template <typename T = double>
  constexpr T pick(const PerLayout<T>& value) const {
    return onTablet ? value.pad : value.phone;
  }
};

inline constexpr Layout kPadLayout{true, "pad", 25, 20, 17.5, 16.25, 15.5, 12, 11, 10, 6, 0};
inline constexpr Layout kPhoneLayout{false, "phone", 28, 25, 22.5, 20, 19.5, 16.25, 15, 12.5, 9, 4};

}  // namespace qd
