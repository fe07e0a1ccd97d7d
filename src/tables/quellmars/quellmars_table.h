// What all six solitaires share: the baize, the panel with its three buttons, the cards, hints, undo and the win.
#pragma once

#include <optional>

#include "cards/carry.h"
#include "tables/quellmars/cascade.h"
#include "tables/quellmars/quellmars_card.h"
#include "tables/quellmars/undo.h"
#include "ui/screen.h"

namespace qd {

// The small ways in which the tables differ; the defaults are Kosynka's.
struct TableStyle {
  double cardScale = 1;
  double cardScaleTaken = 1.1;
  double hintLowAlpha = 0.05;
  bool hasDoubleTap = true;
  bool touchStopsHints = true;
  bool idleUndoDims = true;  // the undo button dims when it is touched before the first move
  bool menuOpensWhilePaused = false;
};

// 52 cards in the order in which they are built: each suit from the two up to the king, and then its ace.
Faces solitaireDeck();

// The table is paused until its game has dealt and calls `setPaused(false)`.
class QuellmarsTable : public Screen {
 public:
  // In the order of the shuffle, once the deal has begun.
  const QuellmarsCards& cards() const { return cards_; }
  const TableStyle& style() const { return style_; }
  const Undo& undo() const { return undo_; }
  bool paused() const { return paused_; }

  // The cards that the hint points at.
  virtual QuellmarsCards checkAvailableTurns() const = 0;

  // Makes the coming deal use this order in place of a shuffle.
  void stackDeck(Faces order) { stackedOrder_ = std::move(order); }

 protected:
  // A release this soon after the one before is a double tap.
  static constexpr Duration kDoubleTapTime = 300ms;

  // What a touch on a card or a button does, in its first and in its last phase.
  struct Control {
    std::function<void(const Touch&)> onPress;
    std::function<void(bool isDoubleTap)> onRelease;
    bool worksWhilePaused = false;
  };

  QuellmarsTable(const Toolkit& toolkit, const TableStyle& style);

  // A second after the table was built, with the cards shuffled.
  virtual void dealCards() = 0;
  // Whether the game can be dealt from this order; if not, the cards are shuffled again.
  virtual bool canDeal() const { return true; }

  // Called only while the table takes input. A release comes for any card under the finger, carried or not.
  virtual void onCardPressed(QuellmarsCard& card, const Touch& touch) = 0;
  virtual void onCardReleased(QuellmarsCard& card, bool isDoubleTap) = 0;

  // While steps of a move are still to come, an undo is refused.
  virtual bool isBusy() const { return false; }

  virtual Cascade winCascade() = 0;

  // Its touches then obey the pause, and count towards a double tap.
  void listen(Node& node, Control control);

  void addCards(const Faces& faces, Point place);
  Size cardSize() const { return images.frameSize("home_slot_bg_pas_"); }
  // In the top left corner, so many card widths from the edge.
  Point stockPlace(double padAcross = 1.2) const;

  void setPaused(bool paused) { paused_ = paused; }
  void lockTouchesFor(Duration time) { lockedUntil_ = now() + time; }
  Duration sinceLastRelease() const { return now() - lastRelease_; }

  void addUndo(Undo::Revert revert) { undo_.add(std::move(revert)); }

  // Pauses for good; the cascade follows after the delay, and then the win overlay.
  void win(Duration cascadeDelay = 800ms);

  Group& slotLayer() const { return slotLayer_; }
  Carry& carry() { return carry_; }

 private:
  Node& createUI();
  void onTouch(const Node& node, const Control& control, const Touch& touch);
  void shuffleDeck();
  void showHints();
  void stopHints();
  void takeBack();

  TableStyle style_;
  Undo undo_{*this, createUI()};
  Group& slotLayer_ = view.add();
  Group& cardLayer_ = view.add();
  QuellmarsCards cards_;
  Carry carry_{*this};
  std::optional<Faces> stackedOrder_;
  bool paused_ = true;
  Duration lockedUntil_{};
  Duration lastRelease_{};
};

}  // namespace qd
