// The frame that every overlay draws, the pieces that many of them share, and the ways out of one.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "ui/screen.h"

namespace qd {

// The height of the dark band of most overlays.
inline constexpr double kBandHeight = 167.5;
// The least room between neighbours that must not seem to touch.
inline constexpr double kClearGap = 8;

// A black backdrop with the popup board in its middle. Places are given in fractions of the board, from its centre.
class Overlay : public Screen {
 protected:
  using Action = std::function<void()>;

  // The board can be made larger by some reference pixels each way.
  explicit Overlay(const Toolkit& toolkit, double boardGrowth = 0);

  const Image& board;

  Point onBoard(double across, double down) const;
  // Where a node of the view lies on the screen.
  static Box placed(const Node& node) { return node.toParent()(node.bounds()); }
  // The width of the board, or of the screen where the board is wider.
  double contentWidth() const { return std::min(board.width(), global.sW); }
  // The board's size against its size on the screens that its layout is drawn for: less than 1 where a phone shows
  // the tablet's board. What is sized in units rather than by the art, such as print, follows it to fit the board.
  double boardScale() const;

  // A picture centred across, such as a title.
  Image& addCentred(std::string_view frame, double down);
  // At the height where most overlays have it.
  void addTitle(std::string_view frame) { addCentred(frame, pick({.pad = -0.38, .phone = -0.37})); }

  // Centred lines of small print, the first at `y`. Unless told otherwise they stand a line's height apart.
  void addSmallPrint(std::initializer_list<std::string> lines, double fontSize, double y,
                     std::optional<double> lineStep = {});

  // The dark strip across the board, behind the overlay's main content.
  Group& getDarkBg(double height, double down = 0);
  // The height of a band for reading, which fills the board between the title and the back button.
  double tallBandHeight() const;

  // When the finger lifts from it, a button clicks and then acts.
  SheetButton& addButton(std::string_view frame, Point place, Action action);
  void makeButton(Node& node, Action action);

  // In the top right corner: of the board on tablets, of the screen on phones.
  SheetButton& addCloseButton(Action action, double phoneDown = -0.37);
  // In the bottom left corner.
  SheetButton& addBackButton(Action action);
  SheetButton& addRulesButton(Point place);

  // Uncovers the scene beneath.
  void close(Fade fade = {}) const { scenes().hideOverlay(fade); }
  // Replaces this overlay.
  void open(const std::string& overlay) const { scenes().showOverlay(overlay); }
  // Replaces this overlay with one whose step back brings it up again.
  void openAndComeBack(const std::string& overlay) const;
  // Shows the overlay that asked to come back, or else closes.
  void stepBack(Fade closingFade = {}) const;

  void leaveForMainMenu() const { scenes().goTo(scene::kMainMenu); }
  // To the main menu, with the same game's new-game overlay over it.
  void leaveForNewGame(Fade overlayFade = {}) const;

 private:
  Image& addBoard(double growth);
};

}  // namespace qd
