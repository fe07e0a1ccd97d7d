/*
 * Gives popups their board, their shared buttons and the way from one overlay to the next. Places
 * are mostly fractions of the board measured from its centre, which onBoard turns into screen
 * points; on phones some buttons are then moved to the screen's edges. Buttons made here go
 * through makeButton, which adds the click sound. Navigation rests on global.prev_scene, written
 * by openAndComeBack and read by stepBack.
 */
#include "ui/overlay_frame.h"

namespace qd {

Overlay::Overlay(const Toolkit& toolkit, double boardGrowth) : Screen(toolkit), board(addBoard(boardGrowth)) {}

// Runs while `board` is being initialised, so it must not call onBoard or anything else that reads
// the board.
Image& Overlay::addBoard(double growth) {
  addRect(view, Box::around(global.centre(), Size{global.sW, global.sH} * 1.1), kBlack);
  const Size size = pick<Size>({.pad = {775, 654}, .phone = kFullScreenPicture});
  return addPicture(view, global.onTablet ? "bg_popup_pad.png" : "bg_popup_phone.jpg",
                    {size.width + growth, size.height + growth});
}

double Overlay::boardScale() const {
  constexpr PerLayout<> kDrawnForHeight{.pad = 360, .phone = 320};  // the short side of an iPad, and of an iPhone
  return global.sH / pick(kDrawnForHeight);
}

// On a board of 1000 by 800, (0.44, -0.42) lies 440 right of the centre and 336 above it.
Point Overlay::onBoard(double across, double down) const {
  return board.position() + Point{across * board.width(), down * board.height()};
}

Image& Overlay::addCentred(std::string_view frame, double down) { return addImage(view, frame, onBoard(0, down)); }

void Overlay::addSmallPrint(std::initializer_list<std::string> lines, double fontSize, double y,
                            std::optional<double> lineStep) {
  for (const std::string& line : lines) {
    Text& text = addText(view, line, plainText(fontSize), {global.centerX, y});
    text.shrinkToWidth(0.9 * contentWidth());
    // The height is read after the shrinking, so without a fixed step the next line follows the
    // size really shown.
    y += lineStep.value_or(text.height());
  }
}

Group& Overlay::getDarkBg(double height, double down) {
  Group& band = view.add();
  band.moveTo(onBoard(0, down));
  // The pieces are children of the band, so their places count from its centre: a height of 200
  // puts the edges at -100 and 100.
  addImage(band, "zatemnenie_bg_middle_popup_").resize({board.width(), height});
  for (const auto& [frame, y] :
       {std::pair("zatemnenie_bg_top_popup_", -height / 2), std::pair("zatemnenie_bg_bottom_popup_", height / 2)}) {
    Image& edge = addImage(band, frame, {0, y});
    edge.resize({board.width(), edge.height()});
  }
  return band;
}

double Overlay::tallBandHeight() const {
  constexpr double kFullHeight = 205;
  constexpr double kMostOfBoard = 0.67;  // matters where a phone shows the tablet's board, which is smaller there
  // The share takes over on boards lower than about 306: a height of 300 gives 201.
  return std::min(kFullHeight, kMostOfBoard * board.height());
}

SheetButton& Overlay::addButton(std::string_view frame, Point place, Action action) {
  SheetButton& button = addSheetButton(view, frame, place);
  makeButton(button, std::move(action));
  return button;
}

// The action comes last because it may close or replace this overlay.
void Overlay::makeButton(Node& node, Action action) {
  actOn(node, Phase::Ended, [this, action = std::move(action)] {
    play(Sound::s1);
    action();
  });
}

SheetButton& Overlay::addCloseButton(Action action, double phoneDown) {
  SheetButton& button = addButton("close_popup_", onBoard(0.44, -0.42), std::move(action));
  // The button is created first and moved afterwards, since its place on a phone depends on its
  // own width.
  if (!global.onTablet) button.moveTo({global.sW - button.width(), onBoard(0, phoneDown).y});
  return button;
}

SheetButton& Overlay::addBackButton(Action action) {
  SheetButton& button = addButton("nazad_popup_pas_", onBoard(-0.38, 0.42), std::move(action));
  if (!global.onTablet) button.moveTo({0.6 * button.width(), global.sH - 0.7 * button.height()});
  return button;
}

SheetButton& Overlay::addRulesButton(Point place) {
  return addButton("pravila_igri_popup_drx_", place, [this] { openAndComeBack(scene::kRules); });
}

void Overlay::openAndComeBack(const std::string& overlay) const {
  // Must come before open, while the scenes still name this overlay. There is one slot, so a
  // further step overwrites the earlier name.
  global.prev_scene = scenes().overlayName();
  open(overlay);
}

// The fade applies only when there is no overlay to return to.
void Overlay::stepBack(Fade closingFade) const {
  if (global.prev_scene.empty()) {
    close(closingFade);
  } else {
    open(global.prev_scene);
  }
}

void Overlay::leaveForNewGame(Fade overlayFade) const {
  leaveForMainMenu();
  scenes().showOverlay(scene::pregame(global.game_type), overlayFade);
}

}  // namespace qd
