// The app's two languages, and every text that is set in type at run time rather than drawn into the art.
#pragma once

#include <string>
#include <string_view>

namespace qd {

enum class Lang { Russian, English };

// The language for a locale's language code, such as "uk". Any code not known to prefer Russian gets English.
Lang chooseLanguage(std::string_view localeLanguage);

// The string table in one language, in UTF-8. Blanks at either end of a text are part of its layout.
struct LocalText {
  // Seat names. The English ones carry a blank on each side.
  std::string you;      // the user's default name
  std::string henry;    // seat 2
  std::string frencis;  // seat 3
  std::string jack;     // seat 4

  // Notifications. Android gets them without emoji.
  std::string notification_manager_1;  // the coin gift
  std::string notification_manager_2;  // a reminder of the solitaires
  std::string notification_manager_3;  // a reminder of the coin games

  // Durak.
  std::string durak_1;   // end banner: a draw
  std::string durak_2;   // end banner: the user has lost
  std::string durak_3;   // end banner: the user has won
  std::string durak_4;   // bubble: beaten
  std::string durak_5;   // bubble: enough
  std::string durak_6;   // bubble: I'll take
  std::string durak_7;   // banner: your turn (Hearts shows it too)
  std::string durak_8;   // banner: first turn, before a name
  std::string durak_9;   // banner: the first turn is being drawn
  std::string durak_10;  // results: the winner
  std::string durak_11;  // results: a draw
  std::string durak_12;  // results: the Durak
  std::string durak_13;  // footnote, first of two lines
  std::string durak_14;  // footnote, second of two lines
  std::string durak_15;  // footnote on one line

  // Bura. In Russian the combinations are in the accusative, to follow "collected".
  std::string bura_1;   // combination: four trumps
  std::string bura_2;   // combination: four aces
  std::string bura_3;   // combination: four of a suit
  std::string bura_4;   // combination: three aces
  std::string bura_5;   // the user has collected, before a combination and a closing apostrophe
  std::string bura_6;   // its second line: and leads out of turn
  std::string bura_7;   // an opponent has collected, between the name and the combination
  std::string bura_8;   // its second line: and leads out of turn
  std::string bura_9;   // banner: first turn, before a name
  std::string bura_10;  // banner: the first turn is being drawn
  std::string bura_11;  // penalty table: 0 points
  std::string bura_12;  // for the best score
  std::string bura_13;  // penalty table: 2 points
  std::string bura_14;  // for reaching the passing score
  std::string bura_15;  // penalty table: 4 points
  std::string bura_16;  // for missing the passing score
  std::string bura_17;  // penalty table: 6 points
  std::string bura_18;  // for scoring nothing
  std::string bura_19;  // penalty table: what the passing score is (two lines in Russian)
  std::string bura_20;  // new-game footnote
  std::string bura_21;  // results: a draw
  std::string bura_22;  // results: dropped out
  std::string bura_23;  // results footnote, whole
  std::string bura_24;  // its plain beginning
  std::string bura_25;  // its end, the link to the penalty table

  // Hearts.
  std::string hearts_1;  // banner: first turn, before a name
  std::string hearts_2;  // passing banner, first line
  std::string hearts_3;  // passing banner, second line
  std::string hearts_4;  // banner: your turn
  std::string hearts_5;  // the same as hearts_1
  std::string hearts_6;  // footnote, first of two lines
  std::string hearts_7;  // footnote, second of two lines
  std::string hearts_8;  // footnote on one line
  std::string hearts_9;  // results: a draw

  // Nine.
  std::string nine_1;   // end banner: the user has won
  std::string nine_2;   // end banner: has won, after a name
  std::string nine_3;   // banner: your turn
  std::string nine_4;   // banner: first turn, before a name
  std::string nine_5;   // cheat banner, first line
  std::string nine_6;   // cheat banner, second line
  std::string nine_7;   // the same as nine_3
  std::string nine_8;   // the same as nine_4
  std::string nine_9;   // footnote
  std::string nine_10;  // new game: penalty, after its amount
  std::string nine_11;  // new game: plus penalties, after the prize
  std::string nine_12;  // results: broke the bank (two lines in English)
  std::string nine_13;  // results: caught cheating

  // Ochko. Russian has three forms of "points", chosen by the last digit of the number.
  std::string ochko_1;   // points, after 2 to 4
  std::string ochko_2;   // points, after 0 and 5 to 9
  std::string ochko_3;   // points, after 1
  std::string ochko_4;   // turn hint, first line
  std::string ochko_5;   // turn hint, second line
  std::string ochko_6;   // game-over prompt, first line
  std::string ochko_7;   // game-over prompt, second line
  std::string ochko_8;   // a sample of the bust message, only measured
  std::string ochko_9;   // bust message: you scored, before the total
  std::string ochko_10;  // new-game footnote
  std::string ochko_11;  // results: a draw
  std::string ochko_12;  // results footnote, first of two lines
  std::string ochko_13;  // results footnote on one line
  std::string ochko_14;  // results footnote, second of two lines

  // Well.
  std::string well_1;  // banner: first turn, before a name
  std::string well_2;  // banner: your turn
  std::string well_3;  // banner: the first turn is being drawn
  std::string well_4;  // footnote, first of two lines
  std::string well_5;  // footnote, second of two lines
  std::string well_6;  // results: the winner
  std::string well_7;  // footnote on one line

  // The name prompt and the two settings overlays.
  std::string enter_name_1;   // name prompt: the length limit
  std::string sttings_pas_1;  // solitaire settings: restart notice, first line
  std::string sttings_pas_2;  // solitaire settings: restart notice, second line
  std::string sttings_drx_1;  // coin-game settings: the name's length limit
  std::string sttings_drx_2;  // coin-game settings: restart notice
};

LocalText makeLocalText(Lang lang, bool onAndroid);

}  // namespace qd
