#include "core/loadfonts.h"

namespace qd {
namespace {

// How much of a line's height the letters take. Names and scores need air on their plates and badges.
constexpr double kPlainFill = 0.94;
constexpr double kFancyFill = 0.8;

}  // namespace

void loadFonts(const Ports& ports) {
  ports.fonts.add(Philosopher, ports.folders.resources / "fonts/Philosopher.otf", kPlainFill);
  ports.fonts.add(Sladkoeshka, ports.folders.resources / "fonts/Sladkoeshka.ttf", kFancyFill);
  for (const std::string& name : ports.fonts.names()) {
    if (name.find("ilosoph") != std::string::npos) ports.log.write("Font Name = " + name);
  }
}

}  // namespace qd
