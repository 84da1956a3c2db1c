/*
 * Runs a line matching puzzle in two stages. Builder first adds the frames, then the pictures,
 * then any touch layer, and files each node in the Board's item list under its item number. From
 * then on Board plays: button clicks and ended touches both arrive in choose(), which moves one
 * item through its states, and a selection in each row becomes a line. The right or wrong result
 * of a line is stored when it is drawn but acted on only when the last line is in. Builder and
 * Board share the numbering: top items 1..n, bottom items n + 1..2n.
 */
#include "LineMatching.h"

#include "../MemberLookup.h"
#include "../PuzzleBoard.h"
#include "../PuzzleBuilder.h"
#include "../PuzzleTouch.h"

#include <functional>
#include <memory>

#include "engine/app/Engine.h"
#include "engine/app/Log.h"
#include "engine/input/Button.h"
#include "engine/scene/Line.h"
#include "engine/scene/Sprite.h"

namespace linematching {

namespace {

// The member's own frame rows: white frames, each with its green highlight frame hidden over it.
const std::string kTopAnswer = "shut/game/public/white2_231x242.png";
const std::string kTopHighlight = "shut/game/public/green2_231x242.png";
const std::string kBottomAnswer = "shut/game/public/white_231x242.png";
const std::string kBottomHighlight = "shut/game/public/green1_231x242.png";
constexpr float kTopRowY = 412.96f;
constexpr float kBottomRowY = 142.96f;
const std::vector<float> kOwnRowOfThree = {-281.81f, 8.19f, 288.19f};
const std::vector<float> kOwnRowOfFour = {-360, -120, 120, 360};

// Both sets give 4n frames, which takeFrameSet() splits into white and green halves.
int frameSetMode(int pairs) { return pairs == 3 ? 7 : 9; }

// Free goes to Selected, and Selected either back to Free or on to Joined. Nothing leads out of
// Joined, so an item is never in two lines and the n-th line uses up the last two items.
enum class State { Free, Selected, Joined };

// What one item is made of on screen, and where it stands in the game.
struct ItemNodes {
  engine::Node* answer = nullptr;
  engine::Node* highlight = nullptr;
  engine::Node* picture = nullptr;
  engine::Node* coloured = nullptr;  // colour reveal only
  State state = State::Free;
};

// Kept for the verdict: `right` is settled when the line is made, and `line` is there so that a
// wrong one can blink.
struct LineEntry {
  int top;
  bool right;
  engine::Line* line;
};

// One built puzzle: its items' states and its lines. The handlers and callbacks on the puzzle's nodes share
// it, so it lives exactly as long as they do.
class Board : public puzzles::PuzzleBoard<Board> {
 public:
  Board(const Member& member, level::PuzzleContext& level, engine::Node& puzzle)
      : PuzzleBoard(level, puzzle), member_(member), pairs_(member.pairs()) {}

  std::vector<ItemNodes> items;  // by item number - 1

  // The tag is logged before the state is looked at, so a click on a selected or joined item is
  // logged too, although it changes nothing.
  void click(int item) {
    if (member_.nameTags) engine::log(nodes(item).picture->tag());
    choose(item);
  }

  // Touch layer: the touch ended on the answer frame of `item`.
  void touchEndedOn(int item) { choose(item); }

 private:
  ItemNodes& nodes(int item) { return items.at(static_cast<size_t>(item - 1)); }
  bool inTopRow(int item) const { return item <= pairs_; }

  // The item is marked Selected before its row's handler runs, because that handler tells it apart
  // from the row's earlier selection by number and may turn it into Joined at once. With three
  // pairs, item 3 goes to the top handler and item 4 to the bottom one.
  void choose(int item) {
    ItemNodes& chosen = nodes(item);
    if (chosen.state != State::Free) return;
    chosen.state = State::Selected;
    showHighlight(chosen, true);
    level_.playPick();
    if (inTopRow(item)) {
      topRowSelected(item);
    } else {
      bottomRowSelected(item);
    }
  }

  // The top-row handler (`button_game3`, `button_game4` or `button_game1` in the level scenes).
  void topRowSelected(int top) {
    logSelection("上:", top);
    freeOthersInRow(1, pairs_, top);
    if (int bottom = selectedIn(pairs_ + 1, 2 * pairs_)) joinItems(top, bottom);
  }

  // The bottom-row handler (`button_game33`, `button_game43` or `button_game11`).
  void bottomRowSelected(int bottom) {
    logSelection("下:", bottom);
    freeOthersInRow(pairs_ + 1, 2 * pairs_, bottom);
    if (int top = selectedIn(1, pairs_)) joinItems(top, bottom);
  }

  void logSelection(const char* row, int item) const {
    if (member_.input == Input::ButtonRows) engine::log(row, std::to_string(item));
  }

  // Skips joined items as well as `keep`, so a finished pair keeps its green frames when another
  // item of the row is chosen.
  void freeOthersInRow(int first, int last, int keep) {
    for (int i = first; i <= last; ++i) {
      ItemNodes& other = nodes(i);
      if (i == keep || other.state != State::Selected) continue;
      other.state = State::Free;
      showHighlight(other, false);
    }
  }

  // Returns the first match, which is the sole one because freeOthersInRow() leaves at most one
  // selection in a row. Item numbers start at 1, so 0 can mean none and the callers can test the
  // result directly.
  int selectedIn(int first, int last) {
    for (int i = first; i <= last; ++i) {
      if (nodes(i).state == State::Selected) return i;
    }
    return 0;
  }

  // The line function (`goto_Line_3`, or `goto_Line_6` for 1-6): joins a top and a bottom item.
  void joinItems(int top, int bottom) {
    nodes(top).state = State::Joined;
    nodes(bottom).state = State::Joined;
    lines_.push_back({top, isRightPair(top, bottom), &drawLine(top, bottom)});
    // Each join takes two items out of play, so this count is reached once, and no item is left to
    // choose while the star award or the retry is pending.
    if (static_cast<int>(lines_.size()) == pairs_) judge();
  }

  bool isRightPair(int top, int bottom) const {
    for (const Pair& pair : member_.right) {
      if (pair.top == top && pair.bottom == bottom) return true;
    }
    return false;
  }

  // The answer frames are hidden behind their highlights by now, but they still give the
  // positions. On the own rows the line runs from y = 412.96 - 121 + 5 = 296.96 down to 142.96 +
  // 121 = 263.96.
  engine::Line& drawLine(int top, int bottom) {
    const engine::Vec2 from = nodes(top).answer->position();
    const engine::Vec2 to = nodes(bottom).answer->position();
    return puzzle_.add<engine::Line>(engine::Vec2{from.x, from.y - kFrameHeight / 2 + kLineInset},
                                     engine::Vec2{to.x, to.y + kFrameHeight / 2}, kLineColor, kLineWidth);
  }

  // Goes through every line before choosing the outcome, so right lines reveal their colour even
  // in a wrong set. In 1-3, joining 1-6, 2-5 and 3-4 blinks the last two lines but adds a single
  // error.
  void judge() {
    bool allRight = true;
    for (const LineEntry& entry : lines_) {
      if (entry.right) {
        revealColour(nodes(entry.top));
      } else {
        entry.line->run(engine::Blink{kWrongBlink, kWrongBlinks});
        allRight = false;
      }
    }
    if (allRight) {
      level_.playRight();
      later(member_.starDelay, [](Board& b) { b.level_.xing_(b.puzzle_); });
    } else {
      level_.playWrong();
      level_.addError();
      later(member_.retryDelay, [](Board& b) { b.level_.gotoAsk(b.puzzle_); });
    }
  }

  static void revealColour(ItemNodes& item) {
    // Null unless the item was given a coloured image; the plain picture then stays as it is.
    if (!item.coloured) return;
    item.picture->setVisible(false);
    item.coloured->setVisible(true);
  }

  // Exactly one of the two frames is visible at a time. Joining does not call this, so joined
  // items stay green.
  static void showHighlight(ItemNodes& item, bool shown) {
    item.answer->setVisible(!shown);
    item.highlight->setVisible(shown);
  }

  const Member& member_;
  const int pairs_;
  std::vector<LineEntry> lines_;  // in the order they were made
};

// Adds a member's frames and pictures to its puzzle node in the family's order.
class Builder : puzzles::PuzzleBuilder<Member, Board> {
 public:
  Builder(const Member& member, level::PuzzleContext& level, engine::Node& puzzle,
          std::shared_ptr<Board> board)
      : PuzzleBuilder(member, level, puzzle, std::move(board)), pairs_(member.pairs()) {
    // Sized before any node is added, since nodes() uses at() and would throw on an empty list.
    board_->items.resize(static_cast<size_t>(2 * pairs_));
  }

  // The frames come first: pictures added later are drawn over them, and takeTouches()
  // dereferences the answer frames.
  void build() {
    if (member_.frames == Frames::OwnRows) {
      addOwnRows();
    } else {
      takeFrameSet();
    }
    addPictures();
    if (member_.input == Input::TouchLayer) takeTouches();
  }

 private:
  ItemNodes& nodes(int item) { return board_->items.at(static_cast<size_t>(item - 1)); }

  engine::Sprite& addSprite(const std::string& image, engine::Vec2 at) {
    auto& sprite = puzzle_.add<engine::Sprite>(image);
    sprite.setPosition(at);
    return sprite;
  }

  // Each row adds its white frames, then its hidden green ones: the top row first.
  void addOwnRows() {
    const auto& xs = pairs_ == 3 ? kOwnRowOfThree : kOwnRowOfFour;
    addOwnRow(kTopAnswer, kTopHighlight, xs, kTopRowY, 1);
    addOwnRow(kBottomAnswer, kBottomHighlight, xs, kBottomRowY, pairs_ + 1);
  }

  void addOwnRow(const std::string& answer, const std::string& highlight, const std::vector<float>& xs,
                 float y, int firstItem) {
    // Two passes rather than one, so that all of the row's white frames are added before its first
    // green one.
    for (size_t k = 0; k < xs.size(); ++k)
      nodes(firstItem + static_cast<int>(k)).answer = &addSprite(answer, {cx_ + xs[k], y});
    for (size_t k = 0; k < xs.size(); ++k) {
      auto& frame = addSprite(highlight, {cx_ + xs[k], y});
      frame.setVisible(false);
      nodes(firstItem + static_cast<int>(k)).highlight = &frame;
    }
  }

  // The set numbers all white frames first, then the green ones in the same order. With three
  // pairs, item 2 gets frames 2 and 8; with four, frames 2 and 10.
  void takeFrameSet() {
    level::FrameList set = level_.gotoSp(puzzle_, frameSetMode(pairs_));
    for (int i = 1; i <= 2 * pairs_; ++i) {
      nodes(i).answer = &set(i);
      nodes(i).highlight = &set(i + 2 * pairs_);
    }
  }

  // The number runs on from the top row into the bottom row, which gives the pictures the same
  // item numbers as the frames.
  void addPictures() {
    int number = 0;
    for (const Item& item : member_.top) addItem(++number, item);
    for (const Item& item : member_.bottom) addItem(++number, item);
  }

  void addItem(int number, const Item& item) {
    ItemNodes& slot = nodes(number);
    if (!item.coloured.empty()) {
      // Takes the plain picture's point and scale, so the swap at the verdict changes the image
      // without moving it.
      slot.coloured = &add(Picture{item.coloured, item.picture.at, item.picture.scale});
      slot.coloured->setVisible(false);
    }
    if (member_.input == Input::TouchLayer) {
      slot.picture = &add(item.picture);
      return;
    }
    auto& button = add<engine::Button>(item.picture);
    if (member_.nameTags) button.setTag("name" + std::to_string(number));
    // Captures the shared pointer, so the board lives as long as the button's handler, and the
    // number by value, since it is a parameter of this call.
    button.onClick = [board = board_, number](engine::Vec2) { board->click(number); };
    slot.picture = &button;
  }

  void takeTouches() {
    puzzles::TouchLayer layer{.endedOn = [board = board_](int item) { board->touchEndedOn(item); }};
    // The boxes are added in item order because the layer reports a touch by number, and that
    // number is used as the item number.
    for (const ItemNodes& item : board_->items) layer.boxes.add(*item.answer);
    puzzles::takeLayerTouches(puzzle_, std::move(layer));
  }

  const int pairs_;
};

}  // namespace

void lineMatching(const Member& member, level::PuzzleContext& level) {
  puzzles::buildPuzzle<Builder, Board>(member, level);
}

const Member& member(int level, int puzzle) {
  return puzzles::findMember(members(), level, puzzle, "line matching");
}

}  // namespace linematching
