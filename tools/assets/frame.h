// One picture to paint: a row of a frame list, in one edition and one language.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "assets/geometry.h"

namespace qd::assets {

enum class Language { Russian, English };
enum class Edition { Pad, Both, Phone };

// The words of a frame and the room that it has for them.
struct Caption {
  std::string words;
  Size size;
};

struct Frame {
  std::string name;
  Edition edition = Edition::Both;
  Size size;
  std::string painter;
  std::map<std::string, std::string> options;
  std::string words;
  // The captions of all frames with the same `group` option: they share one type size.
  std::vector<Caption> group;
  // Frames of one section are shown together, so they are packed together.
  int section = 0;

  // The phone edition draws lines and lettering this much larger than the pad edition.
  double zoom() const { return edition == Edition::Phone ? 1.4 : 1; }
  Rect bounds() const { return Rect::of(size); }
  bool has(const std::string& key) const { return options.contains(key); }
  // Throws when the row does not give the option.
  const std::string& option(const std::string& key) const;
  std::string option(const std::string& key, const std::string& fallback) const;
  // An option written as one number, or as two: "pad,phone".
  double number(const std::string& key, double fallback) const;
  // An option that names one of `choices`.
  template <class T>
  T choice(const std::string& key, const std::string& fallback, const std::map<std::string, T>& choices) const {
    const auto found = choices.find(option(key, fallback));
    if (found == choices.end()) throw std::runtime_error("there is no " + key + " '" + option(key, fallback) + "'");
    return found->second;
  }
  // An option written as rrggbb, with the opacity of the option `alpha`.
  Color color(const std::string& key, Color fallback) const;
};

}  // namespace qd::assets
