/*
 * Sets up the screen that the coin games share and runs their common card play. The constructor
 * puts the background and the menu button on the view; a game then adds its seats and cards, deals
 * with dealInPasses and ends through settle. Deals and card showings run as delayed callbacks that
 * hold references to seats and cards, so both must stay where they are until the callbacks have
 * run.
 */
#include "tables/drossiks/drossiks_table.h"

#include "engine/strings.h"
#include "tables/drossiks/table_frame.h"

namespace qd {

DrossiksTable::DrossiksTable(const Toolkit& toolkit, const MenuButton& menuButton)
    : Screen(toolkit), btnMenu(createUI(menuButton)), cardLayer(view.add()) {
  // NameField::store makes this call after saving a name. It goes through the virtual
  // setPlayerName, so a game's own override runs.
  global.setPlayerName = {*this, [this] { setPlayerName(); }};
}

Node& DrossiksTable::createUI(const MenuButton& menuButton) {
  createDrossiksBg(*this, view);
  Node& button = addSheetButton(view, "menu_pas_");
  const auto inset = pick<Point>({.pad = {0.7, 0.8}, .phone = {0.5, 0.6}});
  // The inset counts in button sizes from the top right corner: on a pad, a button 100 wide stands
  // 70 in from the right edge.
  button.moveTo({global.sW - inset.x * button.width(), inset.y * button.height()});
  // The handler keeps its own copy of menuButton, as the reference may be gone by the time of a
  // touch.
  button.onTouch = [this, menuButton](const Touch& touch) {
    if (!menuButton.actsOn.contains(touch.phase)) return true;
    play(Sound::s1);
    if (menuButton.playsMenuSound) play(Sound::s4);
    scenes().showOverlay(scene::kMenuIngameDrx, fade_time);
    return true;
  };
  return button;
}

// Needs the user's seat, since user() is the front of players.
void DrossiksTable::setPlayerName() { user().plate.setName(' ' + global.saves.data().player_name); }

const Cards& DrossiksTable::addCards(const Faces& faces, Point place) {
  for (const Face face : faces) {
    Card& card = cardLayer.add<Card>(*this, face, Deck::Drossiks);
    card.moveTo(place);
    card.onTouch = [this, &card](const Touch& touch) {
      // A move on a card that does not lead the carry still reaches the game.
      if (touch.phase == Phase::Moved && carry.isLedBy(card)) {
        carry.follow(touch);
      } else {
        onCardTouch(card, touch);
      }
      return true;
    };
    cards_.push_back(&card);
  }
  return cards_;
}

// With a handSize of 3 and a passTime of 300ms, the passes start at 1, 301 and 601ms, and onDealt
// is set for 601ms too, while the last pass's layouts are still to come. The handSize must be at
// least 1, as handSize - 1 is unsigned.
void DrossiksTable::dealInPasses(const Deal& deal) {
  // The deal is copied, for the passes outlive this call. Each pass gets its own copy of nextCard,
  // so that function must draw from shared state, as the one from fromTopOf does.
  const auto dealOneEach = [this, deal] {
    for (std::size_t served = 0; served < players.size(); ++served) {
      // With four seats and a firstSeat of 1 the order is 1, 2, 3, 0: the user is served last.
      Seat& seat = players[(deal.firstSeat + served) % players.size()];
      if (!isPlaying(seat)) continue;
      Card& card = deal.nextCard();
      // The card joins the hand at once; only its sound and the layout wait for the seat's turn.
      seat.hand.addCard(card);
      if (seat.isUser()) card.open(200ms);
      const Duration delay = 1ms + served * deal.seatTime;
      global.playSound(seat.isUser() ? Sound::p_s7_2 : deal.opponentSound, delay);
      after(delay, [&seat, layOut = deal.layOutHand] { layOut(seat); });
    }
  };
  for (std::size_t pass = 0; pass < deal.handSize; ++pass) after(1ms + pass * deal.passTime, dealOneEach);
  after(1ms + (deal.handSize - 1) * deal.passTime, deal.onDealt);
}

// A card near the middle, turned a little, rises above a lone upright one by its corner.
double DrossiksTable::topOfUsersFan(const FanShape& fan, std::size_t mostCards) const {
  // Each hand size is tried, as the angles change with it: at a step of 10 degrees one card lies
  // at 0, two lie at -5 and 5. Since y grows downward, the highest point is the least top.
  const Box card = Box::around({}, cards().front()->faceSize() * fan.scale);
  double top = global.sH;
  for (std::size_t count = 1; count <= mostCards; ++count) {
    for (std::size_t index = 0; index < count; ++index) {
      const FanPlace place = fanPlace(Side::Bottom, user().plate.position(), fan, index, count);
      top = std::min(top, Transform::of(place.rest, place.rotation, 1, 1)(card).top);
    }
  }
  return top;
}

// For a time of 1000ms the card rises until 200ms, opens from then on, closes at 1000ms if it is
// an opponent's, and at 1200ms the whole hand is laid out again.
void DrossiksTable::showCard(const Seat& seat, Card& card, const FanShape& fan, Duration time) {
  constexpr Duration kStep = 200ms;
  const Point raised = seat.placeInFan(card, fan).raised;
  card.toFront();
  animate(card, {.x = raised.x, .y = raised.y, .time = kStep});
  after(kStep, [&card, kStep] { card.open(kStep); });
  if (!seat.isUser()) after(time, [&card, kStep] { card.close(kStep); });
  after(time + kStep, [&seat, fan] { seat.setCardsPositions(fan); });
}

Seat& DrossiksTable::newPlayer(Side side) {
  // The size before the seat is added is the index that the seat will get.
  return newPlayer(side, view.add<BoardPlate>(*this, side, nameOfSeat(players.size())));
}

Seat& DrossiksTable::newPlayer(Side side, NamePlate& plate) {
  // Adding at the end of a deque leaves references to the earlier seats valid, which a vector
  // would not.
  Seat& seat = players.emplace_back(players.size(), side, plate);
  if (seat.isUser()) seat.hand.order = bySuitThenValue;
  return seat;
}

void DrossiksTable::createFourPlayers() {
  // Bottom has to come first, because user() takes the front seat. The others follow clockwise,
  // the order in which seatAfter steps.
  for (const Side side : {Side::Bottom, Side::Left, Side::Top, Side::Right}) newPlayer(side);
}

std::string DrossiksTable::nameOfSeat(std::size_t index) const {
  const LocalText& text = global.text;
  // Beyond index 3 this throws, so a fifth seat needs a plate with a name of its own.
  return std::array{' ' + global.saves.data().player_name + ' ', text.henry, text.frencis, text.jack}.at(index);
}

std::string DrossiksTable::announcedName(const Seat& seat) const {
  return capitals(std::string(trimmed(seat.isUser() ? global.saves.data().player_name : seat.plate.name())));
}

std::vector<Faces> DrossiksTable::hands() const {
  std::vector<Faces> all;
  for (const Seat& seat : players) all.push_back(seat.hand.faces());
  return all;
}

Seat& DrossiksTable::holderOf(const Card& card) {
  return *std::ranges::find_if(players, [&card](const Seat& seat) { return seat.hand.holds(card); });
}

void DrossiksTable::activate(const Seat& seat) {
  for (const Seat& other : players) other.plate.setActive(&other == &seat);
}

void DrossiksTable::deActivatePlayers() {
  for (const Seat& seat : players) seat.plate.calmDown();
}

SheetButton& DrossiksTable::addActionButton(std::string_view frame, std::function<void()> action) {
  SheetButton& button = addSheetButton(view, frame);
  // Lines up the right edges: a menu button 60 wide at x 900 and an action button 100 wide at x
  // 880 both end at 930.
  button.moveTo({btnMenu.x + btnMenu.width() / 2 - button.width() / 2, global.sH - button.height()});
  button.isVisible = false;
  actOn(button, Phase::Began, std::move(action));
  return button;
}

std::vector<SeatResult> DrossiksTable::blankResults() const {
  std::vector<SeatResult> results;
  for (const Seat& seat : players) results.push_back({.name = seat.plate.name()});
  // Before any results are stored this loop does nothing and the totals keep their default.
  for (std::size_t seat = 0; seat < global.res_data.size(); ++seat) {
    results.at(seat).total_score = global.res_data[seat].total_score;
  }
  return results;
}

void DrossiksTable::settle(std::vector<SeatResult> results) {
  // The flag is set and its old value tested in one step, so a second call pays no reward twice
  // and leaves the stored results alone.
  if (std::exchange(isSettled_, true)) return;
  global.res_data = std::move(results);
  // The user's seat is the first, so the first record is the user's, and the results must not be
  // empty.
  const SeatResult& own = global.res_data.front();
  if (own.reward > 0) global.saves.addCoins(own.reward);
  if (own.winner) global.playerWinsDrxGame();
}

void DrossiksTable::closeRound(std::string overlay) {
  after(600ms, [this, overlay = std::move(overlay)] {
    view.isVisible = false;
    openResults(overlay);
  });
}

void DrossiksTable::openResults(const std::string& overlay) const {
  play(Sound::p_s4);
  scenes().showOverlay(overlay, fade_time);
}

}  // namespace qd
