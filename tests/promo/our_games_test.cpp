// The list of the makers' other games, and the featured one among them.
#include <SDL_image.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/files.h"
#include "host/picture_files.h"
#include "promo/our_games_featured.h"
#include "promo/replies.h"
#include "support/journey.h"
#include "support/menu_harness.h"
#include "support/promo_server.h"

namespace qd {
namespace {

using Json = nlohmann::json;
using testing::ElementsAre;
using testing::IsEmpty;

// The list asked for when a test names no locale; each language has a path of its own.
constexpr const char* kListPath = "/gamedev/ad_quellmarsdrossiks_en.json";

// The app asks for its list while the harness is being built, so a test sets up the server's
// replies first and creates its harness afterwards. The icon of game number n is then found as
// tmp<n>.png, counted from 1.
class CrossPromotion : public testing::Test {
 protected:
  // All games share one icon address, so requests for it can be counted, while the store links
  // carry the number and tell which game was opened.
  Json game(int number) const {
    return {{"name", fmt::format("Game {}", number)},
            {"img", server.url("/icon.png")},
            {"url_apple", fmt::format("https://apple/{}", number)},
            {"url_google", fmt::format("https://google/{}", number)}};
  }
  // The id holds a blank, a comma and an equals sign on purpose, since the saved record uses the
  // last two to separate its fields. The changes are merged last and so replace any default, a
  // null included.
  Json featured(int number, const Json& changes = Json::object()) const {
    Json entry = game(number);
    entry.update({{"id", "a b,c=d"},
                  {"featured", 1},
                  {"version", 1},
                  {"max_shows", 2},
                  {"featured_img_portrait", server.url("/portrait.png")},
                  {"featured_img_close", server.url("/close.png")}});
    entry.update(changes);
    return entry;
  }
  // A plain PNG file's content.
  std::string picture(int width, int height) const {
    // One flat colour fills the picture, and APictureIsDrawnAsItWasDecoded looks for exactly this
    // colour on the screen. Every call writes over the same file, which is fine because the
    // content is returned.
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 0, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, 40, 90, 160, 255));
    const std::filesystem::path file = folder.path() / "picture.png";
    IMG_SavePNG(surface.get(), file.c_str());
    return readFile(file).value();
  }
  void offer(const std::vector<Json>& games) { server.answer(kListPath, Json{{"games", games}}.dump()); }
  void offerGames(int count) {
    std::vector<Json> games;
    for (int number = 1; number <= count; ++number) games.push_back(game(number));
    offer(games);
  }

  PromoServer server;
  TempFolder folder;
};

TEST_F(CrossPromotion, WithoutAListTheButtonOpensNothing) {
  // No reply is set up for the Russian list, so this harness meets a request that fails.
  MenuHarness notFound(server.options("tablet", "ru"));
  EXPECT_THAT(server.takeRequests(),
              testing::Contains(testing::MatchesRegex("/gamedev/ad_quellmarsdrossiks_ru.json\\?killcache=[0-9]{1,6}")));
  EXPECT_THAT(notFound.log, testing::Contains("Network error!"));

  for (const char* reply : {"", "<html>", "[]", R"({"games": {"a": 1}})", R"({"games": []})"}) {
    server.answer(kListPath, reply);
    MenuHarness app(server.options());
    app.press("home_our_game_");
    // Only the last reply, which ends in "[]}", is a proper list. Being empty it still opens the
    // overlay, while the other four leave the button without effect.
    EXPECT_EQ(app.overlay(), std::string_view(reply).ends_with("[]}") ? scene::kOurGames : "") << reply;
  }
}

TEST_F(CrossPromotion, AnIconOpensItsStorePageUnlessTheFingerStrays) {
  offerGames(2);
  for (const auto& [device, link] : {std::pair{"phone", "https://apple/2"}, {"android-phone", "https://google/2"}}) {
    MenuHarness app(server.options(device));
    EXPECT_TRUE(exists(app.folders().temporary / "tmp2.png"));
    app.press("home_our_game_");
    const Point icon = app.find("tmp2.png")->centre;
    // Height decides here: 3 units down cancel the tap, while 20 units sideways with 2 down still
    // open the store page.
    app.drag(icon, icon + Point{0, 3});
    EXPECT_THAT(app.links, IsEmpty());
    app.drag(icon, icon + Point{-20, 2});
    EXPECT_THAT(app.links, ElementsAre(link));
    app.press("nazad_popup_pas_");
    EXPECT_EQ(app.overlay(), "");
  }
}

TEST_F(CrossPromotion, TheRowMovesFarEnoughToShowItsLastGame) {
  struct Case {
    const char* device;
    int games;
    double travel;
  };
  // On the phone two more games add 568 - 247 = 321 units, or 160.5 each. Four games would come to
  // 247 - 321 = -74, so the row does not move at all. The small phone has less room, and there
  // four games already travel 75.
  for (const auto [device, games, travel] :
       {Case{"phone", 4, 0}, {"phone", 6, 247}, {"phone", 8, 568}, {"phone-small", 4, 75}}) {
    SCOPED_TRACE(fmt::format("{} games on {}", games, device));
    offerGames(games);
    MenuHarness app(server.options(device));
    app.press("home_our_game_");
    const Point start = app.find("tmp1.png")->centre;
    app.touch(Phase::Began, start);
    // The finger goes 1000 units in small steps, well past the longest travel of 568, so what is
    // measured is the row's own limit. The touch has not ended yet, so nothing can settle back
    // first.
    for (int step = 1; step <= 200; ++step) app.touch(Phase::Moved, start - Point{5.0 * step, 0});
    EXPECT_NEAR(start.x - app.find("tmp1.png")->centre.x, travel, 1e-6);
  }
}

// The tablet's board shows three games; the row stops with the last of them where the third stood.
TEST_F(CrossPromotion, OnTheTabletsTheRowFollowsTheFingerAndStopsWithItsLastGameInView) {
  for (const char* device : {"tablet", "lowres"}) {
    for (const int games : {2, 4, 8, 20}) {
      SCOPED_TRACE(fmt::format("{} games on {}", games, device));
      offerGames(games);
      MenuHarness app(server.options(device));
      app.press("home_our_game_");
      // With two games there is no third icon. The placeholder only keeps the lookup from failing,
      // as its position is used for more than three games alone.
      const Point third = app.find("tmp3.png").value_or(SeenItem{.centre = {-1, -1}}).centre;
      const std::string last = fmt::format("tmp{}.png", games);
      const Point lastAtStart = app.find(last)->centre;

      // Each move lands in a gap between the icons, or beyond the screen.
      const Point start = app.find("tmp2.png")->centre;
      app.touch(Phase::Began, start);
      app.touch(Phase::Moved, start - Point{35, 0});
      app.touch(Phase::Moved, start - Point{70, 0});
      // Up to three games fit on the board and must stay put; a longer row follows the finger unit
      // for unit.
      EXPECT_NEAR(app.find(last)->centre.x, lastAtStart.x - (games > 3 ? 70 : 0), 1e-6);
      app.touch(Phase::Moved, start - Point{5000, 0});
      app.touch(Phase::Ended, start - Point{5000, 0});
      const Point lastAtEnd = games > 3 ? third : lastAtStart;
      EXPECT_NEAR(app.find(last)->centre.x, lastAtEnd.x, 1e-6);
      EXPECT_THAT(app.links, IsEmpty());
    }
  }
}

// What lies under the board's frame, or beyond the board, is neither seen nor touched.
TEST_F(CrossPromotion, OnTheTabletsTheRowIsClippedToTheInsideOfTheBoardsFrame) {
  offerGames(8);
  for (const char* device : {"tablet", "android-tablet"}) {
    SCOPED_TRACE(device);
    MenuHarness app(server.options(device));
    app.press("home_our_game_");
    const SeenItem board = app.find("textures/bg_popup_pad.png").value();
    // The frame takes 2% of the board's width on either side, which makes 10 units on a board 500
    // wide.
    const double frame = 0.02 * board.size.width;
    const Point icon = app.find("tmp2.png")->centre;
    // The row is checked at rest, and again after it was dragged 40 units to the left, which
    // pushes its first icon partly under the frame.
    for (const double shift : {0.0, -40.0}) {
      app.touch(Phase::Began, icon);
      app.touch(Phase::Moved, icon + Point{shift, 0});
      app.touch(Phase::Ended, icon + Point{shift, 0});
      for (const SeenItem& item : app.look()) {
        // Only names and icons belong to the row; the board itself and the buttons may reach over
        // the frame.
        if (item.layer != Layer::Overlay || (item.text.empty() && !item.file.starts_with("tmp"))) continue;
        // What counts is the part left after clipping. An item without a clip is cut only at zero,
        // as the other bounds are far beyond any screen, and one that is clipped away entirely has
        // nothing to check.
        const Box seen = Box::around(item.centre, item.size).intersected(item.clip.value_or(Box{0, 0, 1e9, 1e9}));
        if (seen.width() <= 0) continue;
        EXPECT_GE(seen.left, board.centre.x - board.size.width / 2 + frame) << item.file << item.text;
        EXPECT_LE(seen.right, board.centre.x + board.size.width / 2 - frame) << item.file << item.text;
      }
    }
    const SeenItem first = app.find("tmp1.png").value();  // partly under the left of the frame
    // The touch that did not move may have opened a store page, so the links are emptied before
    // the taps that count.
    app.links.clear();
    // One unit inside the icon's left edge is hidden by the frame and must not react; one unit
    // inside its right edge is in view and must open the page.
    app.tap(first.centre - Point{first.size.width / 2 - 1, 0});
    EXPECT_THAT(app.links, IsEmpty());
    app.tap(first.centre + Point{first.size.width / 2 - 1, 0});
    EXPECT_THAT(app.links, testing::SizeIs(1));
  }
}

// A name keeps to its item's width, and at least the smallest print, on one line or two.
TEST_F(CrossPromotion, LongNamesBreakOntoASecondLineAndWhatStillDoesNotFitIsCutShort) {
  const std::vector<std::string> names{"Chess", "Solitaire Collection: Klondike, Spider and Free Cell",
                                       "Сборник пасьянсов: Косынка, Паук и Свободная ячейка", "Backgammon Tournament",
                                       "Supercalifragilisticexpialidocious"};
  std::vector<Json> games;
  for (const std::string& name : names) {
    games.push_back(game(static_cast<int>(games.size()) + 1));
    games.back()["name"] = name;
  }
  offer(games);
  for (const char* device : {"tablet", "lowres", "phone-small"}) {
    SCOPED_TRACE(device);
    MenuHarness app(server.options(device));
    app.press("home_our_game_");
    // The distance between two icon centres is the width an item has for itself, and a name may
    // fill 95% of it.
    const double step = app.find("tmp2.png")->centre.x - app.find("tmp1.png")->centre.x;
    const double iconBottom = app.find("tmp1.png")->centre.y + app.find("tmp1.png")->size.height / 2;
    const double shortHeight = app.find("Chess")->size.height;
    // The short name is taken to stand in the px60 print and the smallest print allowed is px40,
    // so the least height follows from the ratio of the two.
    const double leastHeight = shortHeight * app.global().px40 / app.global().px60;

    std::vector<SeenItem> lines;
    for (const SeenItem& item : app.look()) {
      if (item.layer == Layer::Overlay && !item.text.empty()) lines.push_back(item);
    }
    std::vector<Box> boxes;
    for (const SeenItem& line : lines) {
      EXPECT_GE(line.size.height, leastHeight - 1e-6) << line.text;
      EXPECT_LE(line.size.width, 0.95 * step + 1e-6) << line.text;
      EXPECT_GT(line.centre.y - line.size.height / 2, iconBottom) << line.text;
      // The boxes shrink by a millionth, so that lines which merely touch do not count as
      // overlapping through rounding.
      const Box box = Box::around(line.centre, line.size * (1 - 1e-6));
      for (const Box& other : boxes) EXPECT_FALSE(overlap(other, box)) << line.text;
      boxes.push_back(box);
    }
    // Every name is there, broken at blanks, and only what did not fit is gone.
    const auto textOf = [&lines](std::size_t first, std::size_t count) {
      std::string text;
      for (std::size_t index = first; index < first + count; ++index)
        text += (text.empty() ? "" : " ") + lines[index].text;
      return text;
    };
    EXPECT_EQ(lines.front().text, "Chess");
    // One line for "Chess", two for each of the three longer names and one for the single long
    // word make eight. The check must stop the test, because the loop below reads up to lines[6].
    ASSERT_EQ(lines.size(), 8);
    // These are the first lines of the two-line names: 1, 3 and 5 lead to names[1], names[2] and
    // names[3] by integer division.
    for (const std::size_t first : {1, 3, 5}) {
      const std::string& whole = names[first / 2 + 1];
      const std::string shown = textOf(first, 2);
      // The ellipsis takes three bytes in UTF-8, so dropping three bytes leaves the part of the
      // name that was kept. This holds for the Cyrillic name too.
      EXPECT_TRUE(shown == whole || (shown.ends_with("…") && whole.starts_with(shown.substr(0, shown.size() - 3))))
          << shown;
    }
    // A word without blanks has nowhere to break, so it stays on one line.
    EXPECT_THAT(lines.back().text, testing::StartsWith("Super"));
  }
}

TEST_F(CrossPromotion, BrokenEntriesLeaveEmptyPlaces) {
  server.answer("/page.png", "<html>Sorry</html>");
  // The first entry is no object, the second points its picture at a local file and the third gets
  // a web page for a picture. Each still uses up its number, which is why the sound picture of the
  // fourth is tmp4.png.
  std::vector<Json> games{7, {{"name", "Local"}, {"img", "file:///etc/passwd"}}, {{"img", server.url("/page.png")}}};
  games.push_back({{"name", Json::array()}, {"img", server.url("/icon.png")}, {"url_apple", "file:///bin/sh"}});
  // The rest, up to 50,000 entries, have pictures that cannot be fetched; the menu must come up
  // all the same.
  games.resize(50'000, {{"img", server.url("/missing")}});
  offer(games);
  MenuHarness app(server.options("phone"));
  app.press("home_our_game_");
  for (const char* missing : {"tmp1.png", "Local", "tmp2.png", "tmp3.png"}) EXPECT_FALSE(app.find(missing)) << missing;
  EXPECT_FALSE(exists(app.folders().temporary / "tmp3.png"));
  // The fourth game shows its icon, but its link is no web address, so tapping it opens nothing.
  app.tapOn("tmp4.png");
  EXPECT_THAT(app.links, IsEmpty());
}

// On the tablet an icon is 60 units square, and the screen has 2.13 pixels to the unit.
TEST_F(CrossPromotion, PicturesThatClaimTooMuchAreRefusedUnreadAndTheRestKeptNoLargerThanTheScreenNeeds) {
  std::string huge = picture(8, 8);
  // A PNG file starts with an 8-byte signature and the length and type of its first chunk, 4 bytes
  // each, so width and height stand at bytes 16 to 23. The bytes 00 00 20 00 read as 8192. The
  // length 8 is passed because the text contains zero bytes.
  huge.replace(16, 8, std::string("\0\0\x20\0\0\0\x20\0", 8));  // its header claims 8192 by 8192 pixels
  server.answer("/huge.png", huge);
  server.answer("/wide.png", picture(1000, 100));  // wider than any icon could need
  server.answer("/large.png", picture(400, 400));
  server.answer("/portrait.png", picture(2100, 2100));  // too many pixels, though the screen is larger still
  std::vector<Json> games{featured(1, {{"img", server.url("/huge.png")}}), game(2), game(3)};
  games[1]["img"] = server.url("/wide.png");
  games[2]["img"] = server.url("/large.png");
  offer(games);

  MenuHarness app(server.options());
  // Even a wait of no time lets the replies in, so the refusals below are final and not just
  // early.
  app.wait(0ms);
  const std::filesystem::path& temporary = app.folders().temporary;
  for (const char* refused : {"tmp1.png", "tmp2.png", "featured.jpg"}) {
    EXPECT_FALSE(exists(temporary / refused)) << refused;
    EXPECT_FALSE(app.find(refused)) << refused;
  }
  // The close sign must come up without the portrait, or the user could not leave this overlay.
  EXPECT_TRUE(app.find("featured_close.png"));
  // 60 units at 2.13 pixels make 127.8, so the 400 pixel picture is kept at 128 by 128. It is
  // still drawn 60 units wide, as checked below.
  EXPECT_EQ(PictureFiles::decodedSize(temporary / "tmp3.png"), (Size{128, 128}));

  app.press("featured_close.png");
  app.press("home_our_game_");
  EXPECT_EQ(app.find("tmp3.png")->size, (Size{60, 60}));
  EXPECT_THAT(app.log, testing::Contains("Network error - download failed"));
}

// The portrait is drawn as it was decoded away from the event thread: its file is not read again.
TEST_F(CrossPromotion, APictureIsDrawnAsItWasDecoded) {
  server.answer("/portrait.png", picture(300, 400));
  offer({featured(1)});
  MenuHarness app(server.options());
  app.wait(200ms);
  ASSERT_TRUE(app.find("featured.jpg"));
  // The file on disk is spoiled after the portrait has appeared. Drawing from it again would lose
  // the colour that the shot is checked for.
  ASSERT_TRUE(writeFileAtomically(app.folders().temporary / "featured.jpg", "<html>"));
  const std::filesystem::path file = folder.path() / "shot.png";
  app.shot(file);
  const Surface shot(SDL_ConvertSurfaceFormat(decodePicture(file).get(), SDL_PIXELFORMAT_RGBA32, 0));
  // The index runs row by row, the middle row first and then half a row further. That works
  // without the pitch because four bytes per pixel leave no padding at the end of a row.
  const SDL_Color centre = static_cast<const SDL_Color*>(shot->pixels)[shot->h / 2 * shot->w + shot->w / 2];
  EXPECT_EQ((std::array{centre.r, centre.g, centre.b}), (std::array<Uint8, 3>{40, 90, 160}));
}

TEST_F(CrossPromotion, IconsAreFetchedOncePerRun) {
  offerGames(3);
  MenuHarness app(server.options("phone"));
  // Three games with the same address cause three requests. Taking them empties the server's
  // record, so the check at the end sees only what the two openings caused.
  EXPECT_THAT(server.takeRequests(), testing::Contains("/icon.png").Times(3));
  for (int opening = 0; opening < 2; ++opening) {
    app.press("home_our_game_");
    EXPECT_EQ(app.find("tmp3.png")->size, (Size{80, 80}));
    app.press("close_popup_");
  }
  EXPECT_THAT(server.takeRequests(), testing::Not(testing::Contains("/icon.png")));
}

TEST_F(CrossPromotion, TheLastFeaturedGameIsShownOncePerRunAndRemembered) {
  // Featured may be the number 1 or the text "1". The second game is the last one marked, as the
  // third has 0, so it wins over the first.
  offer({featured(1), featured(2, {{"featured", "1"}}), featured(3, {{"featured", 0}})});
  MenuHarness app(server.options());
  app.wait(0ms);
  EXPECT_NEAR(app.find("featured.jpg")->size.height, 0.9 * app.global().sH, 1e-6);
  // A tap in the corner of the screen, away from the close sign, counts as a tap on the game.
  app.tap({2, 2});
  EXPECT_THAT(app.links, ElementsAre("https://apple/2"));
  app.enterMenu();
  EXPECT_EQ(app.overlay(), "");
  app.restartToMenu();
  EXPECT_EQ(app.overlay(), "");
  // The blank, comma and equals sign of the id have become underscores, so the key cannot break up
  // the saved record.
  EXPECT_THAT(app.savedRecord(), testing::HasSubstr("fg_a_b_c_d_v=1,"));
}

// The pictures are made smaller to fit each screen, and by a different share on each.
TEST_F(CrossPromotion, TheCloseSignKeepsItsShareOfThePortraitOnEveryScreen) {
  struct Case {
    int portraitWidth;
    int portraitHeight;
    int signWidth;
    double share;  // of the portrait's width
  };
  // A sign of 96 pixels takes 96 / 1024 = 9.4% of the wide portrait and 96 / 768 = 12.5% of the
  // tall one. A sign of 2000 pixels would be wider than the portrait and is held at three quarters
  // of its width.
  for (const auto [portraitWidth, portraitHeight, signWidth, share] :
       {Case{1024, 768, 96, 96.0 / 1024}, {768, 1024, 96, 96.0 / 768}, {1024, 768, 2000, 0.75}}) {
    server.answer("/portrait.png", picture(portraitWidth, portraitHeight));
    server.answer("/close.png", picture(signWidth, signWidth));
    offer({featured(1)});
    for (const char* device : {"tablet", "tablet-hd", "phone", "android-phone", "lowres"}) {
      SCOPED_TRACE(
          fmt::format("a sign {} wide on a portrait {}x{} on {}", signWidth, portraitWidth, portraitHeight, device));
      MenuHarness app(server.options(device));
      app.wait(0ms);
      const SeenItem portrait = app.find("featured.jpg").value();
      const SeenItem sign = app.find("featured_close.png").value();
      // Both pictures are scaled to whole pixels, so their ratio may be off by a thousandth; the
      // sign's place in the top right corner is held far more tightly.
      EXPECT_NEAR(sign.size.width / portrait.size.width, share, 1e-3);
      EXPECT_NEAR(sign.centre.x + sign.size.width / 2, portrait.centre.x + portrait.size.width / 2, 1e-6);
      EXPECT_NEAR(sign.centre.y - sign.size.height / 2, portrait.centre.y - portrait.size.height / 2, 1e-6);
    }
  }
}

TEST_F(CrossPromotion, TheFeaturedGameNeedsItsNumbersAndCanBeClosedWithoutItsPortrait) {
  // A version that is text or a limit that is null means the game is not featured at all, and the
  // menu stays uncovered.
  for (const Json& fault : {Json{{"version", "new"}}, Json{{"max_shows", nullptr}}}) {
    offer({featured(1, fault)});
    EXPECT_EQ(MenuHarness(server.options()).overlay(), "");
  }
  offer({featured(1, {{"featured_img_portrait", server.url("/missing")}})});
  MenuHarness app(server.options());
  app.wait(0ms);
  app.press("featured_close.png");
  EXPECT_EQ(app.overlay(), "");
  EXPECT_THAT(app.links, IsEmpty());
}

TEST_F(CrossPromotion, AServerThatRefusesLeavesTheAppPlayable) {
  const TempFolder folder;
  // Both addresses lead to a local port that is expected to refuse the connection, so the failure
  // comes from connecting and not from a reply.
  MenuHarness app({.settings = folder.write(
                       "settings.json", R"({"banner_url": "http://127.0.0.1:1", "promo_url": "http://127.0.0.1:1"})")});
  EXPECT_THAT(app.log, testing::Contains("Network error!"));
  app.press("home_our_game_");
  app.press("home_kos_");
  EXPECT_EQ(app.overlay(), scene::pregame("kosynka"));
}

// The engine's own clock goes on without waiting for replies, as it does in a real window.
TEST_F(CrossPromotion, RepliesThatComeLateFindTheirScreensGone) {
  offer({featured(1)});
  Harness app(server.options());
  // Advancing the engine directly takes in no replies, so after ten seconds there is still no list
  // and the button does nothing.
  app.engine().advance(10s);
  app.tapOn("home_our_game_");
  EXPECT_EQ(app.overlay(), "");

  // Now the list arrives, and entering the menu again opens the featured overlay. It and the list
  // are both closed before their pictures are let in by the last wait, which must neither fail nor
  // draw anything.
  app.wait(0ms);
  app.engine().scenes.goTo(scene::kMainMenu);
  app.engine().advance(1s);
  ASSERT_EQ(app.overlay(), scene::kOurGamesFeatured);
  app.tap({2, 2});
  app.tapOn("home_our_game_");
  app.engine().advance(1s);
  app.tapOn("close_popup_");
  app.engine().advance(1s);

  app.wait(0ms);
  EXPECT_EQ(app.overlay(), "");
  for (const char* late : {"featured.jpg", "tmp1.png"}) EXPECT_FALSE(app.find(late)) << late;
}

// Of a list only its first entries are kept, and only the fields that are read, but all of it must be JSON.
TEST(PromoList, IsKeptOnlyAsFarAsItIsReadAndCheckedToItsEnd) {
  // The name must come out as "C", since the later of two equal keys counts and the "B" belongs to
  // a nested object. The picture checks that an escaped quote, an escaped backslash and blanks
  // inside a text survive.
  const std::string game = R"({"name": "A", "img": "a\"  b\\", "more": [{"name": "B"}, {}], "name": "C"})";
  // The loop adds three bytes at a time and stops between 8 and 6 bytes short of 4 MiB, so the
  // closing "]}" still fits below that size.
  std::string tiny = R"({"games": [)" + game;  // just under 4 MiB of entries, nearly all empty
  while (tiny.size() < (std::size_t{4} << 20U) - 8) tiny += ",{}";
  // Properly closed, but about a million levels deep: a parser that called itself for each level
  // would run out of stack.
  const std::string deep = std::string(std::size_t{1} << 20U, '[') + std::string(std::size_t{1} << 20U, ']');
  const std::string blanks(std::size_t{4} << 20U, '\n');
  struct Case {
    std::string reply;
    std::optional<std::size_t> games;
  };
  // Only 200 entries are kept of the long list. A missing or surplus bracket, a missing comma or
  // stray text at the end voids the whole reply, even where the kept entries were fine. Of several
  // "games" keys the last one counts, and one inside another object does not.
  for (const auto& [reply, games] :
       {Case{tiny + "]}", 200},
        {tiny + "]", std::nullopt},
        {tiny + "]}]", std::nullopt},
        {std::string(std::size_t{4} << 20U, '['), std::nullopt},
        {R"({"games": [)" + game + "," + deep + R"(], "games": 1, "games": [)" + game + "]}", 1},
        {R"({"games": {"games": [)" + game + "]}}", std::nullopt},
        {blanks + R"({"games":)" + blanks + "[" + game + "]}" + blanks, 1},
        {R"({"games": [)" + game + ", 1 2]}", std::nullopt},
        {blanks + "x", std::nullopt}}) {
    const std::optional<PromoList> list = parsePromoList(reply);
    // The replies run to megabytes, so a failure prints just their last 40 characters.
    ASSERT_EQ(list ? std::optional(list->our_games.size()) : std::nullopt, games) << reply.substr(reply.size() - 40);
    if (!list) continue;
    EXPECT_EQ(list->our_games[0].name, "C");
    EXPECT_EQ(list->our_games[0].img, "a\"  b\\");
  }
}

// With a limit of 3 the game shows at launches 1, 16 and 31, and is then silent at 46 and 61.
// Version 1.5 at launch 70 starts the count anew and shows at once, then again 15 launches later
// at 85. Versions may therefore differ by a fraction.
TEST(FeaturedRule, ShowsEveryFifteenthStartUpToItsLimitAndAfreshForANewVersion) {
  Record record;
  FeaturedGame game{{}, "id", 1, 3};
  std::vector<std::int64_t> shownAt;
  for (record.launches = 1; record.launches <= 90; ++record.launches) {
    if (record.launches == 70) game.version = 1.5;
    if (claimFeaturedShowing(record, game)) shownAt.push_back(record.launches);
  }
  EXPECT_THAT(shownAt, ElementsAre(1, 16, 31, 70, 85));
}

}  // namespace
}  // namespace qd
