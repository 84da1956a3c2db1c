#include "GrowTap.h"

#include "../PuzzleBoard.h"
#include "../PuzzleTouch.h"

#include <functional>
#include <memory>

#include "engine/app/Engine.h"
#include "engine/input/Button.h"
#include "engine/scene/Sprite.h"

namespace growtap {

namespace {

constexpr engine::Seconds kVerdictWait = 1s;

// One built puzzle: its choices (or figures), the figures' boxes and the verdict lock. The handlers and
// callbacks on the puzzle's nodes share it, so it lives exactly as long as they do.
class Board : public puzzles::PuzzleBoard<Board> {
 public:
  Board(const Member& member, level::PuzzleContext& level, engine::Node& puzzle, int right)
      : PuzzleBoard(level, puzzle), member_(member), right_(right) {}

  std::vector<engine::Node*> choices;  // by choice number - 1
  std::vector<engine::Rect> boxes;     // hotspot picture: the figures' boxes as built, by figure number - 1

  void tap(int choice) {
    if (locked_) return;
    locked_ = true;
    grow(choice);
    level_.playPick();
    later(kVerdictWait, [choice](Board& b) {
      if (choice != b.right_) return b.rejectPick();
      b.level_.playRight();
      b.awardAfter(b.member_.starAward - kVerdictWait);
    });
  }

  // Only the touch-down counts: where it falls decides which figures were picked.
  void touchDown(engine::Vec2 point) {
    if (locked_) return;
    locked_ = true;
    if (boxOf(right_).contains(point)) {
      level_.playRight();
      grow(right_);
      return awardAfter(member_.starAward);
    }
    for (int figure = 1; figure <= static_cast<int>(boxes.size()); ++figure) {
      if (figure != right_ && boxOf(figure).contains(point)) grow(figure);
    }
    level_.playPick();
    later(kVerdictWait, [](Board& b) { b.rejectPick(); });
  }

 private:
  void grow(int choice) { choices.at(static_cast<size_t>(choice - 1))->setScale(member_.growth); }

  const engine::Rect& boxOf(int figure) const { return boxes.at(static_cast<size_t>(figure - 1)); }

  // A wrong pick: every picture back to its own size, one error, the lock free for the next pick.
  void rejectPick() {
    level_.playWrong();
    level_.addError();
    for (size_t i = 0; i < choices.size(); ++i) choices[i]->setScale(member_.choices[i].scale);
    locked_ = false;
  }

  const Member& member_;
  const int right_;
  bool locked_ = false;  // the verdict lock
};

class Builder {
 public:
  Builder(const Member& member, level::PuzzleContext& level, engine::Node& puzzle,
          std::shared_ptr<Board> board)
      : member_(member),
        level_(level),
        puzzle_(puzzle),
        board_(std::move(board)),
        cx_(engine::designWidth() / 2) {}

  void build() {
    for (const Picture& decoration : member_.decorations) addPicture<engine::Sprite>(decoration);
    if (member_.pick == Pick::Tap) return addButtons();
    addFigures();
    addHotspot();
  }

 private:
  template <class T>
  T& addPicture(const Picture& picture) {
    auto& node = puzzle_.add<T>(puzzles::imagePath(picture.image, level_.currentPuzzle()));
    puzzles::place(node, picture, cx_);
    return node;
  }

  void addButtons() {
    for (size_t i = 0; i < member_.choices.size(); ++i) {
      auto& button = addPicture<engine::Button>(member_.choices[i]);
      button.onClick = [board = board_, number = static_cast<int>(i) + 1](engine::Vec2) {
        board->tap(number);
      };
      board_->choices.push_back(&button);
    }
  }

  void addFigures() {
    for (const Picture& figure : member_.choices) {
      auto& sprite = addPicture<engine::Sprite>(figure);
      board_->choices.push_back(&sprite);
      board_->boxes.push_back(sprite.boundingBox());
    }
  }

  // Drawn over the figures; it reacts to the touch-down and lets the touch go on.
  void addHotspot() {
    auto& hotspot = addPicture<engine::Sprite>(member_.hotspot.value());
    puzzles::takeTouches(hotspot, puzzle_, {.began = [board = board_](engine::Vec2 point) {
                           board->touchDown(point);
                           return engine::TouchClaim::Pass;
                         }});
  }

  const Member& member_;
  level::PuzzleContext& level_;
  engine::Node& puzzle_;
  std::shared_ptr<Board> board_;
  const float cx_;
};

}  // namespace

void growTap(const Member& member, level::PuzzleContext& level) { growTap(member, level, member.right); }

void growTap(const Member& member, level::PuzzleContext& level, int rightChoice) {
  engine::Node& puzzle = level.makePuzzleNode();
  Builder(member, level, puzzle, std::make_shared<Board>(member, level, puzzle, rightChoice)).build();
}

}  // namespace growtap
