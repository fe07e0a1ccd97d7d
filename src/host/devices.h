// The phones and tablets that the desktop can stand in for, and what the machine itself adds to them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ports.h"

namespace qd {

inline constexpr const char* kAppName = "Quellmars And Drossiks";
inline constexpr const char* kDefaultDevice = "tablet";

std::vector<std::string> deviceNames();

// The locale may be a whole one, such as "ru_RU.UTF-8". Throws std::runtime_error for an unknown name.
DeviceInfo describeDevice(std::string_view name, std::string_view locale, const std::string& id);

std::string systemLocale();

// The same at every start, and of no use for recognising this machine outside the app.
std::string machineId();

}  // namespace qd
