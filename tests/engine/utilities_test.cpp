// Strings, digests and files.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <functional>

#include "engine/digest.h"
#include "engine/files.h"
#include "engine/strings.h"
#include "support/temp_folder.h"

namespace qd {
namespace {

TEST(Strings, DropWhatIsNotValidUtf8AndNeverCutACharacter) {
  // A stray continuation, an overlong form, a surrogate, a code beyond the last, a control and half a character.
  for (const std::string bad : {"\x80", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xC2\x85", "\xE2\x99"}) {
    EXPECT_EQ(printable("я" + bad + "♠" + bad), "я♠");
  }
  EXPECT_EQ(cutToBytes("я♠", 4), "я");
  EXPECT_EQ(cutToBytes("я♠", 5), "я♠");
  EXPECT_EQ(cutToBytes("я", 1), "");
}

TEST(Strings, AreNumbersOnlyAsAWhole) {
  EXPECT_EQ(parseNumber("-2.5"), -2.5);
  EXPECT_EQ(parseWhole("1e3"), 1000);
  EXPECT_EQ(parseWhole("2.5"), std::nullopt);
  for (const char* const text : {"", "12x", " 1", "nan", "inf", "1e300"}) EXPECT_FALSE(parseNumber(text)) << text;
}

TEST(Digests, MatchThePublishedVectors) {
  EXPECT_EQ(md4(""), "31d6cfe0d16ae931b73c59d7e0c089c0");                                          // RFC 1320
  EXPECT_EQ(md4("abc"), "a448017aaf21d8525fc10ae87aa6729d");                                       // RFC 1320
  EXPECT_EQ(hmacMd5("what do ya want for nothing?", "Jefe"), "750c783e6ab0b503eaa86e310a5db738");  // RFC 2202
}

// As on a full disk: the file may hold no more than two bytes.
TEST(Files, AWriteThatFailsLeavesTheOldContentAndSaysWhy) {
  const TempFolder folder;
  const std::string old("old\0content", 11);
  const std::filesystem::path file = folder.write("record", old);

  rlimit limit{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
  const rlimit small{.rlim_cur = 2, .rlim_max = limit.rlim_max};
  const sighandler_t handler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  std::error_code reason;
  const bool hasWritten = writeFileAtomically(file, "new", reason);
  setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, handler);
  EXPECT_FALSE(hasWritten);
  EXPECT_EQ(reason, std::errc::file_too_large);
  EXPECT_EQ(readFile(file), old);

  EXPECT_TRUE(writeFileAtomically(file, "new", reason));
  EXPECT_FALSE(reason);
  EXPECT_EQ(readFile(file), "new");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
  EXPECT_EQ(readFile(folder.path()), std::nullopt);
}

// What lies in the draft's place, a link above all, is removed, and what it leads to left alone.
TEST(Files, TheDraftIsAlwaysAFileOfItsOwn) {
  const TempFolder folder;
  const TempFolder outside;
  const std::filesystem::path target = outside.write("target", "theirs");
  const std::filesystem::path file = folder.path() / "record";
  const std::filesystem::path draft = folder.path() / "record.draft";
  const std::vector<std::function<void()>> planters{
      [&] { create_symlink(target, draft); }, [&] { create_symlink(outside.path() / "missing", draft); },
      [&] { create_symlink("/dev/full", draft); }, [&] { create_hard_link(target, draft); },
      [&] { ASSERT_EQ(mkfifo(draft.c_str(), 0600), 0); }};
  for (std::size_t planter = 0; planter < planters.size(); ++planter) {
    planters[planter]();
    EXPECT_TRUE(writeFileAtomically(file, "ours")) << planter;
    EXPECT_EQ(symlink_status(file).type(), std::filesystem::file_type::regular) << planter;
    EXPECT_EQ(readFile(file), "ours") << planter;
    EXPECT_FALSE(exists(symlink_status(draft))) << planter;
  }
  EXPECT_EQ(readFile(target), "theirs");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(outside.path()), {}), 1);

  // A draft that cannot be removed is not written through.
  create_directory(draft);
  std::error_code reason;
  EXPECT_FALSE(writeFileAtomically(file, "new", reason));
  EXPECT_EQ(reason, std::errc::is_a_directory);
  EXPECT_EQ(readFile(file), "ours");
}

}  // namespace
}  // namespace qd
