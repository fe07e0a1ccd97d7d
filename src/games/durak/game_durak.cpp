// The table's furniture, the opening of the game and its end.
#include "games/durak/game_durak.h"

#include <algorithm>

#include "cards/shuffles.h"
#include "engine/strings.h"

namespace qd::durak {
namespace {

// Durak has no seat on the left: the deck lies there.
constexpr std::array<std::array<Side, 4>, 3> kSidesBySeatCount{{
    {Side::Bottom, Side::Top},
    {Side::Bottom, Side::Top, Side::Right},
    {Side::Bottom, Side::Top, Side::Top, Side::Right},
}};

// By seat index, with the user's fan first. The user's is the larger one; the opponents' cards are
// drawn at 0.9.
constexpr PerLayout<std::array<FanShape, 4>> kFans{
    .pad = {{{2.9, 1, 1}, {2.2, 1.04, 0.9}, {2.2, 1.04, 0.9}, {2.2, 1.04, 0.9}}},
    .phone = {{{3.6, 0.93, 1.1}, {2.8, 0.99, 0.9}, {3, 0.99, 0.9}, {3, 0.99, 0.9}}},
};

// Beyond so many cards the user's fan grows no wider, or its ends would sink off the screen and under the buttons.
constexpr std::size_t kWidestFan = 16;

}  // namespace

Table::Table(const Toolkit& toolkit) : DrossiksTable(toolkit, {.playsMenuSound = true}) {
  deck_.cards = addCards(deckOf(kLowestValue, kAce), deck_.place());
  btnMenu.toFront();  // an opponent's large hand reaches into its corner
  createPlayers();
  tableLayout_.keepAbove(topOfUsersFan(pick(kFans).front(), kWidestFan),
                         cards().front()->faceSize() * pick(kTableScale));

  btnBito_ = &addActionButton("bito_btn_", [this] { onBito(); });
  btnBeru_ = &addActionButton("beru_btn_", [this] { onBeru(); });
  btnDostato4no_ = &addActionButton("dostatochno_btn_", [this] { onDostatochno(); });
  btnEnd_ = &addActionButton("end_", [this] { onEnd(); });
  for (Node* button : {btnBito_, btnBeru_, btnDostato4no_, btnEnd_}) {
    button->moveTo({button->x - btnMenu.width() / 4, btnBito_->y});
  }
  infoBanner_ = &view.add<Banner>(*this, global.text.durak_9);
  placeBanner();

  // Shuffling comes before stacking, so that the pile is laid out in the order in which it will be
  // dealt.
  shuffleCards(deck_.cards, engine().random);
  stackUp(deck_.cards, kCardScale);
  for (Card* card : deck_.cards) card->rotation = deck_.angle();
  deck_.refreshCounter();
  after(1500ms, [this] { dealCards(); });
}

void Table::createPlayers() {
  const auto count = static_cast<std::size_t>(global.playersCount);
  for (const Strategy strategy : drawStrategies(count, engine().random)) {
    // players.size() is still the number of seats made so far, which makes it the new seat's
    // index. Fewer than two seats or more than four make at() throw.
    const Seat& seat = newPlayer(kSidesBySeatCount.at(count - 2).at(players.size()));
    const LocalText& text = global.text;
    // Grows in step with players, so a seat and its state share one index.
    state_.push_back({.ai = Opponent(strategy),
                      .beru = &addBubble(seat, text.durak_6),
                      .bito = &addBubble(seat, text.durak_4),
                      .dostatochno = &addBubble(seat, text.durak_5)});
  }
  if (count == 3) players[2].plate.y -= 1;
  if (count == 4) {
    const double board = images.frameSize("name_board_top_selected_").width;
    // The room beyond a width of 480 helps to part the two upper seats on a phone: at 540 the
    // spare 60 adds 10 to the left shift and 15 to the right one.
    const double spare = global.sW - 480;
    players[1].plate.x -= pick({.pad = 0.55 * board, .phone = 0.5 * board + spare / 6});
    players[2].plate.x += pick({.pad = 0.55 * board, .phone = 0.4 * board + spare / 4});
  }
}

// Clear of the deck and its counter at the left edge and of the seat at the right one, its plate and its fan, with a
// card raised out of it too, and within the rope.
void Table::placeBanner() {
  const double margin = 0.02 * global.sW;
  // This edge holds when nobody sits on the right; a seat there replaces it below.
  double right = global.sW - images.frameSize("mr_uzor_drossik_bg").width;
  for (const Seat& seat : players) {
    if (seat.side != Side::Right) continue;
    right = seat.plate.x - images.frameSize("name_board_right_selected_").width / 2;
    const FanShape fan = fanOf(seat);
    const Box card = Box::around({}, cards().front()->faceSize() * fan.scale);
    // A fan's places depend on how many cards it has, so each size up to the whole deck is tried,
    // and the leftmost edge of any card at rest or raised is kept.
    for (std::size_t count = 1; count <= cards().size(); ++count) {
      for (std::size_t index = 0; index < count; ++index) {
        const FanPlace place = fanPlace(seat.side, seat.plate.position(), fan, index, count);
        for (const Point at : {place.rest, place.raised}) {
          right = std::min(right, Transform::of(at, place.rotation, 1, 1)(card).left);
        }
      }
    }
    right -= margin;
  }
  infoBanner_->keepWithin(deck_.rightEdge() + margin, right);
}

// On the table's side of the plate, reading the same way as the name.
Banner& Table::addBubble(const Seat& seat, const std::string& text) {
  const BannerStyle style{.text = plainText(pick({.pad = global.px62, .phone = global.px70}), kGold),
                          .padding = 50,
                          .shade = 0.8,
                          .cornerRadius = pick({.pad = 8, .phone = 12})};
  Banner& bubble = seat.plate.add<Banner>(*this, text, style);
  // The bubble is a child of the plate, so the offset counts from the plate and follows it
  // wherever it is moved.
  const double offset = 0.8 * bubble.height();
  bubble.moveTo(seat.side == Side::Right ? Point{-offset, 0} : Point{0, offset});
  if (seat.side == Side::Right) bubble.rotation = turnOf(seat.side);
  return bubble;
}

void Table::dealCards() {
  const auto takeFromDeck = [this]() -> Card& {
    Card& card = deck_.takeLast();
    deck_.refreshCounter();
    return card;
  };
  // Starts the chain that opens the game: the deal, the trump card, the first attacker, the first
  // bout. Each step sets off the next by a timer or callback.
  dealInPasses({.handSize = kHandSize,
                .passTime = 200ms,
                .nextCard = takeFromDeck,
                .layOutHand = [this](const Seat& seat) { layOutHand(seat); },
                .onDealt = [this] { after(600ms, [this] { showMainLear(); }); }});
}

void Table::showMainLear() {
  // The choice needs the hands already dealt and cards left in the deck. It yields an index into
  // the deck, which is used before the deck's order changes.
  trump_ = deck_.showMainLear(chooseTrump(facesOf(deck_.cards), hands(), engine().random)).face.lear;
  after(1500ms, [this] {
    deck_.MainLearToBack();
    after(700ms, [this] { infoBanner_->show(); });
    // Both timers start together, so the banner is on show for 800 ms before the first attacker is
    // looked for.
    after(1500ms, [this] { chooseFirstTurnOwner(); });
  });
}

void Table::chooseFirstTurnOwner() {
  Seat& first = players[firstAttacker(hands(), trump_)];
  play(Sound::p_s8);
  global.playSound(Sound::p_s9, 2200ms);
  // If the first attacker holds no trump, there is no card to show and only the banner names the
  // seat.
  if (const auto lowest = getMinCardMainLear(first.hand.faces(), trump_)) {
    showCard(first, cardOf(*lowest), fanOf(first), 2000ms);
  }

  after(1000ms, [this, &first] {
    infoBanner_->setText(first.isUser() ? global.text.durak_7
                                        : global.text.durak_8 + std::string(trimmed(first.plate.name())));
  });
  after(2500ms, [this, &first] {
    infoBanner_->hide();
    startBout(first);
  });
}

// Lets the seats without cards go out, once there is no deck to refill them. Tells whether the game is over.
bool Table::markWinners() {
  // Worked out once before the loop, so seats that go out together share a place: if the highest
  // so far is 1, two that finish now both get 2.
  const int order = std::ranges::max(state_, {}, &Player::winner_order).winner_order + 1;
  for (const Seat& seat : players) {
    Player& player = playerAt(seat);
    if (player.winner_order == 0 && cardsOf(seat) == 0 && (deck_.cards.empty() || deckWasEmptyAtBito_)) {
      player.winner_order = order;
      seat.plate.alpha = 0.5;
    }
  }
  // A 0 marks a seat that is still playing. One such seat has nobody left to play against, and
  // with none the last ones went out together.
  const bool isOver = std::ranges::count(state_, 0, &Player::winner_order) <= 1;
  // The user is out while others play on, so the button to end the game is offered.
  if (!isOver && playerAt(user()).winner_order != 0) btnEnd_->isVisible = true;
  return isOver;
}

void Table::gameOver() {
  deActivatePlayers();
  std::vector<Standing> standings;
  for (const Seat& seat : players) standings.push_back({playerAt(seat).winner_order, cardsOf(seat)});
  std::vector<SeatResult> results = blankResults();
  score(standings, global.game_cost, global.game_reward, results);

  // Copied first, because settle takes the results over and they must not be read after the move.
  const SeatResult own = results.front();
  settle(std::move(results));
  if (own.ni4) {
    infoBanner_->show(global.text.durak_1);
  } else {
    infoBanner_->show(own.winner ? global.text.durak_3 : global.text.durak_2);
    play(own.winner ? Sound::p_s10 : Sound::p_s13);
  }
  after(3000ms, [this] { showResults(); });
}

Seat& Table::firstPlayingFrom(Seat& seat) {
  Seat* found = &seat;
  // The count ends the search after as many steps as there are seats, so it cannot run for ever
  // when everyone is out.
  for (std::size_t tried = 0; tried < players.size() && playerAt(*found).winner_order != 0; ++tried) {
    found = &seatAfter(*found);
  }
  return *found;
}

// Those on their way to it included.
std::size_t Table::cardsOf(const Seat& seat) const {
  // Without these, a seat whose last cards are still in flight would look empty, and markWinners
  // could let it go out too early.
  return seat.hand.size() + static_cast<std::size_t>(std::ranges::count(onTheirWay_, &seat, &Delivery::seat));
}

FanShape Table::fanOf(const Seat& seat) const {
  FanShape fan = pick(kFans).at(seat.index);
  if (seat.isUser() && seat.hand.size() > kWidestFan) {
    // Keeps the sum of the steps at that of 16 cards: with 31 cards the step is multiplied by
    // 15/30, and 30 half steps make the same 15.
    fan.step *= (kWidestFan - 1) / static_cast<double>(seat.hand.size() - 1);
  }
  return fan;
}

void Table::layOutHand(const Seat& seat) const {
  const auto hideFace = [&seat](Card& card) {
    // Turns an opponent's card face down again as it sets off, such as the trump shown by the
    // first attacker. The user's cards stay as they are.
    if (!seat.isUser() && card.isOpen()) card.close();
  };
  seat.setCardsPositions(fanOf(seat), {.onStart = hideFace});
}

}  // namespace qd::durak
