/*
 * Holds the app's run-time texts in both languages as tables, and builds from them the string
 * table for one language. A locale code is first matched against a list to choose the language.
 * The builder then copies that language's column into the fields of a LocalText, and on Android
 * lays a second, shorter table over the result. The tables are constants and no state is kept
 * between calls, so a caller may build a table at any time and owns what it gets.
 */
#include "core/language_data.h"

#include <algorithm>
#include <iterator>
#include <span>

namespace qd {
namespace {

// Codes are compared whole and case by case, so an entry must be the bare lower-case code: "uk" is
// found, whereas "uk-UA" or "UK" would not match it.
constexpr std::string_view kRussianLocales[] = {"ru", "uk", "be", "os", "ka", "ab", "lv", "kk", "az", "he", "mn", "ky"};

// One row of a table: the field to fill, and its text in each language. The key is a pointer to a
// member, not to a string, so the same row serves whichever LocalText is being filled. The texts
// are views of string literals, which last for the whole run and let the tables be constexpr. Rows
// are written by position, and as both texts have the same type, the compiler does not notice if
// English and Russian trade places.
struct Translation {
  std::string LocalText::*key;
  std::string_view en;
  std::string_view ru;
};

// U+FE0F, which asks for the emoji form of the sign before it, is spelled out because it is invisible.
constexpr Translation kTexts[] = {
    {&LocalText::you, " You ", "Вы"},
    {&LocalText::henry, " Henry ", "Генри"},
    {&LocalText::frencis, " Francis ", "Френсис"},
    {&LocalText::jack, " Jack ", "Джек"},

    {&LocalText::notification_manager_1,
     "It's time to paint the town red! ☠\uFE0F⚔ Launch the game for the prize doubloons! 💰",
     "Самое время задать дроссикам жару! ☠\uFE0F⚔ Зайди в игру и получи призовые дублоны! 💰"},
    {&LocalText::notification_manager_2, "It's time to play a couple of solitaires! ♠\uFE0F♦\uFE0F",
     "Самое время разложить пару пасьянсов! ♠\uFE0F♦"},
    {&LocalText::notification_manager_3, "💣☠\uFE0F Fellow drossiks are waiting for you to play cards!",
     "💣☠\uFE0F Коллеги-дроссикы ждут тебя перекинуться парой карт!"},

    {&LocalText::durak_1, "A DRAW!", "НИЧЬЯ!"},
    {&LocalText::durak_2, "YOU'VE LOST!", "ВЫ ПРОИГРАЛИ!"},
    {&LocalText::durak_3, "YOU'VE WON!", "ВЫ ВЫИГРАЛИ!"},
    {&LocalText::durak_4, "BEATEN", "БИТО"},
    {&LocalText::durak_5, "ENOUGH", "ДОСТАТОЧНО"},
    {&LocalText::durak_6, "I'LL TAKE", "БЕРУ"},
    {&LocalText::durak_7, "YOUR TURN", "ВАШ ХОД"},
    {&LocalText::durak_8, "first turn: ", "первым ходит: "},
    {&LocalText::durak_9, "FIRST TURN DRAWING", "ОПРЕДЕЛЕНИЕ ОЧЕРЕДНОСТИ ХОДА"},
    {&LocalText::durak_10, "the winner!", "выиграл!"},
    {&LocalText::durak_11, "a draw", "ничья"},
    {&LocalText::durak_12, "is Durak", "в дураках"},
    {&LocalText::durak_13, "* a drossik who gets rid of the cards the last turn",
     "* последний игрок, оставшийся с картами,"},
    {&LocalText::durak_14, "is declared Durak", "объявляется дураком."},
    {&LocalText::durak_15, "* a drossik with cards when everyone's out - is Durak",
     "* последний игрок, оставшийся с картами, объявляется дураком."},

    {&LocalText::bura_1, "BORAX", "БУРУ"},
    {&LocalText::bura_2, "FOUR ENDS", "ЧЕТЫРЕ КОНЦА"},
    {&LocalText::bura_3, "LETTER", "ПИСЬМО"},
    {&LocalText::bura_4, "MOSCOW", "МОСКВУ"},
    {&LocalText::bura_5, "YOU'VE COLLECTED '", "ВЫ СОБРАЛИ '"},
    {&LocalText::bura_6, "& ACQUIRED A PRIORITY TURN", "И ХОДИТЕ ВНЕ ОЧЕРЕДИ"},
    {&LocalText::bura_7, "has collected '", " собрал '"},
    {&LocalText::bura_8, "& acquired a priority turn", "и ходит вне очереди"},
    {&LocalText::bura_9, "first turn: ", "первым ходит: "},
    {&LocalText::bura_10, "FIRST TURN DRAWING", "РОЗЫГРЫШ ХОДА"},
    {&LocalText::bura_11, "0 penalty points", "0 баллов"},
    {&LocalText::bura_12, "- player's score is the best", "- если игрок набрал больше всех очков"},
    {&LocalText::bura_13, "2 penalty points", "2 балла"},
    {&LocalText::bura_14, "- player reaches the 'passing score' *", "- если игрок добрал до проходного порога *"},
    {&LocalText::bura_15, "4 penalty points", "4 балла"},
    {&LocalText::bura_16, "- player failed to reach the 'passing score' *",
     "- если игрок не добрал до проходного порога"},
    {&LocalText::bura_17, "6 penalty points", "6 баллов"},
    {&LocalText::bura_18, "- player scored 0 points during the game", "- если игрок набрал 0 очков"},
    {&LocalText::bura_19,
     "* the 'passing score' is 31 points if number of players counts two, otherwise it is 21 points",
     "* при игре вдвоем проходной порог равен 31 очкам, в\nостальных случаях это 21 очко"},
    {&LocalText::bura_20, "* the drossik who scores 12 penalty points looses the game",
     "* игра состоит из раундов и ведется до 12 штрафных баллов"},
    {&LocalText::bura_21, "a draw", "ничья"},
    {&LocalText::bura_22, "  dropped out", "выбыл"},
    {&LocalText::bura_23, "* the drossik who scores 12 penalty points looses the game",
     "* игра состоит из раундов и ведется до 12 штрафных баллов"},
    {&LocalText::bura_24, "* the drossik who scores 12 penalty points ", "* игра состоит из раундов и ведется до "},
    {&LocalText::bura_25, "looses the game", "12 штрафных баллов"},

    {&LocalText::hearts_1, "first turn: ", "первым ходит: "},
    {&LocalText::hearts_2, "PASS ANY 3 CARDS", "ПЕРЕДАЙТЕ СОПЕРНИКУ"},
    {&LocalText::hearts_3, "TO THE OPPONENT", "ТРИ ЛЮБЫЕ КАРТЫ"},
    {&LocalText::hearts_4, "YOUR TURN", "ВАШ ХОД"},
    {&LocalText::hearts_5, "first turn: ", "первым ходит: "},
    {&LocalText::hearts_6, "* the game continues until 100 points, a drossik with the lowest",
     "* игра ведется до 100 очков, выигрывает дроссик"},
    {&LocalText::hearts_7, "score wins", "с наименьшим счетом"},
    {&LocalText::hearts_8, "* the game continues until 100 points, a drossik with the lowest score wins",
     "* игра ведется до 100 очков, выигрывает дроссик с наименьшим счетом"},
    {&LocalText::hearts_9, "a draw", "ничья"},

    {&LocalText::nine_1, "YOU'VE WON!", "ВЫ ВЫИГРАЛИ!"},
    {&LocalText::nine_2, "'s won!", " выиграл!"},
    {&LocalText::nine_3, "YOUR TURN", "ВАШ ХОД"},
    {&LocalText::nine_4, "first turn: ", "первым ходит: "},
    {&LocalText::nine_5, "YOU'VE TRIED TO CHEAT", "ВЫ ПЫТАЛИСЬ ЖУЛЬНИЧАТЬ"},
    {&LocalText::nine_6, "AND GOT CAUGHT", "И БЫЛИ ПОЙМАНЫ"},
    {&LocalText::nine_7, "YOUR TURN", "ВАШ ХОД"},
    {&LocalText::nine_8, "first turn: ", "первым ходит: "},
    {&LocalText::nine_9, "* the first drossik who gets rid of all cards wins",
     "* выигрывает тот, кто первый избавится от всех карт"},
    {&LocalText::nine_10, " penalty", " штраф"},
    {&LocalText::nine_11, "+ penalties", "+ штрафы"},
    {&LocalText::nine_12, "broke\nthe bank!", "сорвал банк!"},
    {&LocalText::nine_13, "cheating!", "жульничал!"},

    {&LocalText::ochko_1, "POINTS", "ОЧКА"},
    {&LocalText::ochko_2, "POINTS", "ОЧКОВ"},
    {&LocalText::ochko_3, "POINTS", "ОЧКО"},
    {&LocalText::ochko_4, "YOUR TURN", "ВАШ ХОД"},
    {&LocalText::ochko_5, "PULL THE CARD", "ВОЗЬМИТЕ КАРТУ ИЗ КОЛОДЫ"},
    {&LocalText::ochko_6, "TOUCH THE SCREEN", "КОСНИТЕСЬ ЭКРАНА, ЧТОБЫ"},
    {&LocalText::ochko_7, "TO SEE RESULTS", "УВИДЕТЬ РЕЗУЛЬТАТЫ ИГРЫ"},
    {&LocalText::ochko_8, "YOU SCORED 23 POINTS", "ВЫ НАБРАЛИ 23 ОЧКОВ"},
    {&LocalText::ochko_9, "YOU SCORED", "ВЫ НАБРАЛИ"},
    {&LocalText::ochko_10, "* a deck of 36 cards was played in USSR", "* колодой из 36 карт играли в СССР"},
    {&LocalText::ochko_11, "a draw", "ничья!"},
    {&LocalText::ochko_12, "* a drossik who scored maximum points", "* выигрывает тот, кто наберет максимальное"},
    {&LocalText::ochko_13, "* a drossik who scored maximum points below '21' wins",
     "* выигрывает тот, кто наберет максимальное число очков, не превысив 21"},
    {&LocalText::ochko_14, "below '21' wins", "число очков, не превысив 21"},

    {&LocalText::well_1, "first turn: ", "первым ходит: "},
    {&LocalText::well_2, "YOUR TURN", "ВАШ ХОД"},
    {&LocalText::well_3, "FIRST TURN DRAWING", "РОЗЫГРЫШ ХОДА"},
    {&LocalText::well_4, "* the first drossik to get rid of cards when the well is empty",
     "* первый дроссик, оставшийся без карт при пустом колодце"},
    {&LocalText::well_5, "- wins!", "- выигрывает"},
    {&LocalText::well_6, "the winner!", "выиграл!"},
    {&LocalText::well_7, "* the first drossik to get rid of cards when the well is empty - wins",
     "* первый дроссик, оставшийся без карт при пустом колодце, - выигрывает"},

    {&LocalText::enter_name_1, "11 symbols limit", "Не более 11 символов"},
    {&LocalText::sttings_pas_1, "Restart the game", "Настройки применятся"},
    {&LocalText::sttings_pas_2, "to apply changes!", "после перезапуска!"},
    {&LocalText::sttings_drx_1, "11 symbols limit", "Не более 11 символов"},
    {&LocalText::sttings_drx_2, "Restart the game to apply changes!", "Настройки применятся после перезапуска!"},
};

// Replacements for Android, laid over the rows of kTexts with the same keys. A text that has no
// row here keeps its common wording. A key listed here still needs its row in kTexts, which serves
// the other platforms and is the one that the check below counts.
constexpr Translation kAndroidTexts[] = {
    {&LocalText::notification_manager_1, "It's time to paint the town red! Launch the game for the prize doubloons.",
     "Время задать дроссикам жару! Зайди в игру и получи призовые дублоны!"},
    {&LocalText::notification_manager_2, "It's time to play a couple of solitaires!",
     "Самое время разложить пару пасьянсов!\uFE0F"},
    {&LocalText::notification_manager_3, "Fellow drossiks are waiting for you to play cards!",
     "Коллеги-дроссикы ждут тебя перекинуться парой карт!"},
};

// LocalText must hold nothing but std::string fields, for then its size is their number times the
// size of one string. If a string takes 32 bytes, 100 fields make 3200 bytes and match 100 rows; a
// 101st field makes 3232 and stops the build until it gets a row. Only the totals are compared, so
// each row must also name a field of its own: a key used twice would hide a field that has none,
// and that field would stay empty.
static_assert(sizeof(LocalText) == std::size(kTexts) * sizeof(std::string), "every text needs its row in kTexts");

// Writes one language's column into the fields that the rows name, and leaves other fields as they
// are. For the row of durak_4, text.*key is text.durak_4, which becomes "BEATEN" in English and
// "БИТО" otherwise. The assignment copies the characters, so the strings do not depend on the
// table. Taking a span lets one loop serve tables of different lengths. The names in the binding
// follow the order of Translation's members, and must change with it.
void fill(LocalText& text, std::span<const Translation> translations, Lang lang) {
  for (const auto& [key, en, ru] : translations) text.*key = lang == Lang::English ? en : ru;
}

}  // namespace

// The list is the only test, so "lv" gives Russian, while "de" and an empty code both give
// English. To move a locale from one language to the other, change the list and not this function.
Lang chooseLanguage(std::string_view localeLanguage) {
  return std::ranges::count(kRussianLocales, localeLanguage) > 0 ? Lang::Russian : Lang::English;
}

LocalText makeLocalText(Lang lang, bool onAndroid) {
  LocalText text;
  // The common table must come first, as it has rows for the notifications too and would overwrite
  // the Android wording if it ran last.
  fill(text, kTexts, lang);
  // In English on Android, notification_manager_3 first gets the text that opens with signs, and
  // here becomes "Fellow drossiks are waiting for you to play cards!". The same lang must go to
  // both calls, or the notifications would differ in language from the rest.
  if (onAndroid) fill(text, kAndroidTexts, lang);
  return text;
}

}  // namespace qd
