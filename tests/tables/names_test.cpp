// How the coin games write a seat's name into a sentence.
#include <gtest/gtest.h>

#include "core/language_data.h"
#include "tables/drossiks/names.h"

namespace qd {
namespace {

// The English names are stored with a blank on each side, and the Russian sentences begin with the blank they need.
TEST(NameThen, LeavesOutTheBlanksStoredAroundTheNameAndPutsOneBetweenWords) {
  const LocalText english = makeLocalText(Lang::English, false);
  const LocalText russian = makeLocalText(Lang::Russian, false);
  const struct {
    std::string name;
    std::string rest;
    std::string sentence;
  } kCases[]{
      {english.jack, english.nine_2, "Jack's won!"},
      {russian.jack, russian.nine_2, "Джек выиграл!"},
      {english.henry, english.bura_7 + english.bura_4 + "'", "Henry has collected 'MOSCOW'"},
      {russian.henry, russian.bura_7 + russian.bura_4 + "'", "Генри собрал 'МОСКВУ'"},
      {"  Captain Nemo ", " 's won!", "Captain Nemo's won!"},
      {"Ann", "  has collected ", "Ann has collected"},
  };
  for (const auto& [name, rest, sentence] : kCases) EXPECT_EQ(nameThen(name, rest), sentence) << name << rest;
}

}  // namespace
}  // namespace qd
