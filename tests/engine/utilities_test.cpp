// Strings, digests and files.
#include <gtest/gtest.h>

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

TEST(Files, AWriteThatFailsLeavesTheOldContent) {
  const TempFolder folder;
  const std::string old("old\0content", 11);
  const std::filesystem::path file = folder.write("record", old);

  std::filesystem::create_symlink("/dev/full", folder.path() / "record.draft");
  EXPECT_FALSE(writeFileAtomically(file, "new"));
  EXPECT_EQ(readFile(file), old);

  EXPECT_TRUE(writeFileAtomically(file, "new"));
  EXPECT_EQ(readFile(file), "new");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
  EXPECT_EQ(readFile(folder.path()), std::nullopt);
}

}  // namespace
}  // namespace qd
