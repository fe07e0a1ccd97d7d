// The faces and backs of both decks, laid out from the drawings in art/cards/.

#include <map>
#include <set>

#include "assets/painters.h"
#include "cards/pile_index.h"

namespace qd::assets {
namespace {

// A hair of transparency round the card, so that a turned card has a smooth outline.
constexpr double kMargin = 0.5;
constexpr double kEdgeWidth = 0.5;

struct Suit {
  std::string name;
  std::string ink;
};

Suit suitOf(const Frame& frame) {
  constexpr const char* kRed = "#c41222";
  constexpr const char* kBlack = "#16141c";
  static const std::map<std::string, Suit> suits{
      {"b", {"diamonds", kRed}}, {"ch", {"hearts", kRed}}, {"k", {"clubs", kBlack}}, {"p", {"spades", kBlack}}};
  return suits.at(frame.option("suit"));
}

// Where things lie on the cards of one deck. Rectangles are in fractions of the card.
struct Deck {
  std::string name;
  double cornerRadius;
  Color edge;
  Rect pipField;  // Through the centres of the outermost pips.
  double pipSize;
  double crowdedPipSize;  // On the nine and the ten.
  double aceWidth;
  Rect window;  // What shows of a court figure.
  Point eyes;
  double figureWidth;
  double backMargin;
};

const Deck kSalon{.name = "salon",
                  .cornerRadius = 3.5,
                  .edge = rgb(0x8a7c62),
                  .pipField = {0.255, 0.345, 0.49, 0.492},
                  .pipSize = 14,
                  .crowdedPipSize = 11.4,
                  .aceWidth = 47,
                  .window = {0.06, 0.223, 0.88, 0.736},
                  .eyes = {0.5, 0.525},
                  .figureWidth = 55,
                  .backMargin = 2.4};

const Deck kTavern{.name = "tavern",
                   .cornerRadius = 4,
                   .edge = rgb(0x7a5428),
                   .pipField = {0.35, 0.165, 0.3, 0.67},
                   .pipSize = 15.6,
                   .crowdedPipSize = 13.9,
                   .aceWidth = 60,
                   .window = {0.05, 0.035, 0.9, 0.93},
                   .eyes = {0.555, 0.41},
                   .figureWidth = 86,
                   .backMargin = 2.8};

const Deck& deckOf(const Frame& frame) { return frame.option("deck") == kSalon.name ? kSalon : kTavern; }

Rect partOf(Rect card, Rect fractions) {
  const Point corner = card.at(fractions.x, fractions.y);
  return {corner.x, corner.y, fractions.width * card.width, fractions.height * card.height};
}

void paintPiece(Canvas& canvas, const std::string& file, const std::string& piece, Rect box, Fit fit = Fit::Contain) {
  canvas.svg("cards/" + file, box, {.fit = fit, .piece = piece});
}

void paintPip(Canvas& canvas, const std::string& pip, Point centre, double size) {
  paintPiece(canvas, "pips", pip, Rect::around(centre, size, size));
}

void paintStock(Canvas& canvas, const Frame& frame, const std::string& piece) {
  paintPiece(canvas, deckOf(frame).name + "_stock", piece, frame.bounds(), Fit::Stretch);
}

// The blank card, with whatever `print` puts on it.
void paintCard(Canvas& canvas, const Frame& frame, const std::function<void()>& print) {
  const Deck& deck = deckOf(frame);
  const Path outline = Path::rounded(frame.bounds().inset(kMargin + kEdgeWidth / 2), deck.cornerRadius);
  canvas.clipped(outline, [&] {
    paintStock(canvas, frame, "paper");
    print();
  });
  canvas.stroke(outline, deck.edge, kEdgeWidth);
}

// Indices.

void paintIndex(Canvas& canvas, const Frame& frame, Rect rank, Point pip, double pipSize) {
  const Suit suit = suitOf(frame);
  canvas.svg("cards/ranks", rank,
             {.fit = Fit::Stretch, .css = "svg { color: " + suit.ink + " }", .piece = "rank-" + frame.words});
  paintPip(canvas, suit.name, pip, pipSize);
}

// The face's own index in a pile.
constexpr Point kPileIndexCorner{3.2, 2.6};

// Rank and suit side by side, in the strip that a pile leaves uncovered: from `top` down to `reach` of the card's
// height. A smaller index keeps the proportions of the face's own.
void paintPileIndex(Canvas& canvas, const Frame& frame, double top, double reach) {
  constexpr double kAir = 0.4;     // kept clear above the card that covers it
  constexpr double kStrip = 0.18;  // of the face's own rank, whose pip reaches a little further
  constexpr Point kCorner = kPileIndexCorner;
  constexpr double kRankWidth = 12.6;
  constexpr double kPipAcross = 23.2;
  constexpr double kPipShare = 1.06;
  const double fullHeight = kStrip * frame.size.height - kCorner.y;
  // The pip stands out of the rank's box by a little at either end.
  const double height = (reach * frame.size.height - kAir - top) / (1 + kPipShare) * 2;
  const double shrink = std::min(1.0, height / fullHeight);
  const Rect rank{kCorner.x, top, kRankWidth * shrink, std::min(height, fullHeight)};
  paintIndex(canvas, frame, rank, {kCorner.x + (kPipAcross - kCorner.x) * shrink, rank.centre().y},
             kPipShare * rank.height);
}

void paintOwnPileIndex(Canvas& canvas, const Frame& frame) {
  paintPileIndex(canvas, frame, kPileIndexCorner.y, kPileIndexReach);

  // A waste fanned sideways shows only the left third. Where no pip of the pattern lies there, a small one stands in.
  constexpr double kSmallPipSize = 8.6;
  constexpr double kRankCentre = 9.5;
  static const std::set<std::string> ranksWithSidePips{"4", "5", "6", "7", "8", "9", "10"};
  if (frame.edition != Edition::Phone && ranksWithSidePips.contains(frame.option("rank"))) return;
  paintPip(canvas, suitOf(frame).name, {kRankCentre, frame.size.height * 0.295}, kSmallPipSize);
}

// Rank over suit, in the strip that a hand leaves uncovered, and again upside down in the opposite corner.
void paintHandIndices(Canvas& canvas, const Frame& frame) {
  constexpr Rect kRank{2.9, 4.2, 13, 14.4};
  constexpr Point kPip{kRank.centre().x, 27};
  for (const double degrees : {0, 180}) {
    canvas.turned(degrees, frame.bounds().centre(), [&] { paintIndex(canvas, frame, kRank, kPip, kRank.width); });
  }
}

// Pictures.

// The customary pattern, in fractions of the pip field.
std::vector<Point> pipPattern(int count) {
  struct Pattern {
    std::vector<double> sides;
    std::vector<double> middle;
  };
  static const std::map<int, Pattern> patterns{{2, {{}, {0, 1}}},
                                               {3, {{}, {0, 0.5, 1}}},
                                               {4, {{0, 1}, {}}},
                                               {5, {{0, 1}, {0.5}}},
                                               {6, {{0, 0.5, 1}, {}}},
                                               {7, {{0, 0.5, 1}, {0.25}}},
                                               {8, {{0, 0.5, 1}, {0.25, 0.75}}},
                                               {9, {{0, 1 / 3.0, 2 / 3.0, 1}, {0.5}}},
                                               {10, {{0, 1 / 3.0, 2 / 3.0, 1}, {1 / 6.0, 5 / 6.0}}}};
  std::vector<Point> places;
  for (const double down : patterns.at(count).sides) places.insert(places.end(), {{0, down}, {1, down}});
  for (const double down : patterns.at(count).middle) places.push_back({0.5, down});
  return places;
}

void paintNumber(Canvas& canvas, const Frame& frame, int count) {
  constexpr double kSinglePipSize = 37;
  const Deck& deck = deckOf(frame);
  const std::string pip = suitOf(frame).name;
  const Rect field = partOf(frame.bounds(), deck.pipField);
  paintStock(canvas, frame, "pip-border");
  if (&deck == &kSalon && frame.edition == Edition::Phone) return paintPip(canvas, pip, field.centre(), kSinglePipSize);
  const double size = count < 9 ? deck.pipSize : deck.crowdedPipSize;
  for (const Point place : pipPattern(count)) {
    const Point centre = field.at(place.x, place.y);
    canvas.turned(place.y > 0.5 ? 180 : 0, centre, [&] { paintPip(canvas, pip, centre, size); });
  }
}

void paintAce(Canvas& canvas, const Frame& frame) {
  constexpr double kPipShare = 0.5;
  const Deck& deck = deckOf(frame);
  const Point centre = partOf(frame.bounds(), deck.pipField).centre();
  paintStock(canvas, frame, "pip-border");
  paintPiece(canvas, "aces", deck.name, Rect::around(centre, deck.aceWidth, frame.size.height));
  paintPip(canvas, "ace-" + suitOf(frame).name, centre, deck.aceWidth * kPipShare);
}

void paintCourt(Canvas& canvas, const Frame& frame, const std::string& title) {
  constexpr Rect kDrawing{-0.5, -0.6, 1, 1.4};  // The courts' view box about their eyes, in its own widths.
  const Deck& deck = deckOf(frame);
  const Point eyes = frame.bounds().at(deck.eyes.x, deck.eyes.y);
  const Rect figure = partOf({eyes.x, eyes.y, deck.figureWidth, deck.figureWidth}, kDrawing);
  canvas.clipped(Path::rounded(partOf(frame.bounds(), deck.window), deck.cornerRadius / 2),
                 [&] { paintPiece(canvas, deck.name + "_courts", title + "-" + suitOf(frame).name, figure); });
  paintStock(canvas, frame, "court-border");
}

void paintPicture(Canvas& canvas, const Frame& frame) {
  static const std::map<std::string, std::string> titles{{"v", "jack"}, {"d", "queen"}, {"k", "king"}};
  const std::string& rank = frame.option("rank");
  if (rank == "t") return paintAce(canvas, frame);
  if (titles.contains(rank)) return paintCourt(canvas, frame, titles.at(rank));
  paintNumber(canvas, frame, std::stoi(rank));
}

// face deck=salon|tavern rank=<code> suit=<code>; the words are the index.
void paintFace(Canvas& canvas, const Frame& frame) {
  const auto paintIndices = &deckOf(frame) == &kSalon ? paintOwnPileIndex : paintHandIndices;
  paintCard(canvas, frame, [&] {
    paintPicture(canvas, frame);
    paintIndices(canvas, frame);
  });
}

// face-top rank=<code> suit=<code> index=<1, 2...> height=<the face's>: the top of a solitaire face, with one of the
// smaller indices in place of its own, to be laid over it where a pile shows less of the face.
void paintFaceTop(Canvas& canvas, const Frame& frame) {
  constexpr double kTop = 1.3;
  Frame face = frame;
  face.options["deck"] = kSalon.name;
  face.size.height = static_cast<int>(frame.number("height", frame.size.height));
  paintCard(canvas, face, [&] {
    paintPicture(canvas, face);
    paintPileIndex(canvas, face, kTop, kSmallerPileIndexReaches.at(std::stoul(frame.option("index")) - 1));
  });
}

// back deck=salon|tavern design=<a back of backs.svg>
void paintBack(Canvas& canvas, const Frame& frame) {
  const Deck& deck = deckOf(frame);
  const std::string& design = frame.option("design");
  const Rect field = frame.bounds().inset(deck.backMargin);
  paintCard(canvas, frame, [&] {
    canvas.clipped(Path::rounded(field, deck.cornerRadius / 2), [&] {
      paintPiece(canvas, "backs", design + "-field", field, Fit::Stretch);
      paintPiece(canvas, "backs", design + "-emblem", field);
    });
  });
}

}  // namespace

Painters cardPainters() { return {{"face", paintFace}, {"face-top", paintFaceTop}, {"back", paintBack}}; }

}  // namespace qd::assets
