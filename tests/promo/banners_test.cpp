// The banner client against its service: what goes over the wire, what is cached, and when a banner shows.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/digest.h"
#include "engine/files.h"
#include "promo/extbanners.h"
#include "support/menu_harness.h"
#include "support/pictures.h"
#include "support/promo_server.h"

namespace qd {
namespace {

using Json = nlohmann::json;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;
using testing::UnorderedElementsAre;

// Sets up the banner client against a server that gives prepared answers and records each request.
// offer() sets the list of ads, a restart of the app fetches it, and the pictures go to a folder
// within the caches. The tests then compare the requests, the files kept and what the menu shows.
// Taking the requests also empties the record, so a test takes them once before the step it wants
// to watch.
class BannerClient : public testing::Test {
 protected:
  // The two platforms get different pictures and links, so a test can tell which variant was
  // taken. The old_app_id is 100 more than the id and comes back as to_app in the reports: ad 9 is
  // reported as 109.
  static Json ad(int id, const std::string& picture, const std::string& link = "https://store/app?a=1") {
    return {{"id", id},
            {"old_app_id", 100 + id},
            {"ios", 1},
            {"ios_image_en", picture},
            {"ios_link_wide", link},
            {"android", 1},
            {"android_image_ru", "android-" + picture},
            {"android_link", "market://details"}};
  }
  void offer(const std::vector<Json>& ads) {
    // The app_id holds an apostrophe and a space, and the reports are expected to carry both
    // unchanged.
    server.answer("getAds", Json{{"cnt", ads.size()}, {"app_id", "it's 42"}, {"ads", ads}}.dump());
  }

  // Two starts: the first list only fills the cache, and the second brings the ads, whose newest is shown at once.
  void startWithNewAds(MenuHarness& app, const std::vector<Json>& ads) {
    offer({ad(1, "old.png")});
    app.restartToMenu();
    offer(ads);
    app.restartToMenu();
    app.wait(0ms);
  }

  static std::filesystem::path bannerFolder(const Harness& app) { return app.folders().caches / "banners"; }
  static std::vector<std::string> cachedFiles(const Harness& app) {
    std::vector<std::string> names;
    // Throws when the folder does not exist, and gives the names in no fixed order, so lists of
    // several names are compared without regard to order.
    for (const auto& entry : std::filesystem::directory_iterator(bannerFolder(app))) {
      names.push_back(entry.path().filename());
    }
    return names;
  }
  static std::string deviceId(Harness& app) {
    return hmacMd5(app.engine().ports.device.vendorId, app.global().build.banner_hmac_key);
  }

  PromoServer server;
};

TEST_F(BannerClient, ReportsTheDeviceAndAsksForAdsAtStart) {
  MenuHarness app(server.options());
  const std::string& name = app.engine().ports.device.appName;
  // Other requests may come among these, and their order is not checked. The repeated action in
  // the last one is expected as it stands.
  EXPECT_THAT(server.takeRequests(),
              testing::IsSupersetOf({"app_name=" + name + "&action=sendUserInfo&adv_id=" + deviceId(app),
                                     "action=getAds&app_name=" + name,
                                     "action=getUserInfo&action=getUserInfo&adv_id=" + deviceId(app)}));
  EXPECT_EQ(server.header("User-Agent"), "Tallyrock Network Agent/1.00");
  EXPECT_EQ(server.header("Content-Type"), "application/x-www-form-urlencoded");
  EXPECT_EQ(server.header("Accept-Language"), "en-US");
}

TEST_F(BannerClient, ShowsABannerOnEveryTenthEntryUntilItsCornerIsTouched) {
  offer({ad(1, "one two.png")});
  MenuHarness app(server.options());
  // Starting the app was the first entry, so the count goes on from 2. The banner shows at 10 and
  // at 20, and the loop ends with it on the screen.
  for (int entry = 2; entry <= 20; ++entry) {
    app.enterMenu();
    app.wait(0ms);
    ASSERT_EQ(app.find("one two.png").has_value(), entry % 10 == 0) << entry;
  }
  app.wait(0ms);
  EXPECT_EQ(server.takeRequests().back(), "action=save_show_ad&app=it's 42&to_app=101");
  EXPECT_NEAR(app.find("one two.png")->size.width, 409.6, 1e-9);

  // The height is that of a game's button, which would open its overlay if the touch passed
  // through the banner.
  app.tap({5, app.find("home_kos_")->centre.y});
  EXPECT_EQ(app.overlay(), "") << "the menu beneath is out of reach";
  // Half of the banner's width is 204.8, so a touch 200 to the right of the centre falls just
  // within its right edge. It closes the banner without opening the link or sending a report.
  app.tap({app.global().centerX + 200, 5});
  app.wait(0ms);
  EXPECT_FALSE(app.find("one two.png"));
  EXPECT_THAT(app.links, IsEmpty());
  EXPECT_THAT(server.takeRequests(), IsEmpty());
}

TEST_F(BannerClient, ShowsTheNewestNewAdAtOnceAndReportsATap) {
  MenuHarness app(server.options());
  // Ad 12 has the highest id, but its picture was already cached by the first start, so it is not
  // new. Of the others 9 is the newest, though it is neither first nor last in the list.
  startWithNewAds(app, {ad(7, "7.png"), ad(9, "9.png"), ad(8, "8.png"), ad(12, "old.png")});
  server.takeRequests();
  app.tapOn("9.png");
  app.wait(0ms);
  EXPECT_THAT(app.links, ElementsAre("https://store/app?a=1"));
  EXPECT_THAT(server.takeRequests(), ElementsAre("action=redirect_save_ads&app=it's 42&adv_id=" + deviceId(app) +
                                                 "&path=https://store/app?a=1&to_app=109"));
  EXPECT_FALSE(app.find("9.png"));
  // The same list is fetched again, but an ad that has been shown as new does not come up at once
  // a second time.
  app.restartToMenu();
  EXPECT_FALSE(app.find("9.png"));
}

TEST_F(BannerClient, TakesTheVariantOfItsPlatformAndLanguage) {
  MenuHarness app(server.options("android-phone", "ru"));
  startWithNewAds(app, {ad(2, "2.png")});
  app.tapOn("android-2.png");
  EXPECT_THAT(app.links, ElementsAre("market://details"));

  // Both a language code with a region and a language's own name are understood. A code must hold
  // all of "ru", so "r" falls back to English, as does the empty string.
  for (const char* language : {"ru-RU", "Русский", "українська"}) EXPECT_EQ(bannerLanguage(language), "ru");
  for (const char* language : {"uk", "r", ""}) EXPECT_EQ(bannerLanguage(language), "en");
}

TEST_F(BannerClient, CachesNothingButPicturesWithPlainNames) {
  MenuHarness app(server.options());
  server.answer("/static/ads/page.png", "<html>Sorry</html>");
  const std::string outside = app.folders().documents / "escaped.png";
  // In turn: a path that climbs out of the folder, an absolute path, the parent folder itself, a
  // backslash, a zero byte, a name of 504 characters, a picture that the server lacks, and a page
  // in place of a picture. The length 6 is given so that the string does not end at its zero byte.
  startWithNewAds(app, {ad(2, "../documents/escaped.png"), ad(3, outside), ad(4, ".."), ad(5, "a\\b.png"),
                        ad(6, std::string("a\0.png", 6)), ad(7, std::string(500, 'a') + ".png"), ad(8, "missing.jpg"),
                        ad(9, "page.png")});
  // The cache is empty even of old.png, which the first list brought and the second no longer
  // names.
  EXPECT_THAT(cachedFiles(app), IsEmpty());
  EXPECT_FALSE(std::filesystem::exists(outside));
  EXPECT_FALSE(app.find("page.png"));

  // The flag has waited for its picture, and outlives a start on which the service says nothing.
  ASSERT_TRUE(writeFileAtomically(bannerFolder(app) / "page.png", encodedPicture(40, 80)));
  // This is no list at all, which differs from an empty one: an empty list would take the picture
  // away.
  server.answer("getAds", "nil");
  app.restartToMenu();
  app.wait(0ms);
  EXPECT_TRUE(app.find("page.png"));
}

// A picture cut short in coming is not kept, and one that an earlier run kept cut short goes when it would be shown and
// comes whole with the next list.
TEST_F(BannerClient, ShowsAndKeepsNoPictureCutShort) {
  const std::string picture = encodedPicture(100, 100, PictureFormat::Jpeg);
  const std::string cut = picture.substr(0, picture.size() * 6 / 10);
  server.answer("/static/ads/2.jpg", cut);
  MenuHarness app(server.options());
  startWithNewAds(app, {ad(2, "2.jpg")});
  EXPECT_THAT(cachedFiles(app), IsEmpty());

  ASSERT_TRUE(writeFileAtomically(bannerFolder(app) / "2.jpg", cut));
  // The ad still waits to be shown as new, so this entry tries its picture, finds it cut short and
  // removes the file.
  app.enterMenu();
  app.wait(0ms);
  EXPECT_FALSE(app.find("2.jpg"));
  EXPECT_THAT(cachedFiles(app), IsEmpty());

  server.answer("/static/ads/2.jpg", picture);
  app.restartToMenu();
  app.enterMenu();
  app.wait(0ms);
  EXPECT_TRUE(app.find("2.jpg"));
  EXPECT_EQ(readFile(bannerFolder(app) / "2.jpg"), picture);
}

TEST_F(BannerClient, KeepsOnlyThePicturesThatTheServiceStillListsAndNoneOfTheAppsOwnFiles) {
  MenuHarness app(server.options());
  const std::filesystem::path ownFile = app.folders().caches / "drawing";
  ASSERT_TRUE(writeFileAtomically(ownFile, "processor"));
  // Works only because the folder is still empty, as no list with ads has come yet.
  std::filesystem::remove(bannerFolder(app));
  // The app has to put a real folder in place of this link. The documents hold banners.db, so
  // listings without that name show that the link is gone, and the file's survival shows that no
  // clearing went through it.
  std::filesystem::create_directory_symlink(app.folders().documents, bannerFolder(app));
  // The ad's picture has the same name as the app's own file one folder higher, and the two must
  // stay apart.
  server.answer("/static/ads/drawing", encodedPicture(40, 80));
  for (int run = 1; run <= 3; ++run) {
    const std::string first = fmt::format("{}-1.png", run);
    const std::string second = fmt::format("{}-2.png", run);
    offer({ad(10 * run + 1, first), ad(10 * run + 2, second), ad(10 * run + 3, "drawing")});
    app.restartToMenu();
    EXPECT_THAT(cachedFiles(app), UnorderedElementsAre(first, second, "drawing")) << run;
    // The next run's list does not name this file, so it is gone from the listing of runs 2 and 3.
    // The one written after run 3 stays, since no further list comes.
    ASSERT_TRUE(writeFileAtomically(bannerFolder(app) / "stray.png", "left by another run"));
  }
  EXPECT_EQ(readFile(ownFile), "processor");
  EXPECT_TRUE(std::filesystem::exists(app.folders().documents / "banners.db"));

  // A list that does not come takes nothing away.
  server.answer("getAds", "nil");
  app.restartToMenu();
  EXPECT_THAT(cachedFiles(app), UnorderedElementsAre("3-1.png", "3-2.png", "drawing", "stray.png"));
}

TEST_F(BannerClient, FetchesWhatItsFolderHasRoomForTheNewestFirst) {
  MenuHarness app(server.options());
  offer({ad(1, "1.png"), ad(2, "2.png"), ad(3, "3.png")});
  app.restartToMenu();
  // Large enough to leave no room for another, and then, when the first is no longer listed, room for one at a time.
  std::filesystem::resize_file(bannerFolder(app) / "1.png", 30 << 20);
  // Together the two take 70 MiB, which leaves no room. Once 1.png goes, the 40 MiB of this one
  // leave enough for the small pictures.
  std::filesystem::resize_file(bannerFolder(app) / "2.png", 40 << 20);

  offer({ad(1, "1.png"), ad(2, "2.png"), ad(7, "7.png"), ad(9, "9.png")});
  server.takeRequests();
  app.restartToMenu();
  app.wait(0ms);
  EXPECT_THAT(server.takeRequests(), Not(Contains(StartsWith("/static/ads/"))));
  EXPECT_THAT(cachedFiles(app), UnorderedElementsAre("1.png", "2.png"));
  EXPECT_FALSE(app.find("9.png")) << "an ad whose picture finds no room is not new";

  offer({ad(2, "2.png"), ad(7, "7.png"), ad(9, "9.png"), ad(8, "8.png")});
  app.restartToMenu();
  app.wait(0ms);
  std::vector<std::string> fetched = server.takeRequests();
  std::erase_if(fetched, [](const std::string& request) { return !request.starts_with("/static/ads/"); });
  // The order is by falling id and not that of the list, which has 7, 9, 8. 2.png is not fetched
  // again because it is still in the folder.
  EXPECT_THAT(fetched, ElementsAre("/static/ads/9.png", "/static/ads/8.png", "/static/ads/7.png"));
  EXPECT_THAT(cachedFiles(app), UnorderedElementsAre("2.png", "7.png", "8.png", "9.png"));
  EXPECT_TRUE(app.find("9.png"));
}

TEST_F(BannerClient, OpensOnlyWebAndStoreLinks) {
  // Two schemes that are neither web nor store, one of them with "://" further on, then a text
  // that a program would read as an option, an address with a line break, and no link at all. The
  // tap still closes the banner in each case.
  for (const char* link : {"file:///etc/passwd", "javascript:alert(1)//://", "--help", "https://a\nb", ""}) {
    MenuHarness app(server.options());
    startWithNewAds(app, {ad(2, "2.png", link)});
    app.tapOn("2.png");
    EXPECT_THAT(app.links, IsEmpty()) << link;
    EXPECT_FALSE(app.find("2.png"));
    // The server outlives the app of each round, so its list is emptied here. Otherwise the next
    // app would already find this ad at its first start.
    offer({});
  }
}

TEST_F(BannerClient, TakesFromAnyReplyWhatItValidlyHolds) {
  const std::string good = ad(1, "1.png").dump();
  // Each reply is paired with whether the good ad is shown from it. A count of 1 covers only the
  // null before the good ad, so that ad is not reached, and a count of -1 covers none. The deeply
  // nested lists must be turned down without using up the stack. In the last reply the count is
  // far larger than the list, the app_id has the wrong type and the first ad is a number, yet the
  // good ad is still taken.
  const std::pair<std::string, bool> kReplies[]{
      {"", false},
      {"[1]", false},
      {R"({"cnt": 2, "ads": "x"})", false},
      {R"({"cnt": 1, "ads": [{"ios": 1, "ios_image_en": {}}]})", false},
      {R"({"cnt": 1, "ads": [{"ios": 0, "ios_image_en": "1.png"}]})", false},
      {R"({"cnt": -1, "ads": [)" + good + "]}", false},
      {R"({"cnt": 1, "ads": [null, )" + good + "]}", false},
      {R"({"cnt": 1, "ads": )" + std::string(100'000, '[') + std::string(100'000, ']') + "}", false},
      {R"({"cnt": 1e12, "app_id": [], "ads": [7, )" + good + "]}", true},
  };
  for (const auto& [reply, showsAd] : kReplies) {
    server.answer("getAds", reply);
    MenuHarness app(server.options());
    // With nine entries counted, the next one is the tenth and calls for a banner. The count
    // returns to 0 even when there is no ad to show.
    app.global().settings.setSetting("entering_menu", 9);
    app.enterMenu();
    app.wait(0ms);
    EXPECT_EQ(app.find("1.png").has_value(), showsAd) << reply.substr(0, 80);
    EXPECT_EQ(app.global().settings.getSetting("entering_menu"), Settings::Value(0));
  }
}

}  // namespace
}  // namespace qd
