// The sorting drag puzzles of levels 5 to 8, one row each. x is written from the screen's centre.

#include "SortingRows.h"

namespace sorting {

namespace {

using puzzles::numberedImage;
std::string key(const char* word, int n) { return word + std::to_string(n); }

// 5-2: four animals to the places they belong: the rabbit to its mound, the squirrel and the bird to the
// tree, the cow to the barnyard in front of the barn (the mound's picture again, stretched flat).
Member animalsToTheirPlaces() {
  Member m{.level = 5, .puzzle = 2, .judging = Judging::OwnTargetFirst};
  m.build.push_back(pictureStep({"shut/game/1-5/5-2-8.png", {0, 40}}));  // the meadow they all stand on
  for (float x : kFourColumns)
    m.build.push_back(pictureStep({"shut/game/public/green2_216x226.png", {x, 412.96f}}));
  m.build.push_back(pictureStep({"shut/game/1-5/5-2-6.png", {-7, 144.29f}, 1.88f, 0.542f}, "A"));
  m.build.push_back(pictureStep({"shut/game/1-5/5-2-7.png", {0, 154.53f}}));
  m.build.push_back(pictureStep({"shut/game/1-5/5-2-5.png", {-203.09f, 167.73f}}, "C"));
  m.build.push_back(pictureStep({"shut/game/1-5/5-2-6.png", {185.52f, 152.83f}}, "D"));
  const std::vector<At> placed = {{180.14f, 122.33f}, {-197.64f, 147.8f}, {-20, 146.04f}, {-181, 205.7f}};
  const std::vector<float> placedScale = {0.3f, 0.3f, 0.4f, 0.3f};
  for (int i = 1; i <= 4; ++i) {
    size_t k = static_cast<size_t>(i - 1);
    m.build.push_back(pieceStep(i));
    m.pieces.push_back({.picture = {numberedImage("shut/game/1-5/5-2-", i), {kFourColumns[k], 412.96f}},
                        .tag = key("name", i),
                        .targets = {i},
                        .placedAt = placed[k],
                        .placedScale = placedScale[k]});
  }
  m.targets = {boxOf("D"), boxOf("C"), boxOf("A"), boxOf("C")};
  return m;
}

// 6-2: five shapes onto their places in the outline of a house; a miss costs nothing.
Member houseOfShapes() {
  Member m{.level = 6,
           .puzzle = 2,
           .judging = Judging::OwnTargetFirst,
           .wrong = WrongDrop::SilentHome,
           .countsErrors = false};
  m.build.push_back(pictureStep({"shut/game/1-6/6-2-6.png", {203.63f, 298.78f}, 1.3f}));
  const std::vector<At> home = {
      {-300, 456.43f}, {-300, 291.42f}, {-300, 124.42f}, {-107, 366.42f}, {-107, 189.42f}};
  const std::vector<float> homeScale = {0.45f, 0.6f, 0.7f, 1.5f, 0.6f};
  const std::vector<At> placed = {
      {203.63f, 239.26f}, {204.66f, 436.18f}, {202.62f, 185.84f}, {111.85f, 297.26f}, {172.52f, 193.28f}};
  for (int i = 1; i <= 5; ++i) {
    size_t k = static_cast<size_t>(i - 1);
    m.build.push_back(pictureStep({kGreen2, home[k], 0.7f}));
    m.build.push_back(pieceStep(i));
    m.pieces.push_back({.picture = {numberedImage("shut/game/1-6/6-2-", i), home[k], homeScale[k]},
                        .targets = {i},
                        .placedAt = placed[k],
                        .placedScale = 1.3f});
    m.targets.push_back(placedBoxOf(i));
  }
  m.pieces[4].targets = {3, 5};  // the small window is taken in the door's place too
  return m;
}

// 6-4: each baby gets the one thing it lacks, and shows dressed.
Member dressTheBabies() {
  Member m{.level = 6, .puzzle = 4, .judging = Judging::OwnTargetFirst};
  m.build.push_back(pictureStep({"shut/game/1-6/6-4-10.png", {-199.49f, 262.26f}}));
  const std::vector<At> baby = {{186, 456.43f}, {186, 291.42f}, {186, 124.42f}};
  const std::vector<At> home = {{-64, 180}, {-261, 349.64f}, {-317, 226.87f}};
  for (int i = 1; i <= 3; ++i) {
    size_t k = static_cast<size_t>(i - 1);
    m.build.push_back(pictureStep({kWhite2, baby[k], 0.7f}, key("frame", i)));
    m.build.push_back(pictureStep({numberedImage("shut/game/1-6/6-{P}-", i), baby[k]}, key("baby", i)));
    m.build.push_back(hiddenStep({numberedImage("shut/game/1-6/6-{P}-", i + 3), baby[k]}, key("dressed", i)));
    m.build.push_back(pieceStep(i));
    m.pieces.push_back({.picture = {numberedImage("shut/game/1-6/6-{P}-", i + 6), home[k]},
                        .targets = {i},
                        .hides = true,
                        .shows = {key("dressed", i)},
                        .hidesItems = {key("baby", i)}});
    m.targets.push_back(boxOf(key("frame", i)));
  }
  return m;
}

// 7-4: the numbers 2, 3, 4, 5, 7 and 8 into the gaps of a row that shows 1 and 6.
Member numberRow() {
  Member m{.level = 7, .puzzle = 4, .orders = {.dragged = 2, .released = 1}};
  const std::vector<float> placeX = {-372, -267, -160, -55, 53, 161, 270, 376};
  for (int p = 1; p <= 8; ++p) {
    float x = placeX[static_cast<size_t>(p - 1)];
    m.build.push_back(pictureStep({kGreen2, {x, 190}, 0.45f}, key("place", p)));
    m.build.push_back(pictureStep({"shut/game/1-7/7-{P}-9.png", {x, 185}}));
    m.targets.push_back(boxOf(key("place", p)));
  }
  m.build.push_back(pictureStep({"shut/game/1-7/7-{P}-7.png", {placeX[0], 190}}));
  m.build.push_back(pictureStep({"shut/game/1-7/7-{P}-8.png", {placeX[5], 190}}));
  const std::vector<float> homeX = {-360, -215, -71, 70, 211, 354};
  const std::vector<int> placeOf = {5, 7, 8, 4, 2, 3};
  for (int i = 1; i <= 6; ++i) {
    size_t k = static_cast<size_t>(i - 1);
    int place = placeOf[k];
    m.build.push_back(pictureStep({kGreen1, {homeX[k], 404}, 0.6f}));
    m.build.push_back(pieceStep(i));
    m.pieces.push_back({.picture = {numberedImage("shut/game/1-7/7-{P}-", i), {homeX[k], 404}, 1.5f},
                        .targets = {place},
                        .placedAt = At{placeX.at(static_cast<size_t>(place - 1)), 190},
                        .placedScale = 0.7f,
                        .homeOrder = 1});
  }
  return m;
}

// 7-6: dress the boy for the beach; the winter coat and the woolly scarf stay behind.
Member dressForTheBeach() {
  Member m{.level = 7, .puzzle = 6, .orders = {.dragged = 2, .released = 1}};
  m.build = {pictureStep({"shut/game/1-7/7-9-3.png", {220, 284}, 1.2f}),
             pictureStep({"shut/game/1-7/7-6-10.png", {265, 269}}, "boy"),
             hiddenStep({"shut/game/1-7/7-6-7.png", {267, 370}}, "sun hat"),
             hiddenStep({"shut/game/1-7/7-6-5.png", {266.99f, 269}, 0.4f, 0.3054f}, "t-shirt"),
             hiddenStep({"shut/game/1-7/7-6-9.png", {265, 226}}, "trunks"),
             hiddenStep({"shut/game/1-7/7-6-8.png", {264, 218}}, "swim ring")};
  const std::vector<At> home = {{-319, 452}, {-124, 452}, {-319, 284}, {-124, 284}, {-319, 119}, {-124, 119}};
  const std::vector<std::string> worn = {"trunks", "", "sun hat", "", "t-shirt", "swim ring"};
  for (int i = 1; i <= 6; ++i) {
    size_t k = static_cast<size_t>(i - 1);
    m.build.push_back(pictureStep({kGreen2, home[k], 0.65f}));
    m.build.push_back(pieceStep(i));
    Piece clothing{.picture = {numberedImage("shut/game/1-7/7-6-", i), home[k]}};
    if (!worn[k].empty()) {
      clothing.targets = {1};
      clothing.hides = true;
      clothing.shows = {worn[k]};
    }
    m.pieces.push_back(clothing);
  }
  m.pieces[2].picture.scale = 1.2f;
  m.pieces[4].picture.scale = 0.5f;
  m.pieces[4].picture.scaleY = 0.4054f;
  m.targets = {boxOf("boy")};
  return m;
}

// 8-1 to 8-3: one animal into its home: the beehive, the birdhouse or the doghouse.
Member animalHome(int puzzle, RightPair right) {
  Member m{.level = 8, .puzzle = puzzle, .orders = {.dragged = 2, .released = 1}, .log = DropLog::RightPair};
  m.build = {pictureStep({"shut/game/1-8/8-1-1.png", {0, 60}}),  // the knoll the homes stand on
             pictureStep({"shut/game/1-6/6-5-5.png", {-43.43f, 182.78f}, 1.2f}, "beehive"),
             pictureStep({"shut/game/1-5/5-9-2.png", {129.75f, 177.44f}}, "birdhouse"),
             pictureStep({"shut/game/1-5/5-9-1.png", {309.27f, 183.76f}}, "doghouse")};
  const std::vector<std::string> animals = {"shut/game/7/b-9-5-5.png", "shut/game/1-4/4-1-7.png",
                                            "shut/game/1-4/4-3-3.png"};
  const std::vector<float> homeY = {452, 284, 119};
  for (int i = 1; i <= 3; ++i) {
    size_t k = static_cast<size_t>(i - 1);
    m.build.push_back(pictureStep({kGreen2, {-244, homeY[k]}, 0.65f}));
    m.build.push_back(pieceStep(i));
    m.pieces.push_back({.picture = {animals[k], {-244, homeY[k]}, 0.8f}, .hides = true});
  }
  m.targets = {boxOf("beehive"), boxOf("birdhouse"), boxOf("doghouse")};
  return withRightPair(m, right);
}

// 8-4: count the eggs in each basket and put that number on the marker above it; 5 and 6 stay behind.
Member countTheEggs() {
  Member m{.level = 8, .puzzle = 4, .orders = {.dragged = 2, .released = 1}};
  const std::vector<float> homeX = {-344, -206, -67, 72, 211, 353};
  const std::vector<float> column = {-319, -104, 112, 325};
  for (size_t i = 0; i < 6; ++i) {
    m.build.push_back(pictureStep({kGreen2, {homeX[i], 440}, 0.6f}));
    if (i >= 4) continue;
    m.build.push_back(pictureStep({kWhite, {column[i], 146}, 0.9f}));
    m.build.push_back(pictureStep({"shut/game/public/round.png", {column[i], 287}}));
    m.targets.push_back(pointAt({column[i], 287}));
  }
  const std::vector<std::string> tiles = {"7-4-7", "7-4-5", "7-4-6", "7-4-4", "7-4-1", "7-4-8"};
  const std::vector<float> homeScale = {2, 1.5f, 1.5f, 1.5f, 1.5f, 2};
  const std::vector<int> markerOf = {2, 4, 3, 1, 0, 0};
  const std::vector<float> placedScale = {1, 0.7f, 0.7f, 0.7f};
  for (int i = 1; i <= 6; ++i) {
    size_t k = static_cast<size_t>(i - 1);
    m.build.push_back(pieceStep(i));
    Piece tile{.picture = {"shut/game/1-7/" + tiles[k] + ".png", {homeX[k], 440}, homeScale[k]}};
    if (int marker = markerOf[k]) {
      tile.targets = {marker};
      tile.placedAt = At{column.at(static_cast<size_t>(marker - 1)), 287};
      tile.placedScale = placedScale[k];
    }
    m.pieces.push_back(tile);
  }
  m.build.push_back(pictureStep({"shut/game/1-8/8-4-1.png", {column[0], 146}}));
  for (int c = 2; c <= 4; ++c) {
    float x = column[static_cast<size_t>(c - 1)];
    m.build.push_back(pictureStep({"shut/game/1-6/6-5-6.png", {x, 146}}));
    m.build.push_back(pictureStep({numberedImage("shut/game/1-8/8-4-", c), {x, 146}}));
  }
  return m;
}

}  // namespace

std::vector<Member> membersOfLevelsFiveToEight() {
  return {animalsToTheirPlaces(), houseOfShapes(),       dressTheBabies(),      numberRow(),
          dressForTheBeach(),     animalHome(1, {3, 2}), animalHome(2, {2, 1}), animalHome(3, {1, 3}),
          countTheEggs()};
}

}  // namespace sorting
