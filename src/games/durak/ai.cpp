/*
 * Chooses the cards a computer opponent plays, from a snapshot of the game and its strategy. Each
 * decision of an Opponent sorts the hand into a Holding, then tries helpers from the most
 * particular plan to the plainest; an empty list means that a plan does not apply and the next may
 * try. The results are cut to what the defender can still answer. Only defend changes the
 * opponent, through the count in takes_.
 */
#include "games/durak/ai.h"

#include <algorithm>
#include <numeric>

namespace qd::durak {
namespace {

constexpr int kTen = 10;

// A hand, seen through the trump suit. Every list keeps the hand's order.
struct Holding {
  // The members are initialised in the order of their declaration, and the two filters read cards
  // and trump, so those must stay declared first. cards is a reference: the situation has to
  // outlive the holding.
  explicit Holding(const Situation& situation)
      : cards(situation.hand),
        trump(situation.trump),
        trumps(where(cards, [this](Face card) { return isTrump(card); })),
        plain(where(cards, [this](Face card) { return !isTrump(card); })) {}

  bool isTrump(Face card) const { return card.lear == trump; }
  bool hasTrump(int value) const { return !ofValue(trumps, value).empty(); }
  std::size_t trumpsFrom(int value) const {
    return where(trumps, [value](Face card) { return card.value >= value; }).size();
  }

  const Faces& cards;
  Suit trump;
  Faces trumps;
  Faces plain;
};

Faces lowestOf(const Faces& cards) {
  return cards.empty() ? Faces{} : Faces{std::ranges::min(cards, {}, &Face::value)};
}
Faces highestOf(const Faces& cards) {
  return cards.empty() ? Faces{} : Faces{std::ranges::max(cards, {}, &Face::value)};
}

// With the deck gone and the user ahead, the opponent leads as hard as it can.
Faces endOfDeckLead(const Holding& hand, std::size_t largestSeries) {
  // The first pass accepts only a series with a trump in it, even a low one: a pair of sevens with
  // the trump seven goes before two plain kings.
  for (const bool needsTrump : {true, false}) {
    for (int value = kAce; value >= kLowestValue; --value) {
      Faces series = ofValue(hand.cards, value);
      if (series.size() >= 2 && series.size() <= largestSeries && (!needsTrump || hand.hasTrump(value))) return series;
    }
  }
  if (hand.trumps.size() >= 2) {
    // Passes over the last trump in the hand's order, whatever its value, and takes the nearest
    // one before it that is above the ten. The size check keeps rbegin() + 1 within the list.
    const auto high =
        std::find_if(hand.trumps.rbegin() + 1, hand.trumps.rend(), [](Face card) { return card.value > kTen; });
    if (high != hand.trumps.rend()) return {*high};
  }
  return highestOf(hand.plain);
}

// A hand of many trumps and only court cards besides: the better its lowest trump, the higher it leads.
Faces highCardLead(const Holding& hand) {
  if (hand.trumps.size() <= 3 || std::ranges::any_of(hand.plain, [](Face card) { return card.value < kJack; }))
    return {};
  const int lowestTrump = lowestOf(hand.trumps).front().value;
  Faces named;
  // With a lowest trump of seven it leads a jack, with a nine a queen, with a ten a king or else
  // an ace. Above the ten it names nothing, and attack goes on to the pairs.
  if (lowestTrump < 8) {
    named = ofValue(hand.plain, kJack);
  } else if (lowestTrump < kTen) {
    named = ofValue(hand.plain, kQueen);
  } else if (lowestTrump == kTen) {
    named = ofValue(hand.plain, kKing);
    if (named.empty()) named = ofValue(hand.plain, kAce);
  }
  return named.empty() ? Faces{} : Faces{named.back()};
}

// The lowest pair up to the tens. A low trump can make a pair, but a thrifty opponent then rarely leads it.
Faces pairLead(const Holding& hand, Strategy strategy) {
  for (int value = kLowestValue; value <= kTen; ++value) {
    Faces series = ofValue(hand.plain, value);
    // The trump makes up the pair even if it is then held back. With a plain seven, the trump
    // seven and one more trump, a bold opponent leads both sevens; a thrifty one without three
    // trumps from the ten up leads just the plain seven.
    const bool countsTrump = hand.trumps.size() > 1 && value <= 8 && hand.hasTrump(value);
    if (series.size() + (countsTrump ? 1 : 0) < 2) continue;
    const bool sparesTrump = strategy == Strategy::Bold || (value < 8 && hand.trumpsFrom(kTen) > 2);
    if (countsTrump && sparesTrump) series.push_back({hand.trump, value});
    return series;
  }
  return {};
}

std::optional<Face> transferCard(const Holding& hand, const Bout& bout, Strategy strategy) {
  const bool isRich = hand.trumpsFrom(kJack) > 2;
  for (const Face card : hand.cards) {
    const bool isLow = card.value < 9;
    // A low trump or a rich hand is enough for a bold opponent, while a thrifty one wants both.
    // The first card that fits goes, in the hand's order.
    const bool sparesTrump = strategy == Strategy::Bold ? isLow || isRich : isLow && isRich;
    if (bout.transfers(card) && (!hand.isTrump(card) || sparesTrump)) return card;
  }
  return std::nullopt;
}

// A card that the opponent would rather take the table than spend.
bool isReserved(const Holding& hand, Face card, Strategy strategy) {
  // Until its hand grows beyond 11 cards, a thrifty opponent holds back each trump; after that,
  // only those above the ten.
  if (strategy == Strategy::Thrifty) return hand.isTrump(card) && (card.value > kTen || hand.cards.size() <= 11);
  // A bold one keeps a plain queen, king or ace that has no partner of its value. Among the trumps
  // it keeps a low one if it is the only one, a jack unless there are at least four, and anything
  // higher in any case.
  if (!hand.isTrump(card)) return card.value >= kQueen && ofValue(hand.cards, card.value).size() == 1;
  if (card.value <= kTen) return hand.trumps.size() == 1;
  return card.value > kJack || hand.trumps.size() < 4;
}

// All the beaters or none. The lowest attacks are served first, so that they take the cheapest cards.
Faces getCardsToBeatCards(const Faces& attacks, Faces usable, Suit trump) {
  // Indexes are sorted instead of the attacks, so that each beater lands at its attack's place.
  // For a ten and a seven on the table the order is 1, 0: the seven is served first, yet its
  // beater is the second in the result.
  std::vector<std::size_t> order(attacks.size());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::stable_sort(order, {}, [&](std::size_t index) { return attacks[index].value; });

  Faces beaters(attacks.size());
  for (const std::size_t index : order) {
    const Face attack = attacks[index];
    const Faces able = where(usable, [&](Face card) { return beats(card, attack, trump); });
    if (able.empty()) return {};
    // false sorts before true, so a card of the attack's own suit is preferred to a trump, however
    // low the trump is.
    beaters[index] =
        std::ranges::min(able, {}, [&](Face card) { return std::pair(card.lear != attack.lear, card.value); });
    std::erase(usable, beaters[index]);
  }
  return beaters;
}

// The cards of the lowest value, up to the ten, that lies on the table.
Faces seriesToThrow(const Holding& hand, const Bout& bout, Strategy strategy) {
  for (int value = kLowestValue; value <= kTen; ++value) {
    const bool sparesTrump = value == kLowestValue || hand.trumps.size() > 3;
    const Faces series = ofValue(sparesTrump ? hand.cards : hand.plain, value);
    // The search ends at the first value that matches. If a thrifty opponent holds it only as a
    // trump, the list is empty and throwIn turns to a single card.
    if (!series.empty() && bout.hasValue(value))
      return strategy == Strategy::Bold ? series : ofValue(hand.plain, value);
  }
  return {};
}

// Whether the rest of the hand could stand up to the series, should it come back.
bool canAfford(const Holding& hand, const Faces& series) {
  // The series must not be empty. For two sixes, the rest needs at least two cards, among them a
  // higher one in the first six's suit, and the trumps and such higher cards must come to two or
  // more.
  const Faces rest = where(hand.cards, [&](Face card) { return std::ranges::count(series, card) == 0; });
  const Face first = series.front();
  const std::size_t higher =
      where(rest, [&](Face card) { return card.lear == first.lear && card.value > first.value; }).size();
  const std::size_t trumps = ofSuit(rest, hand.trump).size();
  return rest.size() >= 2 && higher > 0 && trumps + higher >= series.size();
}

Faces singleToThrow(const Holding& hand, const Situation& situation, Strategy strategy) {
  const int boldLimit = situation.cardsInDeck == 0 ? kAce : kJack;
  const int highest = strategy == Strategy::Bold ? boldLimit : 9;
  return firstOf(
      where(hand.plain, [&](Face card) { return card.value <= highest && situation.bout.hasValue(card.value); }), 1);
}

}  // namespace

std::vector<Strategy> drawStrategies(std::size_t seats, Random& random) {
  std::vector<Strategy> strategies(seats, Strategy::Bold);
  // With three seats this draws seat 1 or 2. With two it stays 0, which the loop never reaches, so
  // the only opponent's strategy is left to chance.
  const std::size_t surelyBold = seats > 2 ? 1 + random.index(seats - 1) : 0;
  for (std::size_t seat = 1; seat < seats; ++seat) {
    // The drawn number becomes the enumerator itself, so Strategy must keep the values 1 and 2.
    if (seat != surelyBold) strategies[seat] = Strategy{random.between(1, 2)};
  }
  return strategies;
}

Faces Opponent::attack(const Situation& situation) const {
  const Holding hand(situation);
  const bool isBold = strategy_ == Strategy::Bold;
  Faces lead;
  if (situation.cardsInDeck == 0 && situation.userCards < hand.cards.size()) {
    // A bold opponent leads no longer series than the user has cards; a thrifty one is bound only
    // by its own hand here, and by the final cut.
    lead = endOfDeckLead(hand, isBold ? situation.userCards : hand.cards.size());
  }
  if (lead.empty() && isBold) lead = highCardLead(hand);
  if (lead.empty()) lead = pairLead(hand, strategy_);
  if (lead.empty()) lead = lowestOf(hand.plain.empty() ? hand.cards : hand.plain);
  return firstOf(lead, situation.defenderCards);
}

Defence Opponent::defend(const Situation& situation) {
  const Holding hand(situation);
  const Faces attacks = situation.bout.unbeaten();
  const bool wouldLoseOnlyTrump = hand.trumps.size() == 1 && attacks.size() == 1 && hand.isTrump(attacks.front());

  if (situation.perevod_allowed && hand.cards.size() <= kHandSize && !wouldLoseOnlyTrump) {
    if (const auto card = transferCard(hand, situation.bout, strategy_)) return {.cards = {*card}, .perevod = true};
  }

  // It takes twice to keep that trump; the third time it has had enough.
  const bool hasHadEnough = wouldLoseOnlyTrump && ++takes_ > 2;
  if (hasHadEnough) takes_ = 0;
  // Being forced lifts all reservations, so any card may then be used to beat.
  const bool isForced = hasHadEnough || situation.cardsInDeck < 2;
  if (wouldLoseOnlyTrump && !isForced) return {};

  const Faces usable = where(hand.cards, [&](Face card) { return isForced || !isReserved(hand, card, strategy_); });
  return {.cards = getCardsToBeatCards(attacks, usable, situation.trump)};
}

Faces Opponent::throwIn(const Situation& situation) const {
  const Holding hand(situation);
  // What the hand can afford is judged on the series as cut to the free groups; the defender's
  // room cuts it once more at the end.
  Faces cards = firstOf(seriesToThrow(hand, situation.bout, strategy_), kMaxGroups - situation.bout.groups.size());
  if (cards.empty() || !canAfford(hand, cards)) cards = singleToThrow(hand, situation, strategy_);
  return firstOf(cards, situation.bout.roomFor(situation.defenderCards));
}

}  // namespace qd::durak
