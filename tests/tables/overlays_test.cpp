// The overlays that the games of each section share: the roads between them, and what they store.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/devices.h"
#include "support/journey.h"
#include "support/menu_harness.h"

namespace qd {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* kClose = "close_popup_";
constexpr const char* kBack = "nazad_popup_pas_";
constexpr const char* kSettings = "settings_icon_menu_popup_";
constexpr const char* kRulesItem = "pravila_icon_menu_popup_";
constexpr const char* kFinish = "zakonchit_icon_menu_popup_";
constexpr const char* kRestart = "update_icon_menu_popup_";
constexpr const char* kHome = "home_icon_menu_popup_";

// One trip: `from` is shown over the game's table, the buttons are pressed in order, and `overlay`
// must be up at the end.
struct Road {
  std::string from;
  std::vector<const char*> buttons;
  std::string overlay;
  // False where the road ends in the main menu. That includes playing again, which goes to the
  // game's pregame overlay there.
  bool staysAtTable = true;
};

// One app per device takes all the roads in turn. Each road enters the table again, because the
// one before may have ended in the main menu.
void walk(const std::string& game, const std::vector<Road>& roads) {
  for (const char* device : {"tablet", "phone-small"}) {
    MenuHarness app({.device = device});
    for (const Road& road : roads) {
      SCOPED_TRACE(fmt::format("{} from {} on {}", testing::PrintToString(road.buttons), road.from, device));
      app.enterTable(game);
      app.show(road.from);
      for (const char* button : road.buttons) {
        // Emptied before each press, so that `at(0)` is the first sound of this press. A silent
        // button makes `at` throw, and sounds after the first are not looked at.
        app.sounds.clear();
        app.press(button);
        EXPECT_EQ(app.sounds.at(0), kClickSound);
      }
      EXPECT_EQ(app.overlay(), road.overlay);
      EXPECT_EQ(app.scene(), road.staysAtTable ? scene::table(game) : scene::kMainMenu);
      // No road may cost or earn coins, not even those that give up the game. As the app is
      // shared, a change on one road would show on the following ones too.
      EXPECT_EQ(app.record().coins, 1000);
    }
  }
}

TEST(SolitaireOverlays, LeadWhereTheyShould) {
  using namespace scene;
  // Settings opened from the in-game menu step back to it. After a detour through the rating
  // button they no longer do: closing that overlay leads to the settings, and their back button
  // then ends without the menu.
  walk("yukon", {
                    {kMenuIngame, {kClose}, ""},
                    {kMenuIngame, {kSettings, kBack}, kMenuIngame},
                    {kMenuIngame, {kSettings, kClose}, kMenuIngame},
                    {kMenuIngame, {kRulesItem, kClose}, kMenuIngame},
                    {kMenuIngame, {kSettings, "reting_popup_", kClose}, kSettingsPas},
                    {kMenuIngame, {kSettings, "reting_popup_", kClose, kBack}, ""},
                    {kMenuIngame, {kFinish, "glav_menu_popup_"}, "", false},
                    {kMenuIngame, {kFinish, "igrat_zanovo_popup_"}, pregame("yukon"), false},
                    {kWinnerPas, {"glav_menu_popup_"}, "", false},
                    {kWinnerPas, {"igrat_zanovo_popup_"}, pregame("yukon"), false},
                });
}

TEST(DrossiksOverlays, LeadWhereTheyShould) {
  using namespace scene;
  // Here both ways out of the game ask first: `da_popup_` leaves the table and `otmena_popup_`
  // returns to the in-game menu. Saving the settings leads to the same place as stepping back from
  // them.
  walk("well", {
                   {kMenuIngameDrx, {kClose}, ""},
                   {kMenuIngameDrx, {kSettings, kBack}, kMenuIngameDrx},
                   {kMenuIngameDrx, {kSettings, "save_popup_drx_"}, kMenuIngameDrx},
                   {kMenuIngameDrx, {kRulesItem, kBack}, kMenuIngameDrx},
                   {kMenuIngameDrx, {kHome, "otmena_popup_"}, kMenuIngameDrx},
                   {kMenuIngameDrx, {kHome, "da_popup_"}, "", false},
                   {kMenuIngameDrx, {kRestart, "da_popup_"}, pregame("well"), false},
               });
}

// Three wins left by the play-again button are counted but do not ask for a rating. The fourth is
// left by the main menu button, and only then does the rating overlay come up.
TEST(SolitaireOverlays, EveryWinCountsButOnlyTheMainMenuButtonChecksTheCount) {
  MenuHarness app;
  app.enterTable("spider");
  app.show(scene::kLooserPas);
  EXPECT_THAT(app.takeSounds(), ElementsAre("sounds/loose-2.mp3"));
  for (int win = 0; win < 3; ++win) {
    // The overlay is put up directly, so no solitaire has to be played to its end.
    app.show(scene::kWinnerPas);
    EXPECT_EQ(app.sounds.back(), "sounds/win-1.mp3");
    app.press("igrat_zanovo_popup_");
  }
  // The comma belongs to the match: without it, a count of 30 would pass for 3.
  EXPECT_THAT(app.savedRecord(), HasSubstr("wins_pas_counter=3,"));
  EXPECT_FALSE(app.global().show_rate_app);
  app.show(scene::kWinnerPas);
  app.press("glav_menu_popup_");
  app.wait(500ms);
  EXPECT_EQ(app.overlay(), scene::kRateApp);
}

TEST(SolitaireOverlays, AChosenBackIsStoredAndShownOnTheTable) {
  MenuHarness app;
  app.enterTable("kosynka");
  app.show(scene::kSettingsPas);
  app.tapOn("k_rubashka3_1_");
  EXPECT_THAT(app.savedRecord(), HasSubstr("rubaska_pas=3,"));
  // In the settings both backs are on show, and only their opacity tells the chosen one from the
  // rest.
  EXPECT_EQ(app.find("k_rubashka3_1_")->alpha, 1);
  EXPECT_EQ(app.find("k_rubashka1_1_")->alpha, 0.5);
  app.press(kClose);
  // With the settings closed, a back can only be found on the table's cards, so the old one must
  // be gone altogether.
  EXPECT_TRUE(app.find("k_rubashka3_1_"));
  EXPECT_FALSE(app.find("k_rubashka1_1_"));
}

// The list of sounds is checked as a whole, so neither the switch itself nor the tap on a back
// after it may have made any.
TEST(SettingsSwitches, TheSoundGoesOffSilentlyAndComesOnWithAClick) {
  MenuHarness app;
  app.show(scene::kSettingsPas);
  app.tapOn("sound_on_popup_");
  app.tapOn("k_rubashka2_1_");
  EXPECT_THAT(app.sounds, IsEmpty());
  // The second half starts from what was stored, and in the other section's settings, so the
  // switch must be both saved and shared. Finding `sound_off_popup_` there already proves it.
  app.restartToMenu();
  app.show(scene::kSettingsDrx);
  app.tapOn("sound_off_popup_");
  EXPECT_THAT(app.sounds, ElementsAre(kClickSound));
  EXPECT_THAT(app.savedRecord(), HasSubstr("sounds=1,"));
}

// The first tap replaces the switch by a restart notice for two seconds, and the second comes as
// soon as the switch is back. Had that tap flipped the layout again, the phone would restart
// without the tablet's layout.
TEST(SettingsSwitches, TwoTapsOnTheLayoutSwitchFlipItOnce) {
  for (const char* overlay : {scene::kSettingsPas, scene::kSettingsDrx}) {
    MenuHarness app({.device = "phone-large"});
    app.show(overlay);
    app.tapOn("padphone_");
    app.wait(1999ms);
    EXPECT_FALSE(app.find("padphone_"));
    EXPECT_TRUE(app.find("Restart the game") || app.find("Restart the game to apply changes!"));
    // Completes the 2000 ms after which the switch must be there again; at 1999 ms it was still
    // missing.
    app.wait(1ms);
    app.tapOn("padphone_");
    app.press(kClose);
    app.wait(2s);
    app.restart();
    EXPECT_TRUE(app.global().onTablet);

    // The harness's default device must not be offered the switch at all.
    MenuHarness tablet;
    tablet.show(overlay);
    EXPECT_FALSE(tablet.find("padphone_"));
  }
}

TEST(NamePrompt, StoresWhatIsFitToBeANameAndStartsTheGame) {
  // The limit is 24 bytes of UTF-8, never splitting a letter. Twelve Cyrillic letters of two bytes
  // fill it exactly, while one Latin letter before twelve of them makes 25, so the last is dropped
  // and 23 remain. Commas and equals signs, which delimit the fields of the saved record, are left
  // out, as are control characters and invalid bytes. When only blanks or nothing remain, the
  // default name is stored.
  const std::pair<std::string, std::string> kCases[]{
      {std::string(30, 'a'), std::string(24, 'a')},
      {"Абвгдеёжзийкл", "Абвгдеёжзийк"},
      {"aАбвгдеёжзийк", "aАбвгдеёжзий"},
      {"Ann, coins=5", "Ann coins5"},
      {"A\tn\xFFn\n", "Ann"},
      {",=", " You "},
      {"", " You "},
      {"   ", " You "},
      {" , = ", " You "},
  };
  MenuHarness app;
  // Where the prompt leads on to, whether it is confirmed or closed.
  app.global().next_scene = scene::table("durak");
  for (const auto& [typed, stored] : kCases) {
    app.enterMenu();
    app.show(scene::kEnterName);
    app.type(typed);
    app.press("ok_");
    EXPECT_THAT(app.savedRecord(), HasSubstr("player_name=" + stored + ","));
    EXPECT_EQ(app.scene(), scene::table("durak"));
    EXPECT_FALSE(app.isKeyboardShown);
  }

  // The last case has left the default name in the record, so a name stored by closing would be
  // noticed. The game starts all the same.
  app.enterMenu();
  app.show(scene::kEnterName);
  app.type("Ann");
  app.press(kClose);
  EXPECT_TRUE(app.global().hasDefaultName());
  EXPECT_EQ(app.scene(), scene::table("durak"));
}

TEST(DrossiksOverlays, TheSettingsChangeTheNameOnlyWhenItIsSaved) {
  MenuHarness app;
  app.enterTable("durak");
  app.show(scene::kSettingsDrx);
  app.type("Anna");
  app.press("save_popup_drx_");
  EXPECT_TRUE(app.find("Anna"));

  app.show(scene::kSettingsDrx);
  app.key("backspace");
  EXPECT_TRUE(app.find("Ann"));
  // The settings give way to another overlay without being saved, so the shortened "Ann" must be
  // forgotten. The letter typed here must reach neither a keyboard nor the name.
  app.show(scene::kNotifGold);
  app.type("x");
  EXPECT_FALSE(app.isKeyboardShown);
  EXPECT_EQ(app.record().player_name, "Anna");
}

// The opponents' names are stored with blanks around them in English, and the winner's row is the fullest.
TEST(DrossiksResults, NamesShareOneSizeAndStandClearOfTheirRow) {
  // The flag asks for the results of a round instead of those of the whole game.
  const std::pair<const char*, bool> kGames[]{{"durak", false},  {"bura", false},  {"bura", true},  {"ochko", false},
                                              {"hearts", false}, {"hearts", true}, {"well", false}, {"nine", false}};
  struct Language {
    const char* locale;
    std::array<const char*, 4> names;  // as they should be shown
  };
  for (const char* device : {"tablet", "phone-small"}) {
    for (const auto& [locale, names] : {Language{"en", {"Captain Nemo", "Henry", "Francis", "Jack"}},
                                        Language{"ru", {"Капитан Немо", "Генри", "Френсис", "Джек"}}}) {
      const std::string user = names.front();
      MenuHarness app({.device = device, .locale = locale});
      app.record().player_name = user;
      const LocalText& text = app.global().text;
      for (const auto& [game, isRound] : kGames) {
        SCOPED_TRACE(fmt::format("{}{} on {} in {}", game, isRound ? " round" : "", device, locale));
        app.global().game_type = game;
        app.global().res_data = {{}, {.name = text.henry}, {.name = text.frencis}, {.name = text.jack}};
        // Seat 0 is the player and gets no name here: the one shown comes from the record. Its
        // large reward and scores leave the name the least room.
        app.global().res_data[0] = {.winner = true, .reward = 500, .current_score = 26, .total_score = 120};
        app.show(isRound ? scene::roundResults(game) : scene::results(game));

        const std::vector<SeenItem> seen = app.look();
        std::vector<Box> shown;
        for (const char* name : names) {
          const std::optional<SeenItem> item = app.find(name);
          ASSERT_TRUE(item) << name;
          shown.push_back(Box::around(item->centre, item->size));
          // Equal heights mean equal print sizes, so a long name that was shrunk alone to fit its
          // row would fail here.
          EXPECT_NEAR(shown.back().height(), shown.front().height(), 1e-9) << name;
        }
        for (const SeenItem& item : seen) {
          const Box box = Box::around(item.centre, item.size);
          const Box& name = shown.front();
          if (item.layer != Layer::Overlay || !item.file.empty() || item.text == user) continue;
          // An item belongs to the player's row if its centre lies within the height of the
          // player's name.
          if (item.centre.y < name.top || item.centre.y > name.bottom) continue;
          EXPECT_TRUE(box.left >= name.right || box.right <= name.left) << item.text << item.frame;
        }
      }
    }
  }
}

// The fullest rows of each sheet: two-digit totals, the reward beside a round's score, amounts of every sign.
struct Sheet {
  const char* game;
  bool isRound;
  std::vector<SeatResult> rows;
};

// Rows go by seat, the player's first, and fields left out keep their defaults. The order of the
// sheets must be the same on every call, since a sheet is compared with the tablet's by its index.
std::vector<Sheet> fullestSheets() {
  return {
      {"bura",
       false,
       {{.winner = true, .reward = 600, .total_score = 8},
        {.current_score = 6, .total_score = 12},
        {.current_score = 4, .total_score = 14},
        {.total_score = 12}}},
      {"bura", true, {{.ni4 = true, .total_score = 10}, {.ni4 = true, .total_score = 4}, {.current_score = 6}, {}}},
      {"hearts",
       false,
       {{.winner = true, .reward = 200, .current_score = 22, .total_score = 45},
        {.current_score = 4, .total_score = 104},
        {.total_score = 80},
        {.total_score = 90}}},
      {"hearts",
       false,
       {{.ni4 = true, .reward = 50, .current_score = 52, .total_score = 61},
        {.ni4 = true, .reward = 50, .total_score = 61},
        {.current_score = 52, .total_score = 151},
        {.total_score = 99}}},
      {"ochko",
       false,
       {{.winner = true, .reward = 200, .points = 21, .wins = 1}, {.points = 19}, {.points = 25}, {.points = 0}}},
      {"nine", false, {{.reward = -10}, {.reward = -20}, {.winner = true, .reward = 1250}, {}}},
      {"well", false, {{}, {}, {}, {.winner = true, .reward = 200}}},
      {"durak", false, {{.winner = true, .reward = 400}, {.durak = true}, {}, {}}},
  };
}

std::vector<SeenItem> sheetItems(MenuHarness& app, const Sheet& sheet) {
  app.global().game_type = sheet.game;
  app.global().res_data = sheet.rows;
  // Seat 0 is skipped because its name comes from the record.
  for (std::size_t seat = 1; seat < sheet.rows.size(); ++seat)
    app.global().res_data[seat].name = app.global().text.henry;
  app.show(sheet.isRound ? scene::roundResults(sheet.game) : scene::results(sheet.game));
  std::vector<SeenItem> seen = app.look();
  // Leaves out the table below and whatever is too faint to be seen covering something. The rest
  // keeps its order, by which the items are later paired with the tablet's.
  std::erase_if(seen, [](const SeenItem& item) { return item.layer != Layer::Overlay || item.alpha < 0.1; });
  return seen;
}

// Lines of print that stand one below the other, or one after the other, meet at an edge up to rounding.
Box inkOf(const SeenItem& item) { return Box::around(item.centre, {item.size.width - 1e-6, item.size.height - 1e-6}); }

// The nearest item on either side of one, in its row.
const SeenItem* beside(const std::vector<SeenItem>& seen, const SeenItem& item, int side) {
  // Stays null when nothing stands on that side. Otherwise it points into `seen`, and is valid
  // only as long as that vector is unchanged.
  const SeenItem* nearest = nullptr;
  for (const SeenItem& other : seen) {
    const Box box = boxOf(other);
    // The other item's height decides what is in the row: its box must span this item's centre,
    // however tall either is.
    if (&other == &item || !other.file.empty() || item.centre.y < box.top || item.centre.y > box.bottom) continue;
    // `side` is -1 for left and 1 for right. Seen from x = 100 with side -1, an item at 80 gives
    // 20 and counts, while one at 130 gives -30 and does not.
    if ((other.centre.x - item.centre.x) * side <= 0) continue;
    if (!nearest || std::abs(other.centre.x - item.centre.x) < std::abs(nearest->centre.x - item.centre.x)) {
      nearest = &other;
    }
  }
  return nearest;
}

// The sheets hold their art and print apart on every screen: nothing covers anything else, a name ends a blank and a
// slant short of its amount, an amount ends a slant of its letters and as much again before its coin, a coin stands as
// far from what follows it, and a total leaves its badge's rim clear. Where a phone shows the tablet's board smaller,
// the sheet is the tablet's, made smaller.
TEST(DrossiksResults, KeepEverythingApartOnEveryScreen) {
  for (const char* locale : {"en", "ru"}) {
    // Kept across the devices of one language. `deviceNames()` has to list the tablet before any
    // other device that uses its layout, or `at(index)` below throws.
    std::vector<std::vector<SeenItem>> onTablet;
    for (const std::string& device : deviceNames()) {
      MenuHarness app({.device = device, .locale = locale});
      app.record().player_name = "Captain Nemo";
      const double slant = kFancySlant * 100 / app.fonts().lineHeight({Sladkoeshka, 100});  // for a line's height
      const std::vector<Sheet> sheets = fullestSheets();
      for (std::size_t index = 0; index < sheets.size(); ++index) {
        const Sheet& sheet = sheets[index];
        SCOPED_TRACE(fmt::format("sheet {} ({}) on {} in {}", index, sheet.game, device, locale));
        const std::vector<SeenItem> seen = sheetItems(app, sheet);
        for (const SeenItem& item : seen) {
          const Box box = boxOf(item);
          if (!item.file.empty()) continue;  // the board
          for (const SeenItem& other : seen) {
            // A total is meant to lie on its badge. Joining the frames finds the badge whichever
            // of the two comes first, since print has no frame.
            const bool onBadge = (item.frame + other.frame).starts_with("round_bg") && other.centre == item.centre;
            if (&other == &item || !other.file.empty() || onBadge) continue;
            EXPECT_FALSE(overlap(inkOf(item), inkOf(other)))
                << item.text << item.frame << " on " << other.text << other.frame;
          }
          if (item.frame.starts_with("coin_drx")) {
            const SeenItem& amount = *beside(seen, item, -1);
            EXPECT_GE(box.left - boxOf(amount).right, 2 * slant * amount.size.height - 1e-6) << amount.text;
            // A name ends a blank of its print and its lean short of the amount.
            if (const SeenItem* name = beside(seen, amount, -1); name && !name->text.empty()) {
              // Works the font size back from the height on the screen, so that the blank is
              // measured as large as the name is really drawn.
              const Font print{Sladkoeshka, name->size.height * 100 / app.fonts().lineHeight({Sladkoeshka, 100})};
              EXPECT_GE(boxOf(amount).left - boxOf(*name).right,
                        app.fonts().width(print, " ") + kFancySlant * print.size - 1e-6)
                  << name->text << " before " << amount.text;
            }
            if (const SeenItem* next = beside(seen, item, 1); next && !next->text.empty()) {
              EXPECT_GE(boxOf(*next).left - box.right, 2 * slant * amount.size.height - 1e-6) << next->text;
            }
          }
          if (item.frame.starts_with("round_bg")) {
            // The total is known by having exactly the centre of its badge; one drawn off centre
            // is not found and ends the test.
            const auto total = std::ranges::find_if(
                seen, [&item](const SeenItem& other) { return !other.text.empty() && other.centre == item.centre; });
            ASSERT_NE(total, seen.end());
            EXPECT_LE(total->size.width, 0.6 * item.size.width + 1e-9) << total->text;
            EXPECT_LE(total->size.height, 0.9 * item.size.height + 1e-9) << total->text;
          }
        }

        if (device == "tablet") onTablet.push_back(seen);
        // The phone layout has its own proportions and is done here. What follows is for devices
        // that show the tablet's.
        if (!app.global().onTablet) continue;
        const std::vector<SeenItem>& drawnFor = onTablet.at(index);
        ASSERT_EQ(seen.size(), drawnFor.size());
        // Gives an item's edges as shares of the board's width, from its top left corner. The
        // vertical ones are divided by the width too, so a board stretched in one direction does
        // not pass. On a board 500 wide that starts at 100, an edge at 150 is 0.1, and may differ
        // from the tablet's by 0.01, which is 5 units there.
        const auto onBoard = [](const std::vector<SeenItem>& items, const SeenItem& item) {
          const Box board =
              boxOf(*std::ranges::find_if(items, [](const SeenItem& seen) { return !seen.file.empty(); }));
          const Box box = boxOf(item);
          return std::array{(box.left - board.left) / board.width(), (box.right - board.left) / board.width(),
                            (box.top - board.top) / board.width(), (box.bottom - board.top) / board.width()};
        };
        // Items are paired by the order in which they were seen. The equal counts asserted above
        // keep the index in range, and the texts show whether the pairs match.
        for (std::size_t at = 0; at < seen.size(); ++at) {
          EXPECT_EQ(seen[at].text, drawnFor[at].text);
          const std::array here = onBoard(seen, seen[at]);
          const std::array there = onBoard(drawnFor, drawnFor[at]);
          for (std::size_t edge = 0; edge < here.size(); ++edge) {
            EXPECT_NEAR(here.at(edge), there.at(edge), 0.01) << seen[at].text << seen[at].frame;
          }
        }
      }
    }
  }
}

// Closing returns to the overlay named in `prev_scene` and empties it, so the same step back
// cannot be taken twice.
TEST(DrossiksOverlays, NotEnoughCoinsShowsTheBalanceAndStepsBackOnce) {
  MenuHarness app;
  app.record().coins = 17;
  app.global().prev_scene = scene::pregame("durak");
  app.show(scene::kNoCoinsDrx);
  EXPECT_TRUE(app.find("17"));
  app.press(kClose);
  EXPECT_EQ(app.overlay(), scene::pregame("durak"));
  EXPECT_EQ(app.global().prev_scene, "");
}

}  // namespace
}  // namespace qd
