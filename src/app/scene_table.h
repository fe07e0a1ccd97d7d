// The one place that knows every screen: the table from scene name to scene.
#pragma once

#include <memory>
#include <string>

#include "app/services.h"
#include "engine/scenes.h"
#include "ui/toolkit.h"

namespace qd {

// Throws std::logic_error for a name that is not in the table.
std::unique_ptr<Scene> makeScene(const std::string& name, const Toolkit& toolkit, Services& services);

}  // namespace qd
