#include "games/bura/ai.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <utility>

namespace qd::bura {
namespace {

// With so many trumps gone, a ten and an ace are unlikely to be trumped.
constexpr std::size_t kMostTrumps = 8;

bool isTenOrAce(Face card) { return card.value == kTen || card.value == kAce; }
bool isCourt(Face card) { return card.value >= kJack && card.value <= kKing; }

Faces otherThan(const Faces& cards, Suit suit) {
  return where(cards, [suit](Face card) { return card.lear != suit; });
}

std::optional<Suit> suitHeldThrice(const Faces& hand) {
  for (const Suit suit : kSuits) {
    if (ofSuit(hand, suit).size() == 3) return suit;
  }
  return std::nullopt;
}

bool isWorthLeading(const Faces& pair, const Situation& situation) {
  const std::size_t valuable = where(pair, isTenOrAce).size();
  if (valuable == 0 || holds(pair, {situation.trump, kAce})) return true;
  const bool areTrumpsGone = ofSuit(situation.playedOutCards, situation.trump).size() >= kMostTrumps;
  return valuable == 2 && (situation.trump == Suit::Hearts || areTrumpsGone);
}

Faces lead(const Situation& situation) {
  const Faces& hand = situation.hand;
  if (otherThan(hand, hand.front().lear).empty()) return hand;
  if (const auto suit = suitHeldThrice(hand)) {
    return suit == situation.trump ? otherThan(hand, *suit) : ofSuit(hand, *suit);
  }
  for (const Suit suit : kSuits) {
    Faces pair = ofSuit(hand, suit);
    if (pair.size() == 2 && isWorthLeading(pair, situation)) return pair;
  }
  if (holds(hand, {situation.trump, kAce})) return ofSuit(hand, situation.trump);
  const auto cheap = std::ranges::find_if_not(hand, isTenOrAce);
  return {cheap == hand.end() ? hand.front() : *cheap};
}

// The highest by rank, be it a trump or not; of two equal ones, the later.
std::optional<Face> highestBeater(const Situation& situation, Face target, const Faces& excluded) {
  std::optional<Face> highest;
  for (const Face card : situation.hand) {
    if (holds(excluded, card) || !cardBeats(card, target, situation.trump)) continue;
    if (!highest || rankOf(card) >= rankOf(*highest)) highest = card;
  }
  return highest;
}

// A beater for each card to beat, or none at all. The highest cards are served first, and every beater found joins
// `excluded`, even when the search fails.
Faces getCardsToBeatCards(const Situation& situation, Faces& excluded) {
  const Faces targets = situation.trick.toBeat();
  Faces byRank = targets;
  std::ranges::stable_sort(byRank, std::greater{}, rankOf);

  CardGroup answer{.places = std::vector<std::optional<Face>>(targets.size())};
  for (const Face target : byRank) {
    const std::optional<Face> beater = highestBeater(situation, target, excluded);
    if (beater) excluded.push_back(*beater);
    answer.places.at(static_cast<std::size_t>(std::ranges::find(targets, target) - targets.begin())) = beater;
  }
  return answer.isFull() ? answer.cards() : Faces{};
}

// Another seat is still to answer, so the tens, aces and trumps are held back, unless they are all that there is.
Faces beatSparingly(const Situation& situation) {
  Faces excluded;
  if (holds(situation.hand, {situation.trump, kAce})) {
    if (Faces beaters = getCardsToBeatCards(situation, excluded); !beaters.empty()) return beaters;
  }
  const bool sparesTrumps = ofSuit(where(situation.trick.toBeat(), isTenOrAce), situation.trump).empty();
  std::ranges::copy_if(situation.hand, std::back_inserter(excluded),
                       [&](Face card) { return isTenOrAce(card) || (sparesTrumps && card.lear == situation.trump); });
  if (excluded.size() == situation.hand.size()) excluded.clear();
  return getCardsToBeatCards(situation, excluded);
}

Faces chooseBeaters(const Situation& situation) {
  const Trick& trick = situation.trick;
  if (trick.groups().size() + 1 < situation.activePlayersNum) {
    if (situation.isDeckEmpty || std::ranges::any_of(trick.toBeat(), isTenOrAce)) return beatSparingly(situation);

    const Face trumpAce{situation.trump, kAce};
    const bool isWorthTheRisk =
        holds(situation.playedOutCards, trumpAce) && std::ranges::any_of(trick.cards(), isCourt);
    if (!holds(situation.hand, trumpAce) && !isWorthTheRisk) return {};
  }
  Faces excluded;
  return getCardsToBeatCards(situation, excluded);
}

// The cheapest cards. A trump is a little dearer than its like, and the courts count as alike.
Faces getCardsToDropOut(const Situation& situation) {
  const auto cost = [&situation](Face card) {
    const bool isTrump = card.lear == situation.trump;
    if (isCourt(card)) card.value = isTrump ? std::min(card.value, kQueen) : kJack;
    return std::pair(rankOf(card), isTrump);
  };
  Faces cards = situation.hand;
  std::ranges::stable_sort(cards, {}, cost);
  return firstOf(std::move(cards), situation.trick.toBeat().size());
}

Choice respond(const Situation& situation) {
  const Faces targets = situation.trick.toBeat();
  const bool isSingle = targets.size() == 1;
  Faces cards = chooseBeaters(situation);
  if (!cards.empty()) {
    // A single card is not worth breaking up three of a suit for.
    const std::optional<Suit> kept = suitHeldThrice(situation.hand);
    if (!isSingle || !kept) return {std::move(cards), true};
    cards = otherThan(situation.hand, *kept);
  }
  if (cards.empty()) cards = getCardsToDropOut(situation);
  const bool happensToBeat = isSingle && cardBeats(cards.front(), targets.front(), situation.trump);
  return {std::move(cards), happensToBeat};
}

}  // namespace

Choice selectCardForTurn(const Situation& situation) {
  return situation.trick.isEmpty() ? Choice{.cards = lead(situation)} : respond(situation);
}

}  // namespace qd::bura
