// The save record on disk: what survives a restart, and what a damaged file comes to.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include "engine/files.h"
#include "support/harness.h"

namespace qd {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

// Runs the app in a Harness, looks at the save file it leaves, and starts it again on content that
// a test has put there. The tests work from both ends: record() shows what the app holds in
// memory, and readFile what has reached the disk. restartOn replaces the whole file before the
// restart, so the app reads that content at its next start.
class SaveRecord : public testing::Test {
 protected:
  // Fetched anew at each use, so that no test keeps a reference across a restart.
  Record& record() { return app.global().saves.data(); }
  void restartOn(std::string_view content) {
    ASSERT_TRUE(writeFileAtomically(file, content));
    app.restart();
  }

  Harness app;
  // Built from app's folders, so it must be declared after app.
  std::filesystem::path file = app.folders().documents / "quellmarsanddrossiks_025.txt";
};

TEST_F(SaveRecord, StartsWithTheDefaultsAndCountsEveryStart) {
  EXPECT_THAT(*readFile(file), AllOf(HasSubstr("coins=1000,"), HasSubstr("launches=1,"), HasSubstr("NextCoinsTime=-1,"),
                                     HasSubstr("player_name= You ,"), HasSubstr("coins_lt=1700000000,")));
  // The clock moves on by 100 s, yet coins_lt keeps the time of the first start.
  app.restart(100s);
  EXPECT_EQ(record().launches, 2);
  EXPECT_EQ(record().coins_lt, 1'700'000'000);
  EXPECT_EQ(record().player_name, "You");
  EXPECT_TRUE(app.global().hasDefaultName());
}

TEST_F(SaveRecord, NoValueCanAddAKey) {
  record().player_name = "Я,coins=5%";
  app.global().saves.addCoins(-1030);
  // The comma, equals sign and percent sign are what the format itself uses, so they are written
  // as %2C, %3D and %25.
  EXPECT_THAT(*readFile(file), HasSubstr("player_name=Я%2Ccoins%3D5%25,"));
  app.restart();
  EXPECT_EQ(record().player_name, "Я,coins=5%");
  EXPECT_EQ(record().coins, -30);
}

TEST_F(SaveRecord, ReadsLooseFormsAndKeepsUnknownKeys) {
  // Blanks and line breaks drop out, so the second entry reads as coins=77=9, gives 77 and wins
  // over coins=1. Broken escapes stay as they are, and rated counts as set even with 0.
  restartOn("coins=1,co ins=7\r\n7=9,,stray,=1,player_name=a%2cb%zz%,future=x%3Dy,rated=0,sounds=0,");
  EXPECT_EQ(record().coins, 77);
  EXPECT_EQ(record().player_name, "a,b%zz%");
  EXPECT_TRUE(record().rated);
  EXPECT_FALSE(app.global().sounds.soundsPlaying);
  EXPECT_THAT(*readFile(file), HasSubstr("future=x%3Dy,"));
}

TEST_F(SaveRecord, DamagedValuesFallBackToTheDefaults) {
  // Covers an empty file, bytes that are no text, words for numbers, an overflowing number and
  // values out of range.
  for (const char* content : {"", "\xFF\xFE\x01", "coins=lots,rubaska_pas=9,launches=x,player_name=%FF%0A,",
                              "coins=1e999,rubaska_pas=0,launches=-4,"}) {
    SCOPED_TRACE(content);
    restartOn(content);
    EXPECT_EQ(record().coins, 1000);
    EXPECT_EQ(record().rubaska_pas, 1);
    // The damaged count starts over, and this start is the first.
    EXPECT_EQ(record().launches, 1);
    EXPECT_TRUE(app.global().hasDefaultName());
  }
}

TEST_F(SaveRecord, ADamagedFileIsKeptBesideTheNewOneUntilTheNextDamage) {
  const std::filesystem::path copy = file.string() + ".damaged";
  // A restart on an intact file must not leave a copy.
  app.restart();
  EXPECT_FALSE(exists(copy));
  for (const char* content : {"coins=97x,player_name=Ann,", "coins=12,launches=x,"}) {
    restartOn(content);
    EXPECT_EQ(readFile(copy), content);
    EXPECT_THAT(*readFile(file), HasSubstr("launches=1,"));
    EXPECT_THAT(app.log, Contains("error:save file damaged; kept it as " + copy.string()));
  }
  // Only the damaged value is lost; the coins beside it are kept.
  EXPECT_THAT(*readFile(file), HasSubstr("coins=12,"));
  app.restart();
  EXPECT_EQ(readFile(copy), "coins=12,launches=x,");
}

// None of them may hold up the start, as opening a pipe for reading would.
TEST_F(SaveRecord, WhatIsNotAFileIsNotReadNorOverwritten) {
  const std::vector<std::function<void(const std::filesystem::path&)>> makers{
      [](const auto& path) { create_symlink(path, path); },  // a loop, which not even root can open
      [](const auto& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); },
      [](const auto& path) { create_directory(path); }};
  for (const auto& make : makers) {
    remove(file);
    make(file);
    // symlink_status looks at the link itself, where status would try to follow the loop.
    const std::filesystem::file_type type = symlink_status(file).type();
    app.restart();
    app.global().saves.addCoins(5);
    // The 1000 default coins and the 5 added live in memory, though nothing can be saved.
    EXPECT_EQ(record().coins, 1005);
    EXPECT_EQ(symlink_status(file).type(), type);
    remove(file);
  }
}

TEST_F(SaveRecord, AFailedWriteIsLoggedAndMadeUpByTheNext) {
  // With its folder gone, the file cannot be written.
  remove_all(app.folders().documents);
  app.global().saves.addCoins(5);
  EXPECT_THAT(app.log,
              Contains(fmt::format("error:cannot write file save file {}: No such file or directory", file.string())));
  create_directory(app.folders().documents);
  // Writes the whole record from memory, so the coins whose write failed are in it.
  app.global().saves.save();
  EXPECT_THAT(*readFile(file), HasSubstr("coins=1005,"));
}

}  // namespace
}  // namespace qd
