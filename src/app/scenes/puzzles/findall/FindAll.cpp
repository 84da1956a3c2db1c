#include "FindAll.h"

#include "../PuzzleBoard.h"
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
  std::vector<engine::Rect> boxes;         // the frame or picture boxes as built, by picture number - 1

  // A push button's tap.
  void tap(int k) {
    if (locked_) return;
    if (member_.verdict == Verdict::AtOnce) return tapAtOnce(k);
    if (member_.verdict == Verdict::FoundAtTap && found(k)) return;
    locked_ = true;
    pick(k);
  }

  // Touch layer: the touch is claimed at its start, judged where it ends.
  engine::TouchClaim claimTouch() {
    if (locked_) return engine::TouchClaim::Pass;
    locked_ = true;
    return engine::TouchClaim::Take;
  }

  void endLayerTouch(engine::Vec2 point) {
    const int k = boxHolding(point);
    if (k == 0 || found(k)) {
      locked_ = false;  // no answer
      return;
    }
    pick(k);
  }

  void cancelLayerTouch() { locked_ = false; }

  // Own box: a pick only when the touch ends inside the picture's own box while the lock is free.
  void endOwnBoxTouch(int k, engine::Vec2 point) {
    if (locked_ || !boxOf(k).contains(point)) return;
    locked_ = true;
    pick(k);
  }

  // Grow and lock: the picture the touch began on is judged when the touch ends on any picture; either way
  // the release check follows 1 s after the end, after the verdict.
  void endGrowTouch(int k, engine::Vec2 point) {
    if (boxHolding(point) != 0) pick(k);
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
    if (found(k)) {
      locked_ = false;  // found before: nothing to count
      return;
    }
    level_.playRight();
    keepFound(k);
    countFound();
  }

  // The outcome at the tap: a right picture sounds at once and counts 1 s later, a wrong one costs its error
  // at once and is undone 1 s later.
  void tapAtOnce(int k) {
    if (isRight(k) && found(k)) return;
    locked_ = true;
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
    locked_ = false;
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
    if (++foundCount_ < member_.goal()) {
      locked_ = false;
      return;
    }
    awardAfter(member_.starAward);  // the lock stays taken: the puzzle is solved
  }

  void checkReleaseLater() {
    later(member_.verdictWait, [](Board& b) {
      if (b.foundCount_ < b.member_.goal()) b.locked_ = false;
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
  const engine::Rect& boxOf(int k) const { return boxes.at(static_cast<size_t>(k - 1)); }

  // The first box that holds the point, as a picture number; 0 for none.
  int boxHolding(engine::Vec2 point) const {
    for (size_t i = 0; i < boxes.size(); ++i) {
      if (boxes[i].contains(point)) return static_cast<int>(i) + 1;
    }
    return 0;
  }

  const Member& member_;
  bool locked_ = false;     // the verdict lock
  std::vector<int> found_;  // the right pictures found
  int foundCount_ = 0;
};

// Adds a member's frames and pictures to its puzzle node in the family's order and binds their touches.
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
  template <class T>
  T& add(const Picture& picture) {
    auto& node = puzzle_.add<T>(puzzles::imagePath(picture.image, level_.currentPuzzle()));
    puzzles::place(node, picture, cx_);
    return node;
  }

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
    if (member_.verdict != Verdict::TouchLayer) board_->boxes.push_back(node->boundingBox());
  }

  void takeOwnTouches(engine::Node& picture, int k) {
    if (member_.verdict == Verdict::OwnBox) {
      return puzzles::takeTouches(
          picture, puzzle_,
          {.began = [](engine::Vec2) { return engine::TouchClaim::Take; },
           .ended = [board = board_, k](engine::Vec2 point) { board->endOwnBoxTouch(k, point); }});
    }
    puzzles::takeTouches(picture, puzzle_,
                         {.began = [board = board_](engine::Vec2) { return board->claimTouch(); },
                          .ended = [board = board_, k](engine::Vec2 point) { board->endGrowTouch(k, point); },
                          .cancelled = [board = board_] { board->cancelGrowTouch(); }});
  }

  // The answer frames' boxes are where a touch of the puzzle node is judged.
  void takeLayerTouches() {
    for (const puzzles::FramePair& pair : board_->frames) board_->boxes.push_back(pair.answer->boundingBox());
    puzzles::takeTouches(puzzle_, puzzle_,
                         {.began = [board = board_](engine::Vec2) { return board->claimTouch(); },
                          .ended = [board = board_](engine::Vec2 point) { board->endLayerTouch(point); },
                          .cancelled = [board = board_] { board->cancelLayerTouch(); }});
  }

  const Member& member_;
  level::PuzzleContext& level_;
  engine::Node& puzzle_;
  std::shared_ptr<Board> board_;
  const float cx_;
};

}  // namespace

void findAll(const Member& member, level::PuzzleContext& level) {
  engine::Node& puzzle = level.makePuzzleNode();
  Builder(member, level, puzzle, std::make_shared<Board>(member, level, puzzle)).build();
}

}  // namespace findall
