/*
 * Builds the hub in layers: the scenery first, then the coin box with the button for the other
 * games, then the two columns of game buttons. The coin box is fed through two hooks, one for a
 * changed balance and one for the countdown, and both are set before the tick is started. A tap on
 * a game ends in choose(), which records the game and opens its pregame overlay, while each
 * showing of the menu runs the entry step.
 */
#include "menu/main_menu.h"

#include "menu/balance_box.h"
#include "menu/entry_step.h"

namespace qd {

MainMenu::MainMenu(const Toolkit& toolkit, Promotion& promotion, FreeCoinsTick& tick)
    : Screen(toolkit), promotion_(promotion) {
  addScenery();
  addBottomBar(tick);
  addColumn(Section::Quellmars, quellmars_games);
  addColumn(Section::Drossiks, drossiks_games);
  tick.start();
  promotion.notif_mgr.cancelNotifications();
}

void MainMenu::didShow() {
  global.inited = true;
  runEntryStep(global, promotion_, view);
}

void MainMenu::addScenery() {
  addPicture(view, "bg_home_bg_small.jpg", kFullScreenPicture);
  Image& plate = addFlush(view, "home_dark_bg_", {0.5, 1});
  plate.y += 0.01 * plate.height();
  addFlush(view, "home_h1_", {0.5, 0});
  addFlush(view, "bg_home_lb", {0, 1});
  addFlush(view, "bg_home_rb", {1, 1});
  addFlush(view, "bg_home_rt", {1, 0});
  addFlush(view, "bg_home_lt", {0, 0});
}

void MainMenu::addBottomBar(FreeCoinsTick& tick) {
  SheetButton& ourGames = addSheetButton(view, "home_our_game_");
  // The box is placed by the button's height and the button by the box's position, so both must
  // exist before either moves.
  auto& balance = view.add<BalanceBox>(*this);
  balance.moveTo({0.51 * global.sW, global.sH - ourGames.height() - 0.5});
  ourGames.moveTo(balance.position() + Point{0.9 * balance.box.width(), 0});

  actOn(ourGames, Phase::Ended, [this] {
    play(Sound::s1);
    // OurGames reads the list as it is built, so without one the tap only plays its sound.
    if (promotion_.loader.list()) scenes().showOverlay(scene::kOurGames, fade_time);
  });
  global.updateCoins = {balance, [&balance] { balance.updateCoins(); }};
  tick.onTick = {balance, [&balance](std::optional<Seconds> left) { balance.showCountdown(left); }};
}

void MainMenu::addColumn(Section section, std::span<const GameEntry> games) {
  const bool isLeft = section == Section::Quellmars;
  // On tablets a quarter of each button lies beyond the edge, and its label is centred on the rest.
  const double inset = pick({.pad = 0.25, .phone = 0.5});
  const double labelShift = pick({.pad = 0.125, .phone = 0});
  for (const GameEntry& game : games) {
    SheetButton& button = addSheetButton(view, isLeft ? "pas_button_popup_main_" : "drossk_button_popup_main_");
    const double fromEdge = inset * button.width();
    // Rows are set out around the middle of the screen: ind 3 lies half a button's height above
    // it, ind 4 half below. On a tablet a button 200 wide has its centre 50 from the edge.
    button.moveTo({isLeft ? fromEdge : global.sW - fromEdge, global.centerY + (game.ind - 3.5) * button.height()});
    button.addImgText(game.texture, isLeft ? -labelShift : labelShift);
    actOn(button, Phase::Ended, [this, section, game] { choose(section, game); });
  }
}

void MainMenu::choose(Section section, const GameEntry& game) {
  play(Sound::s2);
  play(Sound::s4);
  if (section == Section::Drossiks) global.res_data.clear();
  global.game_type = game.g;
  scenes().showOverlay(scene::pregame(game.g), fade_time);
}

}  // namespace qd
