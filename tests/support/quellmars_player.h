// Plays any solitaire by touches, at random and also faster than its animations, and holds them all to the same
// invariants whenever the table has come to rest.
#pragma once

#include <functional>

#include "support/journey.h"
#include "tables/quellmars/pile_table.h"

namespace qd {

// Enters the game, and waits until it has dealt and takes input. With an order, it deals that and does not shuffle.
QuellmarsTable& startSolitaire(Harness& harness, const Variant& variant, const std::optional<Faces>& order = {});

// Waits until no card moves or turns and no step is pending.
void waitForRest(Harness& harness);

// Two quick taps, after a pause that keeps them apart from the touch before.
void doubleTap(Harness& harness, const Card& card);
// A drag, after the same pause.
void dropCard(Harness& harness, const Card& card, Point place);
// Where a card has to be dropped to join a pile.
Point dropPlaceOf(const Column& column);

// How many of its siblings are drawn under a node.
std::ptrdiff_t depthOf(const Node* node);

// Every card is in exactly one pile, at its place, and the face-down cards lie under the face-up ones.
void checkPiles(Harness& harness);

// Plays that many games of drags, double taps, hints and undos. At rest every card must be at full size and show its
// side, `checkPlaces` must hold, and undoing must bring back the position that the moves started from.
void playSolitaires(const Variant& variant, int games, const std::function<void(Harness&)>& checkPlaces = checkPiles);

// The win overlay must come up exactly this long from now, with every card gone from the screen.
void expectWinAfter(Harness& harness, Duration time);

}  // namespace qd
