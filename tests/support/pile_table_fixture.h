// The fixture of the solitaires that are played on piles: a prepared deal, and moves by the names of the cards.
#pragma once

#include <gtest/gtest.h>

#include "support/faces.h"
#include "support/quellmars_player.h"

namespace qd {

// With the ace below the two.
inline Faces lowFaces(std::string_view shorthand) { return faces(shorthand, kLowAce); }

// Every card lies under those that the foundations want before it, when they start from that value.
Faces inWinningOrder(Faces deck, int baseValue = kLowAce);

// A move as the rules see it. `carried` and `beneath` are the cards carried and those of the pile they are to join.
struct MoveCase {
  std::string_view carried;
  PileType to;
  std::string_view beneath;
  enum Verdict { Refused, Unhinted, Hinted } verdict;
  std::optional<Suit> lear;  // of a foundation that is tied to a suit
};
// The cards come from a tableau pile.
void expectVerdicts(const PileRules& rules, std::initializer_list<MoveCase> cases);

// Its moves wait until the table has come to rest.
class PileTableTest : public testing::Test {
 protected:
  PileTableTest() { harness.waitForMenu(); }

  // The order may name only the first cards of the deck.
  void deal(const Variant& variant, const Faces& order);
  // The table must take its first touch exactly this long after it was built.
  void expectDealToTake(const Variant& variant, Duration time);

  QuellmarsCard& card(std::string_view name) const;
  // Counted from 0 among the piles of its type.
  const Column& column(PileType type, std::size_t number = 0) const;
  const Column& stock() const { return column(PileType::Stock); }
  const Column& waste() const { return column(PileType::Waste); }

  void dropOn(std::string_view name, const Column& target);
  void dropOn(std::string_view name, std::string_view beneath) { dropOn(name, *card(beneath).column); }
  // By a double tap.
  void send(std::string_view name);
  void touchStock();
  void undo();

  // Sends the cards home from the deck's last to its first, drawing those of a stock, and awaits the win overlay.
  void winByDoubleTaps();

  Harness harness;
  PileTable* table = nullptr;
};

}  // namespace qd
