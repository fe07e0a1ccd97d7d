/*
 * Runs the frame of a solitaire: it builds the panel, shuffles, filters touches and plays the win,
 * and leaves the rules to the derived table. Touches on cards and buttons alike pass through
 * `onTouch`, which checks the pause and the lock before it calls a `Control`. A game starts
 * paused; the delayed deal runs `shuffleDeck` and then `dealCards`, and the derived table lifts
 * the pause.
 */
#include "tables/quellmars/quellmars_table.h"

#include <algorithm>

#include "cards/shuffles.h"
#include "tables/quellmars/table_frame.h"

namespace qd {
namespace {

constexpr Duration kDealDelay = 1000ms;
constexpr Duration kWinOverlayDelay = 1000ms;

void arrange(QuellmarsCards& cards, const Faces& order) {
  for (auto next = cards.begin(); const Face face : order) {
    // Searches only from the first unsettled place, so cards already put in order stay there. A
    // face that is not found uses up no place, and cards that the order does not name end up
    // behind the others.
    const auto card = std::ranges::find(next, cards.end(), face, &Card::face);
    if (card != cards.end()) std::iter_swap(next++, card);
  }
}

}  // namespace

Faces solitaireDeck() {
  Faces deck = deckOf(2, kAce);
  for (Face& face : deck) {
    // Only the value changes, not the place: the ace stays last in its suit, but now counts as the
    // low card that a foundation starts with.
    if (face.value == kAce) face.value = kLowAce;
  }
  return deck;
}

QuellmarsTable::QuellmarsTable(const Toolkit& toolkit, const TableStyle& style) : Screen(toolkit), style_(style) {
  global.changeCardsRub = {*this, [this] { std::ranges::for_each(cards_, &Card::refreshBack); }};
  // `canDeal` and `dealCards` are virtual and cannot reach the derived table from this
  // constructor; the delay lets them run once it is built.
  after(kDealDelay, [this] {
    shuffleDeck();
    dealCards();
  });
}

void QuellmarsTable::addCards(const Faces& faces, Point place) {
  for (const Face face : faces) {
    QuellmarsCard& card = cardLayer_.add<QuellmarsCard>(*this, face);
    card.moveTo(place);
    card.setScale(style_.cardScale);
    listen(card, {.onPress = [this, &card](const Touch& touch) { onCardPressed(card, touch); },
                  .onRelease = [this, &card](bool isDoubleTap) { onCardReleased(card, isDoubleTap); }});
    cards_.push_back(&card);
  }
}

Point QuellmarsTable::stockPlace(double padAcross) const {
  return {pick({.pad = padAcross, .phone = 1.8}) * cardSize().width, 0.93 * cardSize().height};
}

void QuellmarsTable::win(Duration cascadeDelay) {
  // Set before the delay, so no new touch can lift a card or take back a move while the cascade is
  // still to come.
  paused_ = true;
  after(cascadeDelay, [this] {
    const Duration lastStart = playCascade(*this, winCascade());
    after(lastStart + kWinOverlayDelay, [this] { scenes().showOverlay(scene::kWinnerPas, fade_time); });
  });
}

// Draws the baize and the panel, and returns the undo button.
Node& QuellmarsTable::createUI() {
  // Runs while `undo_` is being initialised, when `style_` is the only member of this class that
  // is ready. The body must not use the cards, the layers or the pause; the handlers may, as they
  // run later.
  createQuellmarsBg(*this, view);
  Group& panel = view.add();
  const Image& back = addFlush(panel, "bg_menu_pas_", {0, 0.5});
  const auto addControl = [&](std::string_view frame, double down, Control control) -> Node& {
    const Point offset{-pick({.pad = 0.2, .phone = 0.13}) * back.width(), down * back.height()};
    Node& button = addSheetButton(panel, frame, back.position() + offset);
    listen(button, std::move(control));
    return button;
  };

  const auto openMenu = [this](bool isDoubleTap) {
    // The second of two quick taps is dropped, so that it does not ask for the overlay again.
    if (isDoubleTap) return;
    play(Sound::s1);
    play(Sound::s4);
    scenes().showOverlay(scene::kMenuIngame, fade_time);
  };
  addControl("menu_pas_", -0.25, {.onRelease = openMenu, .worksWhilePaused = style_.menuOpensWhilePaused});
  addControl("hint_pas_", 0, {.onPress = [this](const Touch&) { showHints(); }});
  return addControl("move_back_pas_", 0.25, {.onPress = [this](const Touch&) { takeBack(); }});
}

void QuellmarsTable::listen(Node& node, Control control) {
  node.onTouch = [this, &node, control = std::move(control)](const Touch& touch) {
    onTouch(node, control, touch);
    return true;
  };
}

void QuellmarsTable::onTouch(const Node& node, const Control& control, const Touch& touch) {
  // A carried card always gets to the end of its touch, or it would be left hanging.
  const bool isCarried = engine().stage.hasFocus(node);
  if (!isCarried && ((paused_ && !control.worksWhilePaused) || now() < lockedUntil_)) return;

  if (touch.phase == Phase::Began) {
    if (style_.touchStopsHints) stopHints();
    if (control.onPress) control.onPress(touch);
  } else if (touch.phase == Phase::Moved) {
    if (isCarried) carry_.follow(touch);
  } else {
    if (control.onRelease) control.onRelease(style_.hasDoubleTap && sinceLastRelease() < kDoubleTapTime);
    // Renewed only after the handler, so the test above measures from the release before. Releases
    // at 1000, 1250 and 1500 ms make both the second and the third a double tap.
    lastRelease_ = now();
  }
}

void QuellmarsTable::shuffleDeck() {
  do {
    shuffleCards(cards_, engine().random);
    // The exchange uses the stacked order up: if `canDeal` refuses it, the next round is a plain
    // shuffle. The loop ends only when an order is accepted.
    if (stackedOrder_) arrange(cards_, *std::exchange(stackedOrder_, std::nullopt));
  } while (!canDeal());
  // Brought forward one by one, so the last card of the shuffle ends up on top.
  std::ranges::for_each(cards_, &Node::toFront);
}

void QuellmarsTable::showHints() {
  play(Sound::s11);
  for (QuellmarsCard* card : checkAvailableTurns()) card->flashHint(style_.hintLowAlpha);
}

void QuellmarsTable::stopHints() { std::ranges::for_each(cards_, &QuellmarsCard::stopHint); }

void QuellmarsTable::takeBack() {
  // With nothing to take back, the call still goes through if the style wants the button to dim.
  if (!isBusy() && (undo_.size() > 0 || style_.idleUndoDims)) undo_.undo();
}

}  // namespace qd
