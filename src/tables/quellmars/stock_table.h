// A pile table with a stock that is drawn onto a waste, one or three cards at a time, and turned over without limit.
#pragma once

#include "tables/quellmars/pile_table.h"

namespace qd {

// The defaults are Kosynka's.
struct StockStyle {
  double padAcross = 1.23;           // the stock's place on a tablet, in card widths
  Sound returnSound = Sound::s12_1;  // of each card, when a turn-over is undone
  bool returnsTopFirst = false;      // the waste then comes back from its top card down
};

class StockTable : public PileTable {
 protected:
  StockTable(const Toolkit& toolkit, const PileTableStyle& style, const StockStyle& stockStyle);

  Column& stock() const { return stock_; }

  void onCardPressed(QuellmarsCard& card, const Touch& touch) override;
  bool isBusy() const override { return now() < busyUntil_; }

  // Whether the waste's top card can be picked up.
  virtual bool canTakeFromWaste(const QuellmarsCard& /*card*/) const { return true; }

 private:
  bool isLatched() const { return now() < latchedUntil_; }

  // The cards change piles at once; only their flights take time.
  void openNextDeckCards();
  void closeLastOpenedCards(const QuellmarsCards& drawn);
  void turnWasteOver();
  void undoCloseOpenedCards();

  // Flies a card to its place in the stock or the waste, turning it on the way.
  void flyOver(QuellmarsCard& card, Duration timePerPlace, Duration delay, std::optional<Sound> sound);

  StockStyle stockStyle_;
  Column& stock_;
  Column& waste_;
  int drawCount_;
  Duration latchedUntil_{};
  Duration busyUntil_{};
};

}  // namespace qd
