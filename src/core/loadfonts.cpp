#include "core/loadfonts.h"

namespace qd {

void loadFonts(const Ports& ports) {
  ports.fonts.add(Philosopher, ports.folders.resources / "fonts/Philosopher.otf");
  ports.fonts.add(Sladkoeshka, ports.folders.resources / "fonts/Sladkoeshka.ttf");
  for (const std::string& name : ports.fonts.names()) {
    if (name.find("ilosoph") != std::string::npos) ports.log.write("Font Name = " + name);
  }
}

}  // namespace qd
