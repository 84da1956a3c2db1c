#include "FindAll.h"

#include "../PuzzleBoard.h"
#include "../PuzzleBuilder.h"
#include "../PuzzleTouch.h"

#include <algorithm>
#include <functional>
#include <memory>

#include "engine/app/Engine.h"
#include "engine/input/Button.h"
#include "engine/scene/Sprite.h"

namespace findall {

namespace {

constexpr float kGrowth = 1.3f;  // of a picked picture that stands on no frame

bool takesOwnTouches(Verdict verdict) {
  return verdict == Verdict::OwnBox || verdict == Verdict::GrowAndLock;
}

bool isButton(Verdict verdict) { return verdict != Verdict::TouchLayer && !takesOwnTouches(verdict); }

// One built puzzle: its pictures and frames, the boxes it judges touches on, what was found and the verdict
// lock. The handlers and callbacks on the puzzle's nodes share it, so it lives exactly as long as they do.
class Board : public puzzles::PuzzleBoard<Board> {
 public:
  Board(const Member& member, level::PuzzleContext& level, engine::Node& puzzle)
      : PuzzleBoard(level, puzzle), member_(member) {}

  std::vector<engine::Node*> pictures;     // by picture number - 1
  std::vector<puzzles::FramePair> frames;  // framed members: the frames of picture k at k - 1
  puzzles::BuiltBoxes boxes;               // box k is picture k's as built (all but the touch layer)
  puzzles::VerdictLock lock;

  // A push button's tap.
  void tap(int k) {
    if (lock.taken()) return;
    if (member_.verdict == Verdict::AtOnce) return tapAtOnce(k);
    if (member_.verdict == Verdict::FoundAtTap && found(k)) return;
    lock.take();
    pick(k);
  }

  // Touch layer: the touch ended on the frame of picture k.
  void endLayerTouch(int k) {
    if (found(k)) return lock.free();  // no answer
    pick(k);
  }

  // Own box: a pick only when the touch ends inside the picture's own box while the lock is free.
  void endOwnBoxTouch(int k, engine::Vec2 point) {
    if (!boxes(k).contains(point) || !lock.take()) return;
    pick(k);
  }

  // Grow and lock: the picture the touch began on is judged when the touch ends on any picture; either way
  // the release check follows 1 s after the end, after the verdict.
  engine::TouchClaim claimGrowTouch() {
    return lock.take() ? engine::TouchClaim::Take : engine::TouchClaim::Pass;
  }

  void endGrowTouch(int k, engine::Vec2 point) {
    if (boxes.firstHolding(point) != 0) pick(k);
    checkReleaseLater();
  }

  void cancelGrowTouch() { checkReleaseLater(); }

 private:
  // The pick is shown at once with the pick sound; its verdict comes after the wait.
  void pick(int k) {
    showPicked(k, true);
    level_.playPick();
    later(member_.verdictWait, [k](Board& b) { b.judge(k); });
  }

  void judge(int k) {
    if (!isRight(k)) return reject(k, member_.countsErrors);
    if (found(k)) return lock.free();  // found before: nothing to count
    level_.playRight();
    keepFound(k);
    countFound();
  }

  // The outcome at the tap: a right picture sounds at once and counts 1 s later, a wrong one costs its error
  // at once and is undone 1 s later.
  void tapAtOnce(int k) {
    if (isRight(k) && found(k)) return;
    lock.take();
    showPicked(k, true);
    if (isRight(k)) {
      keepFound(k);
      level_.playRight();
      return later(member_.verdictWait, [](Board& b) { b.countFound(); });
    }
    level_.playPick();
    if (member_.countsErrors) level_.addError();
    later(member_.verdictWait, [k](Board& b) { b.reject(k, false); });
  }

  void reject(int k, bool countsError) {
    showPicked(k, false);
    level_.playWrong();
    if (countsError) level_.addError();
    lock.free();
  }

  // A found picture stays marked: its highlight frame stays, or it stays grown, below the screen in the
  // move-off member and with its touch off where pictures take their own touches.
  void keepFound(int k) {
    found_.push_back(k);
    if (member_.verdict == Verdict::MoveOff) goto_visible(k);
    if (takesOwnTouches(member_.verdict)) pictureOf(k).setTouchEnabled(false);
  }

  void goto_visible(int k) {  // a found picture leaves below the bottom edge, out of reach
    engine::Node& picture = pictureOf(k);
    picture.setPositionY(-picture.position().y);
  }

  void countFound() {
    if (++foundCount_ < member_.goal()) return lock.free();
    awardAfter(member_.starAward);  // the lock stays taken: the puzzle is solved
  }

  void checkReleaseLater() {
    later(member_.verdictWait, [](Board& b) {
      if (b.foundCount_ < b.member_.goal()) b.lock.free();
    });
  }

  void showPicked(int k, bool picked) {
    if (member_.framed()) return puzzles::showPicked(frames.at(static_cast<size_t>(k - 1)), picked);
    pictureOf(k).setScale(picked ? kGrowth : member_.pictures.at(static_cast<size_t>(k - 1)).scale);
  }

  bool isRight(int k) const {
    return std::find(member_.right.begin(), member_.right.end(), k) != member_.right.end();
  }
  bool found(int k) const { return std::find(found_.begin(), found_.end(), k) != found_.end(); }
  engine::Node& pictureOf(int k) const { return *pictures.at(static_cast<size_t>(k - 1)); }

  const Member& member_;
  std::vector<int> found_;  // the right pictures found
  int foundCount_ = 0;
};

// Adds a member's frames and pictures to its puzzle node in the family's order and binds their touches.
class Builder : puzzles::PuzzleBuilder<Member, Board> {
 public:
  using PuzzleBuilder::PuzzleBuilder;

  void build() {
    addDecorations(Place::First);
    if (member_.frameSet) board_->frames = puzzles::placeFrameSet(level_, puzzle_, *member_.frameSet, cx_);
    addDecorations(Place::AfterFrames);
    for (int k = 1; k <= static_cast<int>(member_.pictures.size()); ++k) {
      if (member_.ownFrames) addOwnFrames(k);
      addPicture(k);
    }
    addDecorations(Place::Last);
    if (member_.verdict == Verdict::TouchLayer) takeLayerTouches();
  }

 private:
  void addDecorations(Place place) {
    for (const Decoration& decoration : member_.decorations) {
      if (decoration.place == place) add<engine::Sprite>(decoration.picture);
    }
  }

  void addOwnFrames(int k) {
    const OwnFrames& own = *member_.ownFrames;
    const puzzles::At& at = own.places.at(static_cast<size_t>(k - 1));
    auto& answer = add<engine::Sprite>({own.answer, at, own.scale});
    auto& highlight = add<engine::Sprite>({own.highlight, at, own.scale});
    highlight.setVisible(false);
    board_->frames.push_back({&answer, &highlight});
  }

  void addPicture(int k) {
    const Picture& picture = member_.pictures.at(static_cast<size_t>(k - 1));
    engine::Node* node = nullptr;
    if (isButton(member_.verdict)) {
      auto& button = add<engine::Button>(picture);
      button.onClick = [board = board_, k](engine::Vec2) { board->tap(k); };
      node = &button;
    } else {
      node = &add<engine::Sprite>(picture);
      if (takesOwnTouches(member_.verdict)) takeOwnTouches(*node, k);
    }
    board_->pictures.push_back(node);
    if (member_.verdict != Verdict::TouchLayer) board_->boxes.add(*node);
  }

  void takeOwnTouches(engine::Node& picture, int k) {
    if (member_.verdict == Verdict::OwnBox) {
      return puzzles::takeTouches(
          picture, puzzle_,
          {.began = [](engine::Vec2) { return engine::TouchClaim::Take; },
           .ended = [board = board_, k](engine::Vec2 point) { board->endOwnBoxTouch(k, point); }});
    }
    puzzles::takeTouches(picture, puzzle_,
                         {.began = [board = board_](engine::Vec2) { return board->claimGrowTouch(); },
                          .ended = [board = board_, k](engine::Vec2 point) { board->endGrowTouch(k, point); },
                          .cancelled = [board = board_] { board->cancelGrowTouch(); }});
  }

  // The answer frames' boxes are where a touch of the puzzle node is judged.
  void takeLayerTouches() {
    puzzles::TouchLayer layer{.lock = &board_->lock,
                              .endedOn = [board = board_](int k) { board->endLayerTouch(k); }};
    for (const puzzles::FramePair& pair : board_->frames) layer.boxes.add(*pair.answer);
    puzzles::takeLayerTouches(puzzle_, std::move(layer));
  }
};

}  // namespace

void findAll(const Member& member, level::PuzzleContext& level) {
  puzzles::buildPuzzle<Builder, Board>(member, level);
}

}  // namespace findall
