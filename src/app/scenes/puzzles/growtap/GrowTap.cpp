#include "GrowTap.h"

#include "../PuzzleBoard.h"
#include "../PuzzleBuilder.h"
#include "../PuzzleTouch.h"

#include <functional>
#include <memory>

#include "engine/app/Engine.h"
#include "engine/input/Button.h"
#include "engine/scene/Sprite.h"

namespace growtap {

namespace {

using puzzles::kVerdictWait;

// One built puzzle: its choices (or figures), the figures' boxes and the verdict lock. The handlers and
// callbacks on the puzzle's nodes share it, so it lives exactly as long as they do.
class Board : public puzzles::PuzzleBoard<Board> {
 public:
  Board(const Member& member, level::PuzzleContext& level, engine::Node& puzzle, int right)
      : PuzzleBoard(level, puzzle), member_(member), right_(right) {}

  std::vector<engine::Node*> choices;  // by choice number - 1
  puzzles::BuiltBoxes boxes;           // hotspot picture: the figures' boxes as built, by figure number

  void tap(int choice) {
    if (!lock_.take()) return;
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
    if (!lock_.take()) return;
    if (boxes(right_).contains(point)) {
      level_.playRight();
      grow(right_);
      return awardAfter(member_.starAward);
    }
    for (int figure = 1; figure <= boxes.count(); ++figure) {
      if (figure != right_ && boxes(figure).contains(point)) grow(figure);
    }
    level_.playPick();
    later(kVerdictWait, [](Board& b) { b.rejectPick(); });
  }

 private:
  void grow(int choice) { choices.at(static_cast<size_t>(choice - 1))->setScale(member_.growth); }

  // A wrong pick: every picture back to its own size, one error, the lock free for the next pick.
  void rejectPick() {
    level_.playWrong();
    level_.addError();
    for (size_t i = 0; i < choices.size(); ++i) choices[i]->setScale(member_.choices[i].scale);
    lock_.free();
  }

  const Member& member_;
  const int right_;
  puzzles::VerdictLock lock_;
};

class Builder : puzzles::PuzzleBuilder<Member, Board> {
 public:
  using PuzzleBuilder::PuzzleBuilder;

  void build() {
    for (const Picture& decoration : member_.decorations) add(decoration);
    if (member_.pick == Pick::Tap) return addButtons();
    addFigures();
    addHotspot();
  }

 private:
  void addButtons() {
    for (size_t i = 0; i < member_.choices.size(); ++i) {
      auto& button = add<engine::Button>(member_.choices[i]);
      button.onClick = [board = board_, number = static_cast<int>(i) + 1](engine::Vec2) {
        board->tap(number);
      };
      board_->choices.push_back(&button);
    }
  }

  void addFigures() {
    for (const Picture& figure : member_.choices) {
      auto& sprite = add(figure);
      board_->choices.push_back(&sprite);
      board_->boxes.add(sprite);
    }
  }

  // Drawn over the figures; it reacts to the touch-down and lets the touch go on.
  void addHotspot() {
    auto& hotspot = add(member_.hotspot.value());
    puzzles::takeTouches(hotspot, puzzle_, {.began = [board = board_](engine::Vec2 point) {
                           board->touchDown(point);
                           return engine::TouchClaim::Pass;
                         }});
  }
};

}  // namespace

void growTap(const Member& member, level::PuzzleContext& level) { growTap(member, level, member.right); }

void growTap(const Member& member, level::PuzzleContext& level, int rightChoice) {
  puzzles::buildPuzzle<Builder, Board>(member, level, rightChoice);
}

}  // namespace growtap
