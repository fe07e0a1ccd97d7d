/*
 * Builds a white backdrop and a curtain of two stacked pictures, then lets the curtain fall into
 * view.
 */
#include "app/logo.h"

namespace qd {

Logo::Logo(const Toolkit& toolkit) : Screen(toolkit) {
  addRect(view, Box::around(global.centre(), {global.sW, 3 * global.sH}), kWhite);

  constexpr Size kRainbow{378, 721};
  Group& curtain = view.add();
  Image& rainbow = addPicture(curtain, "rainbow.jpg", kRainbow);
  rainbow.anchor.y = 1;
  rainbow.y = 0.9 * global.sH;
  Image& stripes = addPicture(curtain, "rainbow_mini.jpg", {kRainbow.width, 2 * rainbow.height()});
  stripes.anchor.y = 1;
  stripes.y = rainbow.y - rainbow.height();

  // With sH at 480, the rainbow's lower edge starts at 432 - 480 = -48, just above the screen.
  curtain.y = -global.sH;
  animate(curtain, {.y = 0, .time = 600ms});
}

}  // namespace qd
