#include "app/scene_table.h"

#include <map>
#include <stdexcept>

#include "app/logo.h"

namespace qd {
namespace {

template <typename T>
std::unique_ptr<Scene> make(const Toolkit& toolkit) {
  return std::make_unique<T>(toolkit);
}

}  // namespace

std::unique_ptr<Scene> makeScene(const std::string& name, const Toolkit& toolkit) {
  static const std::map<std::string, std::unique_ptr<Scene> (*)(const Toolkit&)> kScenes{
      {scene::kLogo, make<Logo>}, {scene::kMainMenu, make<Screen>},

      // Promotion.

      // The overlays of the solitaires.

      // The overlays of the Drossiks games.

      // The solitaires.

      // Durak.

      // Bura.

      // Ochko.

      // Hearts.

      // Well.

      // Nine.
  };
  const auto found = kScenes.find(name);
  if (found == kScenes.end()) throw std::logic_error("no scene is named " + name);
  return found->second(toolkit);
}

}  // namespace qd
