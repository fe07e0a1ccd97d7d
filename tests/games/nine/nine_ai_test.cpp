// Nine's opponent, with no display.
#include <gtest/gtest.h>

#include "games/nine/ai.h"
#include "support/faces.h"

namespace qd::nine {
namespace {

// Gives Nine's opponent a hand and the cards already laid, and expects the one card it should lay,
// or none when nothing fits.
TEST(NineOpponent, Chooses) {
  struct Case {
    const char* hand;
    const char* laid;
    const char* expected;
  };
  for (const Case& one : std::initializer_list<Case>{
           {"9s 9d 9c", "", "9d"},
           {"6h 7d", "9d 8d 7h 8h 9h 10h Jh Qh Kh", "6h"},
           {"6h 7d", "9d 8d 7h 8h 9h 10h Jh Qh Kh Ah", "7d"},
           {"Ah 7d", "9d 8d 7h 8h 9h 10h Jh Qh Kh", "7d"},
           {"6h 6s", "9d 7h 8h 9h 10h Jh Qh Kh 7s 8s 9s 10s Js Qs Ks", "6s"},
           {"7c 7s Kd", "9d 10d Jd Qd 9s 8s 9c 8c", "7c"},
           {"Kd Ks 8d", "9d 10d Jd Qd 9s 10s Js Qs", "Kd"},
           {"10d 8d 9c Jd", "9d", "8d"},
           {"9c 9s 7d", "9d", "9s"},
           {"7d Jd 8s 10c", "9d", ""},
       }) {
    const std::optional<Face> choice = selectCardForTurn(faces(one.hand), faces(one.laid));
    // The optional card becomes a list, so that no choice compares with an empty row: on 9d alone,
    // 7d and Jd are a step too far, and 8s and 10c lack their nines.
    EXPECT_EQ(choice ? Faces{*choice} : Faces{}, faces(one.expected)) << one.hand << " on " << one.laid;
  }
}

}  // namespace
}  // namespace qd::nine
