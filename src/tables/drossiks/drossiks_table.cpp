#include "tables/drossiks/drossiks_table.h"

#include "tables/drossiks/table_frame.h"

namespace qd {

DrossiksTable::DrossiksTable(const Toolkit& toolkit, MenuButton menuButton)
    : Screen(toolkit), btnMenu(createUI(menuButton)), cardLayer(view.add()) {
  global.setPlayerName = {*this, [this] { setPlayerName(); }};
}

Node& DrossiksTable::createUI(MenuButton menuButton) {
  createDrossiksBg(*this, view);
  Node& button = addSheetButton(view, "menu_pas_");
  const auto inset = pick<Point>({.pad = {0.7, 0.8}, .phone = {0.5, 0.6}});
  button.moveTo({global.sW - inset.x * button.width(), inset.y * button.height()});
  actOn(button, menuButton.actsOn, [this, menuButton] {
    play(Sound::s1);
    if (menuButton.playsMenuSound) play(Sound::s4);
    scenes().showOverlay(scene::kMenuIngameDrx, fade_time);
  });
  return button;
}

void DrossiksTable::setPlayerName() { user().plate.setName(' ' + global.saves.data().player_name); }

const Cards& DrossiksTable::addCards(const Faces& faces, Point place) {
  for (const Face face : faces) {
    Card& card = cardLayer.add<Card>(*this, face, Deck::Drossiks);
    card.moveTo(place);
    card.onTouch = [this, &card](const Touch& touch) {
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

Seat& DrossiksTable::newPlayer(Side side) {
  return newPlayer(side, view.add<BoardPlate>(*this, side, nameOfSeat(players.size())));
}

Seat& DrossiksTable::newPlayer(Side side, NamePlate& plate) {
  Seat& seat = players.emplace_back(players.size(), side, plate);
  if (seat.isUser()) seat.hand.order = bySuitThenValue;
  return seat;
}

void DrossiksTable::createFourPlayers() {
  for (const Side side : {Side::Bottom, Side::Left, Side::Top, Side::Right}) newPlayer(side);
}

std::string DrossiksTable::nameOfSeat(std::size_t index) const {
  const LocalText& text = global.text;
  return std::array{' ' + global.saves.data().player_name + ' ', text.henry, text.frencis, text.jack}.at(index);
}

std::vector<Faces> DrossiksTable::hands() const {
  std::vector<Faces> all;
  for (const Seat& seat : players) all.push_back(seat.hand.faces());
  return all;
}

void DrossiksTable::activate(const Seat& seat) {
  for (const Seat& other : players) other.plate.setActive(&other == &seat);
}

void DrossiksTable::deActivatePlayers() {
  for (const Seat& seat : players) seat.plate.calmDown();
}

SheetButton& DrossiksTable::addActionButton(std::string_view frame, std::function<void()> action) {
  SheetButton& button = addSheetButton(view, frame);
  button.moveTo({btnMenu.x + btnMenu.width() / 2 - button.width() / 2, global.sH - button.height()});
  button.isVisible = false;
  actOn(button, Phase::Began, std::move(action));
  return button;
}

std::vector<SeatResult> DrossiksTable::blankResults() const {
  std::vector<SeatResult> results;
  for (const Seat& seat : players) results.push_back({.name = seat.plate.name()});
  return results;
}

void DrossiksTable::settle(std::vector<SeatResult> results) {
  if (std::exchange(isSettled_, true)) return;
  global.res_data = std::move(results);
  const SeatResult& own = global.res_data.front();
  if (own.reward > 0) global.saves.addCoins(own.reward);
  if (own.winner) global.playerWinsDrxGame();
}

}  // namespace qd
