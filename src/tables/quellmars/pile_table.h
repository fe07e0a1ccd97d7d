// The table of the five solitaires that are played on piles: carrying, dropping, the double tap and a move's undo.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "tables/quellmars/column.h"
#include "tables/quellmars/pile_rules.h"
#include "tables/quellmars/quellmars_table.h"

namespace qd {

// The defaults are Kosynka's.
struct PileTableStyle {
  TableStyle table;
  ColumnStyle column;
  double dropReach = 0.78;
  std::string_view targetFrame = "hint_card_pas_";  // a pile's drop target is as large as this frame...
  bool stretchesTargets = true;                     // ...or as tall as the pile
  bool liftsShadows = true;
  bool secondTapIsQuiet = true;  // no pick-up sound right after a release
  bool doubleTapOnFoundations = false;
  Duration turnUpTime = 300ms;  // of the card that a move uncovers
  std::optional<Sound> turnUpSound = Sound::s14;
};

inline constexpr int kFoundations = 4;
inline constexpr Duration kDealStagger = 50ms;    // from one step of a deal to the next
inline constexpr Duration kTurnBackTime = 100ms;  // of a card that an undo covers again

using Columns = std::vector<Column*>;

class PileTable : public QuellmarsTable {
 public:
  // In the order made, which decides between equally near drop targets.
  const Columns& columns() const { return columns_; }
  Columns columnsOf(PileType type) const;

  virtual const PileRules& rules() const = 0;

  QuellmarsCards checkAvailableTurns() const override;

 protected:
  PileTable(const Toolkit& toolkit, const PileTableStyle& style);

  // Without a frame the pile gets the usual slot of its type.
  Column& addColumn(PileType type, Point place, std::optional<std::string_view> slotFrame = std::nullopt);

  // The usual arrangement, in card sizes from the right edge: a row of tableau piles, with four foundations above its
  // right end.
  Point tableauPlace(int fromRight, double step = 1.25) const;
  Point foundationPlace(int fromRight, double step = 1.25) const;

  void onCardPressed(QuellmarsCard& card, const Touch& touch) override;
  void onCardReleased(QuellmarsCard& card, bool isDoubleTap) override;
  Cascade winCascade() override;

  // Lets a game add to a move that has just been made. What it returns runs first when the move is undone.
  virtual Undo::Revert afterMove(Column& /*source*/, Column& /*target*/) { return nullptr; }
  // After every move. Unless a game says otherwise, it is won when all cards lie on the foundations.
  virtual void checkWin();
  // Whether a double tap may send this top card to a foundation.
  virtual bool canSend(const QuellmarsCard& card) const;

  // Flies a card of the deal to its place. Its pile must hold all its cards by now, or the fan would be too wide.
  void dealCard(QuellmarsCard& card, bool faceUp, Duration time, Duration delay);

  // Picks the card up with all that lie on it, if the rules allow.
  void pickUp(QuellmarsCard& card, const Touch& touch);
  // For a timed step that is about to change a pile: cards carried from it slip from the finger, and glide home.
  void dropCarriedFrom(const Column& column);

  // Turns a face-down top card up, and tells whether there was one.
  bool openLastCard(Column& column, Duration time, std::optional<Sound> sound = std::nullopt);

 private:
  bool accepts(const Column& column, const QuellmarsCards& cards) const;
  Box dropTarget(const Column& column) const;
  Column* checkCardDrop(const QuellmarsCards& cards) const;
  Column* checkCardDropAuto(QuellmarsCard& card) const;
  void moveCards(const QuellmarsCards& cards, Column& target);

  PileTableStyle pileStyle_;
  Columns columns_;
  QuellmarsCards carried_;
  bool pickUpSounded_ = false;
};

}  // namespace qd
