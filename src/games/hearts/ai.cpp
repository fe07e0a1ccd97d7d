/*
 * Picks an opponent's cards by preference: the hand is cut into groups by suit and value, inTurn
 * joins the groups with the most wanted first, and the front of the joined list is played or
 * passed. A card may stand in several groups, which does no harm where only the first is taken.
 * Nothing is kept between calls.
 */
#include "games/hearts/ai.h"

#include <algorithm>
#include <initializer_list>

#include "games/hearts/rules.h"

namespace qd::hearts {
namespace {

Faces lowestFirst(Faces cards) {
  // Stable, so cards of equal value keep the hand's order; highestFirst reverses it, and there the
  // later card comes first.
  std::ranges::stable_sort(cards, {}, &Face::value);
  return cards;
}

Faces highestFirst(const Faces& cards) {
  const Faces rising = lowestFirst(cards);
  return {rising.rbegin(), rising.rend()};
}

Faces below(const Faces& cards, int value) {
  return where(cards, [value](Face card) { return card.value < value; });
}

Faces queenOfSpades(const Faces& hand) { return ofValue(ofSuit(hand, Suit::Spades), kQueen); }

// The ace and the king, which would take a trick with the queen in it.
Faces highSpades(const Faces& hand) {
  return highestFirst(where(ofSuit(hand, Suit::Spades), [](Face card) { return card.value > kQueen; }));
}

// One list of preferences out of several.
Faces inTurn(std::initializer_list<Faces> lists) {
  Faces all;
  for (const Faces& list : lists) all.insert(all.end(), list.begin(), list.end());
  return all;
}

Face lead(const Faces& hand, bool heartsOpened) {
  const Faces rising = lowestFirst(hand);
  const Faces safe = where(rising, [](Face card) { return card.lear == Suit::Diamonds || card.lear == Suit::Clubs; });
  const Faces spades = where(ofSuit(rising, Suit::Spades), [](Face card) { return card != kQueenOfSpades; });
  const Faces hearts = ofSuit(rising, Suit::Hearts);
  const Faces queen = queenOfSpades(hand);
  if (heartsOpened) {
    // Together the groups hold every card, so a hand that isn't empty yields a lead.
    return inTurn({below(safe, kJack), below(spades, kQueen), safe, highSpades(hand), hearts, queen}).front();
  }
  // Until hearts are broken, the jack of spades and higher wait behind all diamonds and clubs, and
  // a heart is led only from a hand of nothing else.
  return inTurn({below(safe, kJack), below(spades, kJack), safe, spades, queen, hearts}).front();
}

Face discard(const Faces& hand, Random& random) {
  constexpr int kQueenPercent = 50;
  // Draws of 51 to 100 let the queen go at once. After a lower draw she goes only when the hand
  // has no heart and no higher spade.
  if (random.between(1, 100) > 100 - kQueenPercent && holds(hand, kQueenOfSpades)) return kQueenOfSpades;
  const Faces falling = highestFirst(hand);
  return inTurn({ofSuit(falling, Suit::Hearts), highSpades(hand), falling}).front();
}

}  // namespace

Faces selectCardsForChange(const Faces& hand) {
  const Faces falling = highestFirst(hand);
  // Spades below the queen are left out. There are ten of them, so a hand of thirteen still offers
  // three cards.
  return firstOf(inTurn({queenOfSpades(hand), highSpades(hand), ofSuit(falling, Suit::Hearts),
                         ofSuit(falling, Suit::Diamonds), ofSuit(falling, Suit::Clubs)}),
                 kCardsToPass);
}

Face selectCardForTurn(const Faces& hand, const Faces& trick, bool heartsOpened, Random& random) {
  if (trick.empty()) return lead(hand, heartsOpened);
  const Faces following = ofSuit(hand, trick.front().lear);
  if (following.empty()) return discard(hand, random);
  // She can be among these cards only if spades were led.
  if (trick.back().value > kQueen && holds(following, kQueenOfSpades)) return kQueenOfSpades;
  return lowestFirst(following).front();
}

}  // namespace qd::hearts
