/*
 * Limits fontconfig to the font files of two fixed system folders, and copies two of those files
 * under other names. The limit applies to whatever reads fontconfig's current configuration
 * afterwards, so it has to be set before text is laid out.
 */
#include "assets/fonts.h"

#include <fontconfig/fontconfig.h>

#include <set>

#include "engine/handle.h"

namespace qd::assets {
namespace {

const std::filesystem::path kLibertineFolder = "/usr/share/fonts/opentype/linux-libertine";
const std::filesystem::path kParatypeFolder = "/usr/share/fonts/truetype/paratype";

}  // namespace

void usePackagedFontsOnly() {
  // A newly created configuration knows no fonts, so only the files added below can be found.
  const Handle<FcConfig, FcConfigDestroy> config(FcConfigCreate());
  // File by file, in a fixed order: adding a whole folder would want a cache to write to.
  std::set<std::filesystem::path> files;
  for (const auto& folder : {kParatypeFolder, kLibertineFolder}) {
    // Directory order is unspecified; the set sorts the paths. A missing folder throws.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) files.insert(entry.path());
  }
  for (const auto& file : files) FcConfigAppFontAddFile(config.get(), reinterpret_cast<const FcChar8*>(file.c_str()));
  FcConfigSetCurrent(config.get());
}

void copyAppFonts(const std::filesystem::path& folder) {
  constexpr auto kOverwrite = std::filesystem::copy_options::overwrite_existing;
  // An existing folder is accepted and old copies are replaced, so this can be repeated.
  std::filesystem::create_directories(folder);
  std::filesystem::copy_file(kLibertineFolder / "LinBiolinum_R.otf", folder / "Philosopher.otf", kOverwrite);
  std::filesystem::copy_file(kParatypeFolder / "PTF76F.ttf", folder / "Sladkoeshka.ttf", kOverwrite);
}

}  // namespace qd::assets
