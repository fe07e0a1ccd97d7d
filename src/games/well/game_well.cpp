// The table's furniture and the opening of the game: the draw for the first turn, and the ring.
#include "games/well/game_well.h"

#include "cards/shuffles.h"
#include "games/well/rules.h"
#include "tables/drossiks/first_turn_draw.h"

namespace qd::well {
namespace {

constexpr double kHandCardScale = 0.9;
constexpr PerLayout<std::array<double, 4>> kFanSteps{.pad = {2.5, 3, 2.5, 3}, .phone = {3, 3, 2.6, 3.2}};
constexpr PerLayout<std::array<double, 4>> kFanDepths{.pad = {0.98, 1, 1.05, 1}, .phone = {0.94, 1, 1.03, 1}};
// With more cards than these the user's fan closes up, or its ends would leave the screen.
constexpr std::size_t kWidestFan = 23;

constexpr double kBulletGap = 6;      // before a name that has no leading blank
constexpr double kRingRadius = 0.55;  // in card heights

// Clockwise from straight below the pile. The ring goes round three times, and its first half lies between the rest.
double ringAngle(std::size_t place) { return 30 * static_cast<double>(place) + (place < 17 ? 15 : 0); }

}  // namespace

Table::Table(const Toolkit& toolkit) : DrossiksTable(toolkit, {.actsOn = {Phase::Ended, Phase::Cancelled}}) {
  btnMenu.toFront();
  wellCards_ = addCards(buildDeck(), {pileCentre_.x, 1.02 * pileCentre_.y});
  for (Card* card : wellCards_) card->opensOnItsShadow = false;
  createFourPlayers();
  for (Seat& seat : players) seat.hand.order = bySuitThenValue;

  shuffleCards(wellCards_, engine().random);
  stackUp(wellCards_, 1);

  drawBanner_ = &view.add<Banner>(*this, global.text.well_3);
  drawBanner_->moveTo(pileCentre_);
  drawBanner_->show();
  after(1500ms, [this] { drawForFirstTurn(); });
}

void Table::drawForFirstTurn() {
  constexpr Duration kStep = 200ms;
  const FanShape inFullView{.step = 0, .depth = pick({.pad = 1.0, .phone = 0.9}), .scale = kHandCardScale};
  drawBanner_->hide();

  const Cards drawn = drawDistinctValues(wellCards_, players.size());
  for (Seat& seat : players) {
    Card& card = *drawn[seat.index];
    const Duration delay = seat.index * kStep;
    std::erase(wellCards_, &card);
    seat.hand.addCard(card);
    seat.setCardsPositions(inFullView, {.delay = [delay](const Card&) { return delay; }});
    global.playSound(seat.isUser() ? Sound::p_s7_2 : Sound::p_s7_1, delay);
    after(1000ms + delay, [this, &card] { turnUp(card); });
  }
  after(2600ms, [this] { showFirstTurnWinner(); });
}

void Table::showFirstTurnWinner() {
  const auto drawnValue = [](const Seat& seat) { return seat.hand.faces().front().value; };
  firstSeat_ = &*std::ranges::max_element(players, {}, drawnValue);
  keepBannerClearOfSides();
  drawBanner_->show(global.text.well_1 + announcedName(*firstSeat_));
  after(2000ms, [this] { gatherCards(); });
}

// The announcement stands between the side seats, clear of their plates and of the cards that they drew.
void Table::keepBannerClearOfSides() {
  const double margin = 0.02 * global.sW;
  double left = 0;
  double right = global.sW;
  for (const Seat& seat : players) {
    Box taken = seat.plate.toScreen()(seat.plate.bounds());
    for (const Card* card : seat.hand.getCards()) {
      taken = taken.united(card->toScreen()(Box::around({}, card->faceSize())));
    }
    if (seat.side == Side::Left) left = taken.right + margin;
    if (seat.side == Side::Right) right = taken.left - margin;
  }
  drawBanner_->keepWithin(left, right);
}

void Table::gatherCards() {
  const auto gather = [this](Card& card, Duration delay) {
    card.fly(pileCentre_, carelessAngle(), pileCardScale_, {.time = 300ms, .delay = delay});
  };
  drawBanner_->hide();
  for (Card* card : wellCards_) gather(*card, 0ms);
  for (Seat& seat : players) {
    Card& card = *seat.hand.getCards().front();
    const Duration delay = (seat.index + 1) * 50ms;
    seat.hand.clearCards();
    wellCards_.push_back(&card);
    card.close();
    gather(card, delay);
    global.playSound(Sound::p_s7_2, delay);
  }
  after(1500ms, [this] { layOutWell(); });
}

// From the top of the deck down. Its bottom card stays where it is, and starts the pile.
void Table::layOutWell() {
  std::ranges::reverse(wellCards_);
  Card& first = *wellCards_.back();
  wellCards_.pop_back();
  dropedCards_ = {&first};
  first.rotation = 0;

  for (std::size_t place = 0; place < wellCards_.size(); ++place) {
    const Duration delay = place * 30ms;
    moveIntoRing(*wellCards_[place], ringAngle(place), delay);
    if (place % 2 == 1) global.playSound(Sound::p_s7_1, delay);
  }
  after(2000ms, [this, &first] {
    turnUp(first);
    after(1500ms, [this] { startTurn(*firstSeat_); });
  });
}

void Table::moveIntoRing(Card& card, double angle, Duration delay) const {
  const Point place = Transform::of(pileCentre_, angle, 1, 1)(Point{0, kRingRadius * card.height()});
  animate(card, {.x = place.x,
                 .y = place.y,
                 .time = 100ms,
                 .delay = delay,
                 .onStart = [&card] { card.toFront(); },
                 .onComplete = [&card, angle] { card.rotation = angle; }});
}

void Table::turnUp(Card& card) const {
  card.open(300ms);
  play(Sound::p_s15);
}

FanShape Table::fanOf(const Seat& seat) const {
  double step = pick(kFanSteps).at(seat.index);
  if (seat.isUser() && seat.hand.size() > kWidestFan) {
    step *= (kWidestFan - 1) / static_cast<double>(seat.hand.size() - 1);
  }
  return {.step = step, .depth = pick(kFanDepths).at(seat.index), .scale = kHandCardScale};
}

void Table::setPlayerName() {
  user().plate.setName(global.saves.data().player_name);
  user().plate.shiftBullet(-kBulletGap);
}

}  // namespace qd::well
