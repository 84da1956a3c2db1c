#pragma once
// A level entered at one find-all tap puzzle, with fake pictures of one size, and what a test needs to pick
// its pictures and read how each one is marked.

#include <ostream>
#include <vector>

#include "AnswerKeys.h"
#include "PuzzleTimeline.h"
#include "app/scenes/puzzles/findall/FindAll.h"

namespace findalltest {

using namespace puzzletest;
using findall::Member;
using findall::Verdict;

inline constexpr engine::Size kPictureSize{80, 80};

class FindAllFixture : public PuzzleTimeline {
 public:
  explicit FindAllFixture(const Member& member, engine::Size screen = kThreeByTwo);

  const Member& member() const { return member_; }
  const answerkeys::FindAllKey& key() const;
  int pictureCount() const { return static_cast<int>(member_.pictures.size()); }
  // Whether the key counts picture k among the right ones.
  bool isRight(int k) const;
  std::vector<int> wrongPictures() const;

  // Where picture k was built: a child touches it there.
  engine::Vec2 picturePoint(int k) const;
  void pick(int k) { tap(picturePoint(k)); }
  void pickAndMark(int k) {
    actAndMark([&] { pick(k); });
  }
  void pickEvery();

  engine::Node& picture(int k) const;
  // A pick shows: the highlight frame in the answer frame's place, or, with no frames, the picture grown.
  bool showsPicked(int k);
  // Nothing shows a pick: the answer frame shown, or the picture at its own size.
  bool showsUnpicked(int k);
  // A found picture stays picked, below the screen in the move-off member and taking no touch where the
  // pictures take their own.
  bool showsFound(int k);

 private:
  void giveImages();
  bool whiteFrameShownAt(engine::Vec2 point);

  const Member& member_;
};

}  // namespace findalltest

namespace findall {
inline void PrintTo(const Member& m, std::ostream* out) { *out << m.level << "-" << m.puzzle; }
}  // namespace findall
