#include "FramedTap.h"

#include "../PuzzleBoard.h"
#include "../PuzzleTouch.h"
#include "FramedTapRows.h"

#include <functional>
#include <memory>
#include <stdexcept>

#include "engine/app/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/input/Button.h"
#include "engine/scene/Sprite.h"

namespace framedtap {

namespace {

constexpr engine::Seconds kVerdictWait = 1s;

// The two frames a choice stands on. In the moving-highlight member the highlight is shared and kept apart.
using puzzles::FramePair;

// One built puzzle: which frames belong to which choice, the verdict lock and the sound button's last
// sound. The handlers and callbacks on the puzzle's nodes share it, so it lives exactly as long as they do.
class Board : public puzzles::PuzzleBoard<Board> {
 public:
  Board(const Member& member, level::PuzzleContext& level, engine::Node& puzzle, int right)
      : PuzzleBoard(level, puzzle), member_(member), right_(right) {}

  std::vector<FramePair> frames;       // by choice number - 1
  std::vector<engine::Node*> choices;  // the buttons, by choice number - 1
  std::vector<engine::Rect> boxes;     // touch layer: the frames' boxes as built
  engine::Node* movingHighlight = nullptr;

  void tap(int choice) {
    if (locked_) return;
    locked_ = true;
    switch (member_.verdict) {
      case Verdict::Immediate:
        judgeAtOnce(choice);
        break;
      case Verdict::AfterWait:
        pickAndWait(choice);
        break;
      case Verdict::MovingHighlight:
        moveHighlightTo(choice);
        break;
      case Verdict::TouchLayer:
        break;  // judged where the touch ends
    }
  }

  engine::TouchClaim claimTouch() {
    if (locked_) return engine::TouchClaim::Pass;
    locked_ = true;
    return engine::TouchClaim::Take;
  }

  void releaseTouch(engine::Vec2 point) {
    for (size_t i = 0; i < boxes.size(); ++i) {
      if (boxes[i].contains(point)) return judgeAtOnce(static_cast<int>(i) + 1);
    }
    locked_ = false;  // ended on no frame: no answer
  }

  void cancelTouch() { locked_ = false; }

  void restartAnimalSound(const std::string& sound) {
    auto& audio = engine::audio();
    if (animalSound_) audio.pauseEffect(animalSound_);
    animalSound_ = audio.playEffect(sound);
  }

 private:
  void judgeAtOnce(int choice) {
    showPicked(choice, true);
    if (isRight(choice)) {
      level_.playRight();
      return awardAfter(member_.starAward);
    }
    level_.playPick();
    countError();
    later(kVerdictWait, [choice](Board& b) {
      b.locked_ = false;
      b.showPicked(choice, false);
      b.level_.playWrong();
    });
  }

  void pickAndWait(int choice) {
    showPicked(choice, true);
    level_.playPick();
    later(kVerdictWait, [choice](Board& b) {
      if (b.isRight(choice)) {
        b.level_.playRight();
        return b.awardAfter(b.member_.starAward - kVerdictWait);
      }
      b.showPicked(choice, false);
      b.level_.playWrong();
      b.countError();
      b.locked_ = false;
    });
  }

  // The shared green frame takes the tapped frame's point; the answer frame steps off screen meanwhile.
  void moveHighlightTo(int choice) {
    level_.playPick();
    engine::Node& frame = *frames.at(static_cast<size_t>(choice - 1)).answer;
    movingHighlight->setPosition(frame.position());
    frame.setPositionX(-frame.position().x);
    if (isRight(choice)) {
      level_.playRight();
      return awardAfter(member_.starAward);
    }
    later(kVerdictWait, [&frame](Board& b) {
      b.level_.playWrong();
      b.countError();
      b.locked_ = false;
      frame.setPosition(b.movingHighlight->position());
      b.movingHighlight->setPositionX(-b.movingHighlight->position().x);
    });
  }

  bool isRight(int choice) const {
    if (!member_.nameTags) return choice == right_;
    return choices.at(static_cast<size_t>(choice - 1))->tag() == "name" + std::to_string(right_);
  }

  void showPicked(int choice, bool picked) {
    puzzles::showPicked(frames.at(static_cast<size_t>(choice - 1)), picked);
  }

  void countError() {
    if (member_.countsErrors) level_.addError();
  }

  const Member& member_;
  const int right_;
  bool locked_ = false;  // the verdict lock
  engine::SoundHandle animalSound_;
};

// Adds a member's pictures to its puzzle node in the family's order.
class Builder {
 public:
  Builder(const Member& member, level::PuzzleContext& level, engine::Node& puzzle, Board& board,
          std::shared_ptr<Board> shared)
      : member_(member),
        level_(level),
        puzzle_(puzzle),
        board_(board),
        shared_(std::move(shared)),
        cx_(engine::designWidth() / 2) {}

  void build() {
    addDecorations(Place::First);
    if (member_.framePerChoice) {
      addChoicesEachOnItsFrames();
    } else {
      addFrames();
      addSoundButton();
      addDecorations(Place::AfterFrames);
      addChoices();
    }
    addDecorations(Place::Last);
    if (member_.verdict == Verdict::TouchLayer) takeTouches();
  }

 private:
  engine::Sprite& addPicture(const Picture& picture) {
    auto& sprite = puzzle_.add<engine::Sprite>(imagePath(picture.image, level_.currentPuzzle()));
    place(sprite, picture);
    return sprite;
  }

  void place(engine::Node& node, const Picture& picture) const { puzzles::place(node, picture, cx_); }

  void addDecorations(Place place) {
    for (const Decoration& decoration : member_.decorations) {
      if (decoration.place == place) addPicture(decoration.picture);
    }
  }

  void addFrames() {
    if (member_.frameSet) return addFrameSet(*member_.frameSet);
    std::vector<engine::Node*> answers;
    for (const OwnFrame& own : member_.ownFrames) answers.push_back(&addAnswerFrame(own));
    if (member_.movingHighlight) board_.movingHighlight = &addPicture(*member_.movingHighlight);
    for (size_t i = 0; i < member_.ownFrames.size(); ++i) {
      engine::Node* highlight = member_.movingHighlight ? nullptr : &addHighlightFrame(member_.ownFrames[i]);
      ownPairs_.push_back({answers[i], highlight});
    }
  }

  engine::Node& addAnswerFrame(const OwnFrame& own) { return addPicture({own.answer, own.at, own.scale}); }

  engine::Node& addHighlightFrame(const OwnFrame& own) {
    auto& highlight = addPicture({own.highlight, own.highlightAt.value_or(own.at), own.scale});
    highlight.setVisible(false);
    return highlight;
  }

  void addFrameSet(const FrameSet& set) { ownPairs_ = puzzles::placeFrameSet(level_, puzzle_, set, cx_); }

  void addSoundButton() {
    if (!member_.soundButton) return;
    const SoundButton& button = *member_.soundButton;
    addPicture(button.frame);
    engine::Sprite& horn = addPicture(button.horn);
    puzzles::takeTouches(horn, puzzle_, {.began = [board = shared_, sound = button.sound](engine::Vec2) {
                           board->restartAnimalSound(sound);
                           return engine::TouchClaim::Pass;  // the touch-down alone is the horn's
                         }});
  }

  void addChoices() {
    for (size_t i = 0; i < member_.choices.size(); ++i) addChoice(static_cast<int>(i) + 1);
    if (member_.verdict == Verdict::TouchLayer) board_.frames = ownPairs_;
  }

  void addChoicesEachOnItsFrames() {
    for (size_t i = 0; i < member_.choices.size(); ++i) {
      const OwnFrame& own = member_.ownFrames.at(i);
      ownPairs_.push_back({&addAnswerFrame(own), &addHighlightFrame(own)});
      addChoice(static_cast<int>(i) + 1);
    }
  }

  void addChoice(int number) {
    const Choice& choice = member_.choices.at(static_cast<size_t>(number - 1));
    auto& button = puzzle_.add<engine::Button>(imagePath(choice.picture.image, level_.currentPuzzle()));
    place(button, choice.picture);
    if (member_.nameTags) button.setTag("name" + std::to_string(number));
    button.onClick = [board = shared_, number](engine::Vec2) { board->tap(number); };
    board_.choices.push_back(&button);
    int frame = choice.frame ? choice.frame : number;
    board_.frames.push_back(ownPairs_.at(static_cast<size_t>(frame - 1)));
  }

  void takeTouches() {
    for (const FramePair& pair : board_.frames) board_.boxes.push_back(pair.answer->boundingBox());
    puzzles::takeTouches(puzzle_, puzzle_,
                         {.began = [board = shared_](engine::Vec2) { return board->claimTouch(); },
                          .ended = [board = shared_](engine::Vec2 point) { board->releaseTouch(point); },
                          .cancelled = [board = shared_] { board->cancelTouch(); }});
  }

  const Member& member_;
  level::PuzzleContext& level_;
  engine::Node& puzzle_;
  Board& board_;
  std::shared_ptr<Board> shared_;
  const float cx_;
  std::vector<FramePair> ownPairs_;  // by answer frame number - 1
};

}  // namespace

ChoiceHandler framedTap(const Member& member, level::PuzzleContext& level) {
  return framedTap(member, level, member.right);
}

ChoiceHandler framedTap(const Member& member, level::PuzzleContext& level, int rightChoice) {
  engine::Node& puzzle = level.makePuzzleNode();
  auto board = std::make_shared<Board>(member, level, puzzle, rightChoice);
  Builder(member, level, puzzle, *board, board).build();
  return [weak = std::weak_ptr<Board>(board), life = puzzle.lifeToken()](int choice) {
    auto board = weak.lock();
    if (board && !life.expired()) board->tap(choice);
  };
}

int choiceCount(const Member& member) {
  if (member.verdict == Verdict::TouchLayer) return static_cast<int>(member.ownFrames.size());
  return static_cast<int>(member.choices.size());
}

const std::vector<Member>& members() {
  static const std::vector<Member> rows = [] {
    std::vector<Member> all = membersOfLevelsOneToFour();
    for (Member& m : membersOfLevelsFiveToEight()) all.push_back(std::move(m));
    return all;
  }();
  return rows;
}

const Member& member(int level, int puzzle) {
  for (const Member& m : members()) {
    if (m.level == level && m.puzzle == puzzle) return m;
  }
  throw std::out_of_range("no framed tap choice puzzle " + std::to_string(level) + "-" +
                          std::to_string(puzzle));
}

}  // namespace framedtap
