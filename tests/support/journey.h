// What the scripted players have in common: the way from the main menu to a table, and how long they keep playing.
#pragma once

#include <string>
#include <vector>

#include "cards/card.h"
#include "support/harness.h"

namespace qd {

// A game, and the buttons that choose one of its variants in its new-game overlays.
struct Variant {
  std::string game;
  std::vector<std::string> buttons;

  // As part of a test's name.
  std::string name() const;
};

// By touches, from the main menu until the table has faded in.
void enterGame(Harness& harness, const Variant& variant);

// The table that is shown; throws std::bad_cast if it is of another kind.
template <typename Table>
Table& tableOf(Harness& harness) {
  return dynamic_cast<Table&>(*harness.engine().scenes.scene());
}

// A point of a card that stays free when the card is covered as in play: near its top left corner.
Point handleOf(const Card& card);
// Carries a card by that point until its centre is at the place.
void dragCard(Harness& harness, const Card& card, Point place);
// The box around the card's face on the screen, turned as it lies.
Box boxOf(const Card& card);
// The box around an item on the screen, turned as it lies.
Box boxOf(const SeenItem& item);
// Whether two boxes share more than an edge.
bool overlap(const Box& a, const Box& b);

// The value of an environment variable that asks for a longer run, or else the usual count.
int requestedCount(const char* variable, int usual);
// QUELLMARS_GAMES: how many games of each variant the scripted players play.
inline int gamesPerVariant(int usual) { return requestedCount("QUELLMARS_GAMES", usual); }

}  // namespace qd
