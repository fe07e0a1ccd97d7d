// One picture to paint: a row of a frame list, in one edition and one language.
#pragma once

#include <map>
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

  Rect bounds() const { return Rect::of(size); }
  bool has(const std::string& key) const { return options.contains(key); }
  // Throws when the row does not give the option.
  const std::string& option(const std::string& key) const;
  std::string option(const std::string& key, const std::string& fallback) const;
  double number(const std::string& key, double fallback) const;
  // An option written as rrggbb, with the opacity of the option `alpha`.
  Color color(const std::string& key, Color fallback) const;
};

}  // namespace qd::assets
