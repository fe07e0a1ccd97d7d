// The settings store, the layout choice, the free-coin timer, the rate check and the data files.
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/files.h"
#include "support/harness.h"
#include "support/temp_folder.h"

namespace qd {
namespace {

using Value = Settings::Value;

// Drives the app's services through a Harness, mostly by changing a file or a saved value,
// restarting, and asking the service again. The tests of settings and databases damage, replace or
// plant files in the app's documents folder and then expect a default value and an app that still
// reaches its menu. Stakes, Rules and BuildSettings are loaded directly from small JSON files in a
// temporary folder. Each test builds its own Harness or folder, so no state passes between them.
TEST(SettingsStore, ReturnsWhatWasLastStoredWhateverItsTypeOrName) {
  Harness app;
  const std::string name = "x'; DROP TABLE settings; --";
  // A name that was never stored reads as 0, not as an error.
  EXPECT_EQ(app.global().settings.getSetting(name), Value(0));
  // The three values go under one name, so each replaces the one before, across a change of type
  // as well.
  for (const Value& value : {Value(5), Value("it's"), Value(-7)}) {
    app.global().settings.setSetting(name, value);
    app.restart();
    EXPECT_EQ(app.global().settings.getSetting(name), value);
  }
}

TEST(SettingsStore, ARowChangedFromOutsideReadsAsZero) {
  // In turn: another value under the old hash, no hash, the row moved to another name, and a
  // number turned into text.
  for (const char* change : {"UPDATE settings SET int = 6", "UPDATE settings SET hash = NULL",
                             "UPDATE settings SET var = 'b'", "UPDATE settings SET int = NULL, text = '9'"}) {
    Harness app;
    Settings& settings = app.global().settings;
    settings.setSetting("a", 5);
    // Runs the statement on the same database file through a second connection, while the app has
    // it open.
    const Database outsider(app.engine().ports.log, app.folders().documents / "data.db", change);
    EXPECT_EQ(settings.getSetting("a"), Value(0)) << change;
    // Matters for the renamed row: the 5 stored as "a" must not be accepted as the value of "b".
    EXPECT_EQ(settings.getSetting("b"), Value(0)) << change;
  }
}

TEST(SettingsStore, DamagedDatabasesDoNotStopTheApp) {
  Harness app;
  for (const char* file : {"data.db", "banners.db"}) {
    // A page of plain letters, which has no SQLite header.
    ASSERT_TRUE(writeFileAtomically(app.folders().documents / file, std::string(4096, 'x')));
  }
  app.restart();
  app.waitForMenu();
  EXPECT_EQ(app.global().settings.getSetting("entering_menu"), Value(0));
}

TEST(LayoutChoice, FlipsOncePerRequestAndThenHolds) {
  Harness app({.device = "phone-plus"});
  for (const Layout& expected : {kPhoneLayout, kPadLayout, kPhoneLayout}) {
    app.global().saves.data().need_to_change_template = true;
    app.global().saves.save();
    app.restart();
    // The second restart comes without a new request. If the first had left the request standing,
    // this one would flip the layout back.
    app.restart();
    EXPECT_EQ(app.global().PadPhoneSuf, expected.PadPhoneSuf);
    EXPECT_EQ(app.global().px80, expected.px80);
  }
}

TEST(FreeCoinTimer, StartsAfreshOnlyWithoutADeadlineOrAfterItsGrace) {
  Harness app;
  const std::int64_t now = HarnessOptions().epoch.count();
  // A reference into the record, so the loop sets the deadline through it and reads back what the
  // timer made of it.
  std::int64_t& deadline = app.global().saves.data().NextCoinsTime;
  // A deadline 3 s past still stands and gives -3; at 4 s past, or with none, a new countdown of
  // 5400 s begins. One still to come, even 9000 s ahead, is left alone.
  for (const auto& [stored, left] :
       {std::pair{kNoCountdown, 5400}, {now - 3, -3}, {now - 4, 5400}, {now + 9000, 9000}}) {
    deadline = stored;
    EXPECT_EQ(app.global().charity.getTimeUntilCoins().count(), left);
    // The new deadline is stored as well: now + 5400 where the countdown began afresh, the old
    // value otherwise.
    EXPECT_EQ(deadline, now + left);
  }
}

TEST(RateCheck, FallsDueAtTheThirdWinUnlessTheUserHasRated) {
  for (const bool rated : {false, true}) {
    Harness app;
    Global& global = app.global();
    global.saves.data().rated = rated;
    // One win in this counter and the two below in the other make three, so the check goes by
    // their sum.
    global.saves.data().wins_pas_counter = 1;
    global.playerWinsDrxGame();
    EXPECT_FALSE(global.show_rate_app);
    global.playerWinsDrxGame();
    EXPECT_EQ(global.show_rate_app, !rated);
    // For a user who has rated, the wins are not even counted.
    EXPECT_EQ(global.saves.data().wins_drx_counter, rated ? 2 : 0);
  }
}

TEST(DataFiles, GiveOnlyWhatIsWellFormed) {
  Harness app;
  const TempFolder resources;
  // A copy with another resources folder. Its log is still the app's, where the two errors are
  // looked for.
  Ports ports = app.engine().ports;
  ports.folders.resources = resources.path();
  EXPECT_FALSE(Stakes(ports).amount("well", "cost"));
  EXPECT_TRUE(loadRules(ports, Lang::English).empty());
  EXPECT_THAT(app.log, testing::IsSupersetOf({"[ERROR]:no coins file", "[ERROR]:no rules file"}));

  // A whole number passes, also when written as text. The negative, the fraction, the word and the
  // list are refused, "e" is absent, and "nine" is no object at all.
  resources.write("data/drx_coins.json",
                  R"({"well": {"cost": 10, "win": "40", "a": -1, "b": 1.5, "c": "x", "d": [1]}, "nine": 3})");
  const Stakes stakes(ports);
  EXPECT_EQ(stakes.amount("well", "cost"), 10);
  EXPECT_EQ(stakes.amount("well", "win"), 40);
  for (const char* key : {"a", "b", "c", "d", "e"}) EXPECT_FALSE(stakes.amount("well", key)) << key;

  resources.write("data/rules.json", R"({"well": [7, {"header": "H"}, {"header": "H", "text": "T"}], "nine": 3})");
  const Rules rules = loadRules(ports, Lang::Russian);
  // Of the three entries only the one with both header and text is left, and "nine", which holds
  // no list, gets no entry.
  EXPECT_THAT(rules, testing::ElementsAre(testing::Pair("well", testing::SizeIs(1))));
}

// Each file that the app writes, its draft or a database's journal, made a link to an empty file elsewhere, which a
// database would take for a new one.
TEST(DataFiles, ALinkInThePlaceOfOneIsNeverFollowed) {
  const TempFolder outside;
  for (const char* name : {"quellmarsanddrossiks_025.txt.draft", "quellmarsanddrossiks_025.txt.damaged.draft",
                           "notifications.json.draft", "data.db", "data.db-journal", "banners.db-journal"}) {
    Harness app;
    const std::filesystem::path documents = app.folders().documents;
    // The stray word makes the record damaged, so the next start also keeps a copy of it, which
    // brings the .damaged.draft name into use.
    ASSERT_TRUE(writeFileAtomically(documents / "quellmarsanddrossiks_025.txt", "coins=5,damaged"));
    const std::filesystem::path target = outside.write(name, "");
    // The harness may have made this file already, and a link cannot be created over it.
    remove(documents / name);
    create_symlink(target, documents / name);
    app.restart();
    app.waitForMenu();
    app.global().saves.addCoins(1);
    app.global().settings.setSetting("a", 5);
    app.suspend();
    // Any byte here would have been written through the link.
    EXPECT_EQ(file_size(target), 0) << name;
    // The 5 coins from the file and the 1 added: the link has not cost the player the record.
    EXPECT_EQ(app.global().saves.data().coins, 6) << name;
    for (const char* file : {"quellmarsanddrossiks_025.txt", "notifications.json"}) {
      EXPECT_EQ(symlink_status(documents / file).type(), std::filesystem::file_type::regular) << name << " " << file;
    }
  }
}

// A database, or a file that SQLite keeps beside it, planted as something that is not a plain file of its own: a FIFO
// that SQLite would wait on for ever, a folder, or a link to a file elsewhere that SQLite would write into.
TEST(DataFiles, ADatabaseWithAStrangeFileIsDoneWithout) {
  enum class Kind { Fifo, Folder, HardLink, Link };
  const TempFolder outside;
  for (const auto& [name, kind] : {std::pair{"data.db-journal", Kind::Fifo},
                                   {"banners.db-journal", Kind::Fifo},
                                   {"data.db-wal", Kind::HardLink},
                                   {"data.db-journal", Kind::HardLink},
                                   {"data.db", Kind::HardLink},
                                   {"banners.db-shm", Kind::HardLink},
                                   {"banners.db-wal", Kind::Folder},
                                   {"data.db-wal", Kind::Link},
                                   {"data.db", Kind::Fifo}}) {
    const std::string file = name;
    SCOPED_TRACE(file);
    Harness app;
    // An ordinary run first, so that the databases exist and "a" holds 5 before anything is
    // planted.
    app.waitForMenu();
    app.global().settings.setSetting("a", 5);
    app.suspend();
    const std::filesystem::path planted = app.folders().documents / file;
    remove(planted);
    // SQLite writes into a journal that is empty, and a log that is not.
    const std::filesystem::path target = outside.write(file, file.ends_with("-wal") ? "outside" : "");
    if (kind == Kind::Fifo) {
      ASSERT_EQ(mkfifo(planted.c_str(), 0600), 0);
    }
    if (kind == Kind::Folder) create_directory(planted);
    if (kind == Kind::HardLink) create_hard_link(target, planted);
    if (kind == Kind::Link) create_symlink(target, planted);
    // A hard link shows as a regular file here, so for that kind the target's content below is the
    // check that tells.
    const std::filesystem::file_type plantedType = symlink_status(planted).type();
    const Coins coins = app.global().saves.data().coins;

    app.restart();
    app.waitForMenu();
    app.global().saves.addCoins(1);
    app.global().settings.setSetting("a", 6);
    app.suspend();
    // "data.db-journal" gives "data.db". A name without a dash is kept whole, as find returns
    // npos.
    const std::string database = file.substr(0, file.find('-'));
    EXPECT_THAT(app.log, testing::Contains(fmt::format(
                             "error:database {}: its file \"{}\" is not a plain file of its own", database, file)));
    // Without data.db neither the old 5 nor the new 6 can be read. When banners.db is the one
    // affected, the settings work as usual.
    EXPECT_EQ(app.global().settings.getSetting("a"), Value(database == "data.db" ? 0 : 6));
    // The coins are kept in the save record, which does not depend on either database.
    EXPECT_EQ(app.global().saves.data().coins, coins + 1);
    EXPECT_EQ(readFile(target), file.ends_with("-wal") ? "outside" : "");
    EXPECT_EQ(symlink_status(planted).type(), plantedType);
  }
}

TEST(BuildSettings, AFileReplacesOnlyTheKeysThatItHolds) {
  const TempFolder folder;
  // The file's value wins over the one from the assets folder, and the unknown key "other" does no
  // harm.
  const BuildSettings settings =
      loadBuildSettings(QUELLMARS_ASSETS_DIR, folder.write("a.json", R"({"makers_url": "https://x/", "other": 1})"));
  EXPECT_EQ(settings.makers_url, "https://x/");
  // Absent from the file, so it comes from the assets folder.
  EXPECT_EQ(settings.banner_hmac_key.size(), 17);
  // A known key with a value of the wrong type is an error, not a reason to fall back.
  EXPECT_THROW(loadBuildSettings(QUELLMARS_ASSETS_DIR, folder.write("b.json", R"({"promo_url": 1})")),
               std::runtime_error);
}

}  // namespace
}  // namespace qd
