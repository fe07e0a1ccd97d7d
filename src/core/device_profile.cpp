/*
 * Turns what the engine reports of the device into the scale factors and layout hints that the
 * screens read. The constructor's initialisers derive the scales and the centre, and its body then
 * sorts the device by model, by pixel height or, on Android, by a diagonal worked out from pixels
 * and dpi. The result is logged as well as stored.
 */
#include "core/device_profile.h"

namespace qd {
namespace {

constexpr double kReferenceWidth = 768;

// Diagonals of Android screens, in inches.
constexpr double kTabletFrom = 4.6;
constexpr double kEitherLayoutFrom = 4.3;
constexpr double kEitherLayoutTo = 7.1;

// An empty suffix gives 0.5, "@2x" gives 1, and any other suffix 2.
double scaleOf(std::string_view artSuffix) {
  if (artSuffix.empty()) return 0.5;
  return artSuffix == "@2x" ? 1 : 2;
}

bool isAppleOfHeight(const DeviceInfo& device, int pixelHeight) {
  return device.model.starts_with("iP") && device.pixelHeight == pixelHeight;
}

// Gives 0 off Android or without a positive dpi, which fails both lower bounds in the constructor.
// At 400 dpi, 1080 x 1920 pixels are 2.70 x 4.80 inches, a diagonal of 5.51: a tablet, yet of a
// size for either layout.
double androidDiagonal(const Engine& engine) {
  const DeviceInfo& device = engine.ports.device;
  if (device.platform != Platform::Android || device.approximateDpi <= 0) return 0;
  const double width = device.pixelWidth / device.approximateDpi;
  const double height = device.pixelHeight / device.approximateDpi;
  const double diagonal = std::hypot(width, height);
  engine.log("[Global]:{:.0f} dpi, {:.2f} x {:.2f} inches, diagonal {:.2f}; reported as {:.2f} x {:.2f}",
             device.approximateDpi, width, height, diagonal, device.widthInches, device.heightInches);
  return diagonal;
}

}  // namespace

// Members are initialised in the order of their declaration, so imgSuff must stay declared before
// scale, and sW and sH before the centre.
DeviceProfile::DeviceProfile(const Engine& engine)
    : imgSuff(engine.display.artSuffix),
      scale(scaleOf(imgSuff)),
      sfX(engine.display.unitsPerPixel),
      sfW(engine.ports.device.pixelWidth / kReferenceWidth),
      sW(engine.display.size.width),
      sH(engine.display.size.height),
      centerX(sW / 2),
      centerY(sH / 2),
      oniOS(engine.ports.device.platform == Platform::IOS),
      onAndroid(engine.ports.device.platform == Platform::Android),
      oniPhone6Plus(isAppleOfHeight(engine.ports.device, 1920)) {
  const DeviceInfo& device = engine.ports.device;
  const double diagonal = androidDiagonal(engine);
  const bool oniPad = device.model.starts_with("iPad");
  const bool oniPhone6 = isAppleOfHeight(device, 1334);
  const bool undefinedDevice = imgSuff.empty();
  looksLikeTablet = oniPad || oniPhone6Plus || diagonal > kTabletFrom || undefinedDevice;
  showButton_change_template =
      oniPhone6 || oniPhone6Plus || (diagonal > kEitherLayoutFrom && diagonal < kEitherLayoutTo);

  engine.log("[Global]:onTablet\t{}", looksLikeTablet);
  engine.log("[Global]:imgSuff\t{}", imgSuff);
  engine.log("[Global]:sfW\t{}", sfW);
  engine.log("[Global]:content {:g} x {:g}, pixels {} x {}", sW, sH, device.pixelWidth, device.pixelHeight);
}

}  // namespace qd
