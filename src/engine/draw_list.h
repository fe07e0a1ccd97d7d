// One frame as plain values: what the display tree hands to a renderer. Equal lists look the same.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/color.h"
#include "engine/geometry.h"

namespace qd {

// What a host has decoded of a picture already, away from the event thread, for a renderer to take in place of the
// file.
class DecodedPicture {
 public:
  DecodedPicture() = default;
  DecodedPicture(const DecodedPicture&) = delete;
  DecodedPicture& operator=(const DecodedPicture&) = delete;
  virtual ~DecodedPicture() = default;
};

// A picture file. A renderer decodes it when it is first drawn, unless it comes decoded, and may forget it once nothing
// refers to it.
struct Picture {
  std::string name;  // as the app asked for it, without the art suffix
  std::filesystem::path file;
  std::shared_ptr<const DecodedPicture> decoded;
};

// A whole picture, or one named frame of a sprite sheet.
struct Sprite {
  std::shared_ptr<const Picture> picture;
  std::optional<Box> region;  // in the picture's pixels
  std::string frame;
};

struct Font {
  std::string name;
  double size = 0;  // in content units
};

// A text broken into left-aligned lines of equal height, which together fill `size`.
struct TextBlock {
  std::string text;
  Font font;
  std::vector<std::string> lines;
  Size size;
};

struct Fill {
  double cornerRadius = 0;

  friend bool operator==(Fill, Fill) = default;
};

enum class Layer { Scene, Overlay, Stage };

struct DrawItem {
  std::variant<Fill, std::shared_ptr<const Sprite>, std::shared_ptr<const TextBlock>> content;
  Box box;                  // what the content is stretched over
  Transform toScreen;       // from the box's space to content units
  double rotation = 0;      // in degrees, the parents' included; already part of `toScreen`
  Color color;              // multiplies the content
  double alpha = 1;         // the parents' included; multiplies `color`
  std::optional<Box> clip;  // in content units
  Layer layer = Layer::Scene;

  friend bool operator==(const DrawItem&, const DrawItem&) = default;
};

struct DrawList {
  Size size;  // of the content area
  Color background = kBlack;
  std::vector<DrawItem> items;  // bottom first

  friend bool operator==(const DrawList&, const DrawList&) = default;
};

}  // namespace qd
