/*
 * Looks up a frame's options, which are kept as text, and converts them on demand.
 */
#include "assets/frame.h"

#include <stdexcept>

#include "assets/text_file.h"

namespace qd::assets {

const std::string& Frame::option(const std::string& key) const {
  if (!has(key)) throw std::runtime_error("the option '" + key + "' is missing");
  return options.at(key);
}

std::string Frame::option(const std::string& key, const std::string& fallback) const {
  return has(key) ? option(key) : fallback;
}

double Frame::number(const std::string& key, double fallback) const {
  if (!has(key)) return fallback;
  const auto numbers = split(option(key), ',');
  // From "12,16" the phone edition takes 16 and the others 12; for a single number, front and back
  // are the same.
  return std::stod(edition == Edition::Phone ? numbers.back() : numbers.front());
}

Color Frame::color(const std::string& key, Color fallback) const {
  Color result = has(key) ? rgb(std::stoul(option(key), nullptr, 16)) : fallback;
  // The option `alpha` also applies to the fallback, whose own opacity holds only without it.
  result.alpha = number("alpha", result.alpha);
  return result;
}

}  // namespace qd::assets
