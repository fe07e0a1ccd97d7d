/*
 * Offers the stakes, charges the chosen one and leads on to the table. A touch on a row's button
 * stores its cost and reward in global, runs the row's own choice and then calls onStakeChosen;
 * payAndPlay checks the balance and takes the stake. The game type must be set before the overlay
 * is built, since the constructor derives the next scene from it.
 */
#include "tables/drossiks/pregame_drx.h"

#include <algorithm>

namespace qd {
namespace {

constexpr double kRowStep = 1.1;       // in button heights
constexpr double kBottomDown = 0.39;   // where the balance and the rules button stand
constexpr double kStakeColumn = 0.05;  // where the columns begin, in band lengths
constexpr double kPrizeColumn = 0.52;
constexpr double kCoinGap = 0.2;  // between a coin and what follows it, in coin widths
constexpr double kNoteGap = 3;    // between an amount and its note, and after the note

}  // namespace

PregameDrx::PregameDrx(const Toolkit& toolkit) : Overlay(toolkit) {
  global.next_scene = scene::table(global.game_type);
}

// A balance equal to the cost is enough. Otherwise prev_scene remembers this pregame scene, the
// notice opens, and false tells the caller to stop.
bool PregameDrx::coversStake() {
  if (global.saves.data().coins >= global.game_cost) return true;
  global.prev_scene = scene::pregame(global.game_type);
  open(scene::kNoCoinsDrx);
  return false;
}

void PregameDrx::payAndPlay() {
  if (!coversStake()) return;
  global.saves.addCoins(-global.game_cost);
  // The stake is already taken here, and both ways end at the same next_scene.
  if (asksForName && global.hasDefaultName()) {
    open(scene::kEnterName);
  } else {
    scenes().goTo(global.next_scene, fade_time);
  }
}

StakeOverlay::StakeOverlay(const Toolkit& toolkit, std::string_view title) : PregameDrx(toolkit) {
  addCentred(title, -0.38);
  addCloseButton([this] {
    global.prev_scene.clear();
    close();
  });

  const double halfRow = 0.42 * contentWidth();
  const double y = onBoard(0, kBottomDown).y;
  addBalance({global.centerX - halfRow, y});
  Node& rules = addRulesButton({global.centerX + halfRow, y});
  // The point given is the row's right end, so half a width to the left makes the button end
  // there.
  rules.x -= rules.width() / 2;
}

void StakeOverlay::addStakeRows(const std::vector<StakeRow>& rows, PerLayout<> bandLength) {
  // Needs at least one row; the first row's button sets the measures for them all.
  const Size button = images.frameSize(rows.front().button);
  const double length = pick(bandLength) * button.width;
  // Centres button and band as one: with a button 100 wide and a band of 300, the button runs from
  // -200 to -100 about the centre and the band on to 200.
  const double left = global.centerX + (button.width - length) / 2;
  const double stakeX = left + kStakeColumn * length;
  const double prizeX = left + kPrizeColumn * length;
  double y = onBoard(0, pick({.pad = -0.14, .phone = -0.16})).y;

  for (const auto& [frame, x] : {std::pair("stavka_popup_drx_", stakeX), std::pair("viigrish_popup_", prizeX)}) {
    addImage(view, frame, {x, y - 0.68 * button.height}).anchor.x = 0;
  }
  const double coinWidth = images.frameSize("coin_drx_big_").width;
  std::vector<Note> notes;
  for (const StakeRow& row : rows) {
    std::optional<Coins> cost = global.drx_coins.amount(global.game_type, row.costKey);
    std::optional<Coins> win = global.drx_coins.amount(global.game_type, row.winKey);
    // One amount without the other is dropped as well, so the row shows its coins without numbers
    // and its button does nothing.
    if (!cost || !win) cost = win = std::nullopt;

    // The band begins under the middle of the button, which is added later. After the loop
    // lastBand_ is the lowest band.
    lastBand_ = &addRect(view, {left - button.width / 2, y - button.height / 2, left + length, y + button.height / 2},
                         kRowShade);
    addAmount({stakeX, y}, prizeX - kCoinGap * coinWidth, cost, row.costNote, notes);
    addAmount({prizeX, y}, left + length - kNoteGap, win, row.winNote, notes);
    // Amounts and choice are captured by value, as the rows may be gone when the button is
    // touched.
    addButton(row.button, {left - button.width / 2, y}, [this, cost, win, choose = row.choose] {
      if (!cost || !win) return;
      global.game_cost = *cost;
      global.game_reward = *win;
      if (choose) choose();
      onStakeChosen();
    });
    y += kRowStep * button.height;
  }

  // The notes read as one column, so a long one makes them all smaller rather than itself alone.
  double scale = 1;
  // A note 60 wide in a room of 45 brings all of them to 0.75; notes that fit leave the scale at
  // 1.
  for (const Note& note : notes) scale = std::min(scale, note.room / note.text->width());
  for (const Note& note : notes) note.text->setScale(scale);
}

std::vector<StakeRow> StakeOverlay::playerCountRows() const {
  std::vector<StakeRow> rows;
  for (const int count : {2, 3, 4}) {
    // For three players the keys are cost_3players and win_3players.
    rows.push_back({.button = fmt::format("{}_igroka_popup_drx_", count),
                    .costKey = fmt::format("cost_{}players", count),
                    .winKey = fmt::format("win_{}players", count),
                    .choose = [this, count] { global.playersCount = count; }});
  }
  return rows;
}

void StakeOverlay::addFootnote(std::initializer_list<std::string> lines, double drop) {
  constexpr double kLineStep = 0.4;
  // Reads lastBand_, so the stake rows must have been added before.
  addSmallPrint(lines, global.px58, lastBand_->y + drop * lastBand_->height(), kLineStep * lastBand_->height());
}

void StakeOverlay::addAmount(Point left, double end, std::optional<Coins> amount, const std::string& note,
                             std::vector<Note>& notes) {
  Image& coin = addImage(view, "coin_drx_big_", left);
  coin.anchor.x = 0;
  if (!amount) return;

  Text& number =
      addText(view, std::to_string(*amount), plainText(global.px80), left + Point{(1 + kCoinGap) * coin.width(), 0});
  number.anchor.x = 0;
  if (note.empty()) return;

  const double size = pick({.pad = global.oniPhone6Plus ? 7.5 : 10, .phone = 12.5});
  Text& small = addText(view, note, plainText(size), number.position() + Point{number.width() + kNoteGap, 0.15 * size});
  small.anchor.x = 0;
  // At least one print size of room remains even where the number has used up its column, which
  // keeps the common scale above zero.
  notes.push_back({.text = &small, .room = std::max(size, end - small.x)});
}

void StakeOverlay::addBalance(Point left) {
  const Size coin = images.frameSize("coin_drx_small_");
  const Size box{4.5 * coin.width, 1.1 * coin.height};
  addRect(view, Box::around(left + Point{box.width / 2, 0}, box), kBoxShade, pick({.pad = 8, .phone = 12}));
  addImage(view, "coin_drx_small_", left + Point{0.6 * coin.width, 0});
  Text& balance = addText(view, std::to_string(global.saves.data().coins), plainText(global.px65),
                          left + Point{1.4 * coin.width, 0});
  balance.anchor.x = 0;
  // The number starts 1.4 coin widths in and may take 2.8, so it ends at 4.2 of the box's 4.5.
  balance.shrinkToWidth(2.8 * coin.width);
}

}  // namespace qd
