// The line matching puzzles, one row each. x is written from the screen's centre; pairs are top-bottom.

#include "LineMatching.h"

namespace linematching {

namespace {

// --- Points

using puzzles::numbered;
using puzzles::rowAt;

// Buttons on the own frame rows stand 5 to the left of their frames.
const std::vector<float> kButtonsOnOwnThree = {-286.81f, 3.19f, 283.19f};
const std::vector<float> kButtonsOnFour = {-365, -125, 115, 355};
// On an answer frame set they also stand 5 higher.
const std::vector<float> kButtonsOnSetOfSix = {-285, -4, 285};
constexpr float kTopButtons = 417.96f;
constexpr float kBottomButtonsOnSetOfSix = 147.96f;
constexpr float kBottomButtonsOnSetOfEight = 146.96f;
constexpr float kTopRow = 412.96f;
constexpr float kBottomRow = 142.96f;
// The touch layer's pictures stand on their frames' points.
const std::vector<float> kFramesOfFour = {-360, -120, 120, 360};
const std::vector<float> kFramesOfSix = {-280, 1, 290};
constexpr float kBottomFramesOfEight = 141.96f;

// --- Pictures

std::vector<Item> itemsAt(const std::vector<std::string>& images, const std::vector<At>& points,
                          float scale = 1) {
  std::vector<Item> items;
  for (Picture& picture : puzzles::picturesAt(images, points, scale)) items.push_back({std::move(picture)});
  return items;
}

std::vector<Item> withScales(std::vector<Item> items, const std::vector<float>& scales) {
  for (size_t i = 0; i < items.size(); ++i) items[i].picture.scale = scales.at(i);
  return items;
}

// --- Delays (star award, retry)

struct Delays {
  engine::Seconds star;
  engine::Seconds retry;
};
constexpr Delays kThreeButtonPairs{1s, 4s};
constexpr Delays kFourButtonPairs{2s, 3s};
constexpr Delays kTouchLayer{3s, 4s};

Member buttonRows(int level, int puzzle, Frames frames, std::vector<Item> top, std::vector<Item> bottom,
                  std::vector<Pair> right) {
  const Delays delays = top.size() == 3 ? kThreeButtonPairs : kFourButtonPairs;
  return {.level = level,
          .puzzle = puzzle,
          .input = Input::ButtonRows,
          .frames = frames,
          .top = std::move(top),
          .bottom = std::move(bottom),
          .right = std::move(right),
          .nameTags = frames == Frames::AnswerFrameSet,
          .starDelay = delays.star,
          .retryDelay = delays.retry};
}

Member touchLayer(int level, int puzzle, std::vector<Item> top, std::vector<Item> bottom,
                  std::vector<Pair> right) {
  return {.level = level,
          .puzzle = puzzle,
          .input = Input::TouchLayer,
          .frames = Frames::AnswerFrameSet,
          .top = std::move(top),
          .bottom = std::move(bottom),
          .right = std::move(right),
          .starDelay = kTouchLayer.star,
          .retryDelay = kTouchLayer.retry};
}

// --- Levels 1 and 2: the member's own frame rows

// 1-3: rabbit, monkey, cat (small pictures, shown large) to banana, fish, carrot.
Member animalsAndFood() {
  return buttonRows(
      1, 3, Frames::OwnRows,
      itemsAt({"shut/game/3/b-3-12-8.png", "shut/game/3/b-3-12-7.png", "shut/game/3/b-3-12-9.png"},
              rowAt(kButtonsOnOwnThree, kTopRow), 1.5f),
      itemsAt({"shut/game/3/b-3-12-11.png", "shut/game/3/b-3-12-10.png", "shut/game/3/b-3-12-12.png"},
              rowAt(kButtonsOnOwnThree, kBottomRow)),
      {{1, 6}, {2, 4}, {3, 5}});
}

// 1-6: fish, bird, bee to beehive, fish bowl, nest.
Member animalsAndHomes() {
  return buttonRows(
      1, 6, Frames::OwnRows,
      itemsAt({"shut/game/6/b-8-12-4.png", "shut/game/6/b-8-12-6.png", "shut/game/6/b-8-12-2.png"},
              rowAt(kButtonsOnOwnThree, kTopRow)),
      itemsAt({"shut/game/6/b-8-12-1.png", "shut/game/6/b-8-12-3.png", "shut/game/6/b-8-12-5.png"},
              rowAt(kButtonsOnOwnThree, kBottomRow)),
      {{1, 5}, {2, 6}, {3, 4}});
}

// 2-6 (animals and their shadows) and 2-10 (things used together): item i shows picture i.
Member levelTwoPairs(int puzzle, std::vector<Pair> right) {
  const std::string prefix = "shut/game/1-2/2-" + std::to_string(puzzle) + "-";
  return buttonRows(2, puzzle, Frames::OwnRows,
                    itemsAt(numbered(prefix, 1, 4), rowAt(kButtonsOnFour, kTopRow)),
                    itemsAt(numbered(prefix, 5, 8), rowAt(kButtonsOnFour, kBottomRow)), std::move(right));
}

// --- Levels 3 and 4: buttons on the answer frame set, pictures named by the current puzzle

// 3-3: airplane, ship, car to sea, sky, road.
Member vehiclesAndWays() {
  return buttonRows(
      3, 3, Frames::AnswerFrameSet,
      itemsAt(numbered("shut/game/1-3/3-{P}-", 1, 3), rowAt(kButtonsOnSetOfSix, kTopButtons)),
      itemsAt(numbered("shut/game/1-3/3-{P}-", 4, 6), rowAt(kButtonsOnSetOfSix, kBottomButtonsOnSetOfSix)),
      {{1, 5}, {2, 4}, {3, 6}});
}

std::vector<Item> topButtonsOnEight(const std::string& prefix, float scale = 1) {
  return itemsAt(numbered(prefix, 1, 4), rowAt(kButtonsOnFour, kTopButtons), scale);
}
std::vector<Item> bottomButtonsOnEight(const std::string& prefix) {
  return itemsAt(numbered(prefix, 5, 8), rowAt(kButtonsOnFour, kBottomButtonsOnSetOfEight));
}

// 3-9: the digits 1 to 4 to four, three, two and one apples.
Member digitsAndApples() {
  const std::string prefix = "shut/game/1-3/3-{P}-";
  return buttonRows(3, 9, Frames::AnswerFrameSet, topButtonsOnEight(prefix, 1.2f),
                    bottomButtonsOnEight(prefix), {{1, 8}, {2, 7}, {3, 6}, {4, 5}});
}

// 4-1: bone, carrot, banana, flower to monkey, dog, bee, rabbit; the dog stands further left.
Member foodAndAnimals() {
  const std::string prefix = "shut/game/1-4/4-{P}-";
  auto bottom = withScales(bottomButtonsOnEight(prefix), {1.3f, 1, 1, 1.3f});
  bottom[1].picture.at = {-145, kBottomButtonsOnSetOfEight};
  return buttonRows(4, 1, Frames::AnswerFrameSet,
                    withScales(topButtonsOnEight(prefix), {1.2f, 1.3f, 1.3f, 1.2f}), bottom,
                    {{1, 6}, {2, 8}, {3, 5}, {4, 7}});
}

// 4-3: fish, monkey, bird, camel to sky, desert, sea, tree.
Member animalsAndPlaces() {
  const std::string prefix = "shut/game/1-4/4-{P}-";
  return buttonRows(4, 3, Frames::AnswerFrameSet, topButtonsOnEight(prefix, 1.2f),
                    bottomButtonsOnEight(prefix), {{1, 7}, {2, 8}, {3, 5}, {4, 6}});
}

// --- Levels 5, 6 and 8: the touch layer

std::vector<At> topFramesOfEight() { return rowAt(kFramesOfFour, kTopRow); }
std::vector<At> bottomFramesOfEight() { return rowAt(kFramesOfFour, kBottomFramesOfEight); }

// 5-1: fruit outlines to paints; a fruit takes its colour when its line is right.
Member fruitColours() {
  const std::string prefix = "shut/game/1-5/5-{P}-";
  auto top = itemsAt(numbered(prefix, 9, 12), topFramesOfEight());
  const auto coloured = numbered(prefix, 1, 4);
  for (size_t k = 0; k < top.size(); ++k) top[k].coloured = coloured[k];
  return touchLayer(5, 1, top, itemsAt(numbered(prefix, 5, 8), bottomFramesOfEight()),
                    {{1, 6}, {2, 5}, {3, 8}, {4, 7}});
}

// 5-8 (shapes and things of that shape) and 6-3 (workers and what they work with): item i shows picture i.
Member eightOfThePuzzle(int level, int puzzle, std::vector<Pair> right) {
  const std::string prefix = "shut/game/1-" + std::to_string(level) + "/" + std::to_string(level) + "-{P}-";
  return touchLayer(level, puzzle, itemsAt(numbered(prefix, 1, 4), topFramesOfEight(), 1.3f),
                    itemsAt(numbered(prefix, 5, 8), bottomFramesOfEight(), 1.3f), std::move(right));
}

// 6-5: hen, bee, spider to web, beehive, nest.
Member homesOfThree() {
  const std::string prefix = "shut/game/1-6/6-{P}-";
  return touchLayer(6, 5, itemsAt(numbered(prefix, 1, 3), rowAt(kFramesOfSix, kTopRow)),
                    itemsAt(numbered(prefix, 4, 6), rowAt(kFramesOfSix, kBottomRow)),
                    {{1, 6}, {2, 5}, {3, 4}});
}

// 8-10: cow, frog, panda, bird (three borrowed from other puzzles) to worm, grass, fly, bamboo.
Member favouriteFood() {
  return touchLayer(8, 10,
                    itemsAt({"shut/game/1-3/3-6-1.png", "shut/game/1-3/3-1-4.png", "shut/game/1-8/8-10-3.png",
                             "shut/game/1-4/4-3-3.png"},
                            topFramesOfEight()),
                    itemsAt(numbered("shut/game/1-8/8-{P}-", 5, 8), bottomFramesOfEight(), 1.5f),
                    {{1, 6}, {2, 7}, {3, 8}, {4, 5}});
}

}  // namespace

const std::vector<Member>& members() {
  static const std::vector<Member> rows = {
      animalsAndFood(),
      animalsAndHomes(),
      levelTwoPairs(6, {{1, 7}, {2, 8}, {3, 5}, {4, 6}}),
      levelTwoPairs(10, {{1, 6}, {2, 7}, {3, 8}, {4, 5}}),
      vehiclesAndWays(),
      digitsAndApples(),
      foodAndAnimals(),
      animalsAndPlaces(),
      fruitColours(),
      eightOfThePuzzle(5, 8, {{1, 5}, {2, 7}, {3, 8}, {4, 6}}),
      eightOfThePuzzle(6, 3, {{1, 7}, {2, 6}, {3, 8}, {4, 5}}),
      homesOfThree(),
      favouriteFood(),
  };
  return rows;
}

}  // namespace linematching
