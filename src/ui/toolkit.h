// The short words in which screens and their parts are written: make this, place it, move it, then do that.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/global.h"
#include "core/loadfonts.h"
#include "engine/shapes.h"
#include "ui/button_factory.h"
#include "ui/image_factory.h"
#include "ui/palette.h"

namespace qd {

// A light handle on the app's state and art. Screens derive from it; their parts copy it.
class Toolkit {
 public:
  Toolkit(Global& appGlobal, ImageFactory& appImages) : global(appGlobal), images(appImages) {}

  Global& global;
  ImageFactory& images;

  Engine& engine() const { return global.engine; }

  template <typename T = double>
  T pick(const PerLayout<T>& value) const {
    return global.pick(value);
  }

  Image& addImage(Group& parent, std::string_view frame, Point place = {}) const;
  // Against the screen's edges: `side` runs from {0, 0}, the top left corner, to {1, 1}, the bottom right one.
  Image& addFlush(Group& parent, std::string_view frame, Point side) const;
  // A loose picture from the folder that both languages share, in the middle of the screen.
  Image& addPicture(Group& parent, std::string_view file, Size referencePixels) const;
  SheetButton& addSheetButton(Group& parent, std::string_view frame, Point place = {}) const;
  Rect& addRect(Group& parent, Box box, Color fill, double cornerRadius = 0) const;
  Text& addText(Group& parent, std::string text, TextStyle style, Point place = {}) const;

  void play(Sound sound) const { global.sounds.play(sound); }
  void animate(Node& node, Transition transition) const { engine().timeline.animate(node, std::move(transition)); }
  void stopAnimations(const Node& node) const { engine().timeline.cancel(node); }
  Duration now() const { return engine().timeline.now(); }
};

// The usual styles: cream, in the plain and in the decorative font.
inline TextStyle plainText(double size, Color color = kCream) { return {.font = {Philosopher, size}, .color = color}; }
inline TextStyle fancyText(double size, Color color = kCream) { return {.font = {Sladkoeshka, size}, .color = color}; }
// How far the slanted letters of that font lean out past the right end of their box, for each unit of their size.
inline constexpr double kFancySlant = 0.1;

}  // namespace qd
