/*
 * Picks one of five fixed display set-ups from the model name, the pixel height and the screen's
 * size in inches.
 */
#include "core/config.h"

namespace qd {
namespace {

constexpr DisplayConfig kIPad{.content = {360, 480}, .art2xFrom = 1.5, .art4xFrom = 3};
constexpr DisplayConfig kTallIPhone{.content = {320, 568}, .art2xFrom = 1.5, .art4xFrom = 2.35};
constexpr DisplayConfig kIPhone{.content = {320, 480}, .art2xFrom = 1.5, .art4xFrom = 3};
constexpr DisplayConfig kLargeAndroid{
    .content = {320, 568}, .scaling = Scaling::Adaptive, .art2xFrom = 1.5, .art4xFrom = 3};
constexpr DisplayConfig kSmallAndroid{.content = {320, 568}, .scaling = Scaling::Adaptive, .art2xFrom = 0.5};

constexpr int kShortIPhonePixels = 960;
constexpr double kSmallAndroidInches = 5.5;

}  // namespace

DisplayConfig displayConfigFor(const DeviceInfo& device) {
  // Must come before the "iP" test, which an iPad would pass too.
  if (device.model.starts_with("iPad")) return kIPad;
  // A height of 960 pixels still gets kIPhone; 961 gets kTallIPhone.
  if (device.model.starts_with("iP")) return device.pixelHeight > kShortIPhonePixels ? kTallIPhone : kIPhone;
  // The longer side decides, and exactly 5.5 inches counts as small.
  return std::max(device.widthInches, device.heightInches) > kSmallAndroidInches ? kLargeAndroid : kSmallAndroid;
}

}  // namespace qd
