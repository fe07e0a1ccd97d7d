// The user's moves: a card dragged onto the table, and the four buttons.
#include "games/durak/game_durak.h"

namespace qd::durak {
namespace {

// A card that could both beat and transfer beats when it is released this close to the attack, in card heights.
constexpr double kMeantToBeat = 0.3;

}  // namespace

// Until `endUserTurn` the user's cards respond, and this one of BEATEN, I'LL TAKE and ENOUGH is shown, if any.
void Table::awaitUser(Node* button) {
  endUserTurn();
  playerCanAct_ = true;
  if (button) button->isVisible = true;
}

void Table::endUserTurn() {
  playerCanAct_ = false;
  for (Node* button : {btnBito_, btnBeru_, btnDostato4no_}) button->isVisible = false;
}

void Table::onCardTouch(Card& card, const Touch& touch) {
  if (touch.phase == Phase::Began && playerCanAct_ && user().hand.holds(card)) {
    carry.grasp({&card}, touch, kCardScaleTaken);
    card.setScale(kCardScaleTaken);
  } else if (touch.isRelease() && carry.isLedBy(card)) {
    carry.release();
    const bool isLaid = turnState_ == TurnState::otvet ? tryDefence(card) : tryAttack(card.face);
    if (!isLaid) layOutHand(user());
  }
}

bool Table::tryAttack(Face face) {
  if (!bout_.takes(face, turnResponder_->hand.size())) return false;
  dropCards(user(), {face});
  if (turnState_ == TurnState::hod) {
    endUserTurn();
    nextTurnIn(TurnState::otvet, 2000ms);
  } else {
    awaitUser(btnDostato4no_);
  }
  return true;
}

bool Table::tryDefence(const Card& card) {
  const std::optional<std::size_t> group = playersCardCanBeatCard(card);
  const double reach = kMeantToBeat * card.faceSize().height;
  const bool isOnTarget = group && distance(card.position(), cardOf(bout_.groups[*group].attack).position()) < reach;
  if (canTransfer() && bout_.transfers(card.face) && !isOnTarget) {
    endUserTurn();
    transfer({card.face});
    return true;
  }
  if (!group) return false;

  beat({card.face}, group);
  if (bout_.unbeaten().empty()) {
    endUserTurn();
    nextTurnIn(TurnState::hod, 1000ms);
  }
  return true;
}

// The nearest unbeaten group that the card beats, within the card's height.
std::optional<std::size_t> Table::playersCardCanBeatCard(const Card& card) const {
  std::optional<std::size_t> nearest;
  double limit = card.faceSize().height;
  for (std::size_t index = 0; index < bout_.groups.size(); ++index) {
    const CardGroup& group = bout_.groups[index];
    const double gap = distance(card.position(), cardOf(group.attack).position());
    if (group.beater || gap >= limit || !beats(card.face, group.attack, trump_)) continue;
    nearest = index;
    limit = gap;
  }
  return nearest;
}

void Table::onBito() {
  play(Sound::s1);
  endUserTurn();
  if (turnState_ == TurnState::hod) openThrowIns(TurnState::podkinut_bito);
  nextTurn();
}

void Table::onBeru() {
  play(Sound::s1);
  endUserTurn();
  openThrowIns(TurnState::podkinut_beru);
  nextTurnIn(turnState_, 200ms);
}

void Table::onDostatochno() {
  play(Sound::s1);
  endUserTurn();
  // What the user has thrown onto a beaten table must be answered before anyone else is asked.
  if (turnState_ == TurnState::podkinut_bito) turnState_ = TurnState::otvet;
  nextTurn();
}

// The user is out, and need not watch the others finish.
void Table::onEnd() {
  skipRequested_ = true;
  btnEnd_->alpha = 0.5;
}

}  // namespace qd::durak
