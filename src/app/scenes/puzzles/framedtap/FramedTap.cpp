/*
 * Builds one puzzle from a Member row and judges the taps on it. The Builder adds the row's
 * pictures to the puzzle node, records frame pairs and buttons in a shared Board, and gives the
 * node callbacks that board. A tap takes the lock, shows the pick and follows the row's verdict; a
 * wrong verdict frees the lock about a second later, while a right one keeps it and schedules the
 * star award. Frames must be placed before the choice that stands on them, because each choice
 * looks up its pair as it is added.
 */
#include "FramedTap.h"

#include "../MemberLookup.h"
#include "../PuzzleBoard.h"
#include "../PuzzleBuilder.h"
#include "../PuzzleTouch.h"
#include "FramedTapRows.h"

#include <functional>
#include <memory>

#include "engine/app/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/input/Button.h"
#include "engine/scene/Sprite.h"

namespace framedtap {

namespace {

using puzzles::kVerdictWait;

// The two frames a choice stands on. In the moving-highlight member the highlight is shared and kept apart.
using puzzles::FramePair;

// One built puzzle: which frames belong to which choice, the verdict lock and the sound button's last
// sound. The handlers and callbacks on the puzzle's nodes share it, so it lives exactly as long as they do.
class Board : public puzzles::PuzzleBoard<Board> {
 public:
  Board(const Member& member, level::PuzzleContext& level, engine::Node& puzzle, int right)
      : PuzzleBoard(level, puzzle), member_(member), right_(right) {}

  // A choice may stand on a frame of another number: in 5-9 choice 2 stands on frame 4, so
  // frames[1] holds the pair of frame 4.
  std::vector<FramePair> frames;       // by choice number - 1
  std::vector<engine::Node*> choices;  // the buttons, by choice number - 1
  // Null unless the row has a shared highlight; moveHighlightTo uses it unchecked, so a
  // MovingHighlight row must supply one.
  engine::Node* movingHighlight = nullptr;
  // The touch layer gets this lock's address, so the board must not go before that layer does.
  puzzles::VerdictLock lock;

  engine::Node& puzzleNode() const { return puzzle_; }

  // A right answer leaves the lock taken, so later taps stop here and the award cannot be
  // scheduled twice.
  void tap(int choice) {
    if (!lock.take()) return;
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

  // Touch layer: the touch ended on the frame of `choice`.
  void touchEndedOn(int choice) { judgeAtOnce(choice); }

  // The old sound is paused before its handle is overwritten, as afterwards nothing here could
  // reach it; before the first touch the handle tests false and there is nothing to pause.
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
      b.lock.free();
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
        // starAward counts from the tap and the wait has already passed, so only the rest remains:
        // 2 s leaves 1 s, the default 1 s leaves none. A row judged this way needs a starAward no
        // shorter than the wait.
        return b.awardAfter(b.member_.starAward - kVerdictWait);
      }
      b.showPicked(choice, false);
      b.level_.playWrong();
      b.countError();
      b.lock.free();
    });
  }

  // The shared green frame takes the tapped frame's point; the answer frame steps off screen meanwhile.
  void moveHighlightTo(int choice) {
    level_.playPick();
    engine::Node& frame = *frames.at(static_cast<size_t>(choice - 1)).answer;
    // The highlight must copy the point before the frame's x is negated: a frame at x 500 puts the
    // highlight at 500 and then goes to -500 itself.
    movingHighlight->setPosition(frame.position());
    frame.setPositionX(-frame.position().x);
    if (isRight(choice)) {
      level_.playRight();
      return awardAfter(member_.starAward);
    }
    // The capture refers to the frame node itself, not to a local copy, so it still holds when the
    // callback runs after this method has returned.
    later(kVerdictWait, [&frame](Board& b) {
      b.level_.playWrong();
      b.countError();
      b.lock.free();
      // The frame reads its old point back from the highlight, so this has to come before the
      // highlight is sent off screen.
      frame.setPosition(b.movingHighlight->position());
      b.movingHighlight->setPositionX(-b.movingHighlight->position().x);
    });
  }

  bool isRight(int choice) const {
    if (!member_.nameTags) return choice == right_;
    // addChoice writes the choice's own number into the tag, so this agrees with the plain number
    // comparison as long as tags stay unchanged.
    return choices.at(static_cast<size_t>(choice - 1))->tag() == "name" + std::to_string(right_);
  }

  void showPicked(int choice, bool picked) {
    puzzles::showPicked(frames.at(static_cast<size_t>(choice - 1)), picked);
  }

  void countError() {
    if (member_.countsErrors) level_.addError();
  }

  // Held by reference, so the row must outlive the board; rows from members() do, being static.
  const Member& member_;
  const int right_;
  engine::SoundHandle animalSound_;
};

// Adds a member's pictures to its puzzle node in the family's order.
class Builder : puzzles::PuzzleBuilder<Member, Board> {
 public:
  using PuzzleBuilder::PuzzleBuilder;

  // The order of the calls sets what lies over what. The framePerChoice branch places own frames
  // only: a frame set, sound button or AfterFrames decoration in such a row would not be added.
  // Touches come last because they read the frames that addChoices stored.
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
  void addDecorations(Place place) {
    for (const Decoration& decoration : member_.decorations) {
      if (decoration.place == place) add(decoration.picture);
    }
  }

  // A frame set takes precedence over own frames and a moving highlight. Otherwise all answer
  // frames go in first, then the highlights, and with a shared highlight each pair's own one is
  // null.
  void addFrames() {
    if (member_.frameSet) return addFrameSet(*member_.frameSet);
    std::vector<engine::Node*> answers;
    for (const OwnFrame& own : member_.ownFrames) answers.push_back(&addAnswerFrame(own));
    if (member_.movingHighlight) board_->movingHighlight = &add(*member_.movingHighlight);
    for (size_t i = 0; i < member_.ownFrames.size(); ++i) {
      engine::Node* highlight = member_.movingHighlight ? nullptr : &addHighlightFrame(member_.ownFrames[i]);
      ownPairs_.push_back({answers[i], highlight});
    }
  }

  engine::Node& addAnswerFrame(const OwnFrame& own) { return add({own.answer, own.at, own.scale}); }

  engine::Node& addHighlightFrame(const OwnFrame& own) {
    auto& highlight = add({own.highlight, own.highlightAt.value_or(own.at), own.scale});
    highlight.setVisible(false);
    return highlight;
  }

  void addFrameSet(const FrameSet& set) { ownPairs_ = puzzles::placeFrameSet(level_, puzzle_, set, cx_); }

  void addSoundButton() {
    if (!member_.soundButton) return;
    const SoundButton& button = *member_.soundButton;
    add(button.frame);
    engine::Sprite& horn = add(button.horn);
    puzzles::takeTouches(horn, puzzle_, {.began = [board = board_, sound = button.sound](engine::Vec2) {
                           board->restartAnimalSound(sound);
                           return engine::TouchClaim::Pass;  // the touch-down alone is the horn's
                         }});
  }

  void addChoices() {
    for (size_t i = 0; i < member_.choices.size(); ++i) addChoice(static_cast<int>(i) + 1);
    // Such a row has no choices, so the loop above stores no frames and the pairs are handed over
    // here, numbered by frame.
    if (member_.verdict == Verdict::TouchLayer) board_->frames = ownPairs_;
  }

  void addChoicesEachOnItsFrames() {
    for (size_t i = 0; i < member_.choices.size(); ++i) {
      const OwnFrame& own = member_.ownFrames.at(i);
      // The pair has to be stored before addChoice runs, which looks it up by number and throws if
      // it is absent.
      ownPairs_.push_back({&addAnswerFrame(own), &addHighlightFrame(own)});
      addChoice(static_cast<int>(i) + 1);
    }
  }

  void addChoice(int number) {
    const Choice& choice = member_.choices.at(static_cast<size_t>(number - 1));
    auto& button = add<engine::Button>(choice.picture);
    if (member_.nameTags) button.setTag("name" + std::to_string(number));
    button.onClick = [board = board_, number](engine::Vec2) { board->tap(number); };
    board_->choices.push_back(&button);
    int frame = choice.frame ? choice.frame : number;
    board_->frames.push_back(ownPairs_.at(static_cast<size_t>(frame - 1)));
  }

  void takeTouches() {
    puzzles::TouchLayer layer{.lock = &board_->lock,
                              .endedOn = [board = board_](int frame) { board->touchEndedOn(frame); }};
    // Boxes go in by frame order, so the number given to endedOn matches the index touchEndedOn
    // uses.
    for (const FramePair& pair : board_->frames) layer.boxes.add(*pair.answer);
    puzzles::takeLayerTouches(puzzle_, std::move(layer));
  }

  std::vector<FramePair> ownPairs_;  // by answer frame number - 1
};

}  // namespace

ChoiceHandler framedTap(const Member& member, level::PuzzleContext& level) {
  return framedTap(member, level, member.right);
}

// The returned handler holds the board weakly and so does not prolong its life. It also checks the
// node's life token, since a callback could still hold the board after the node has gone.
ChoiceHandler framedTap(const Member& member, level::PuzzleContext& level, int rightChoice) {
  auto board = puzzles::buildPuzzle<Builder, Board>(member, level, rightChoice);
  return [weak = std::weak_ptr<Board>(board), life = board->puzzleNode().lifeToken()](int choice) {
    auto board = weak.lock();
    if (board && !life.expired()) board->tap(choice);
  };
}

int choiceCount(const Member& member) {
  if (member.verdict == Verdict::TouchLayer) return static_cast<int>(member.ownFrames.size());
  return static_cast<int>(member.choices.size());
}

// Built on the first call and kept for the whole run, so references to rows stay valid for the
// boards that hold them.
const std::vector<Member>& members() {
  static const std::vector<Member> rows =
      puzzles::joinedRows(membersOfLevelsOneToFour(), membersOfLevelsFiveToEight());
  return rows;
}

const Member& member(int level, int puzzle) {
  return puzzles::findMember(members(), level, puzzle, "framed tap choice");
}

}  // namespace framedtap
