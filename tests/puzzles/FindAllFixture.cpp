/*
 * Plays one find-all puzzle for the tests and reads back how its pictures look. The constructor
 * registers fake image sizes, enters the level at the member's puzzle and marks time zero. Picks
 * are taps on the points where the member row places the pictures, while the shows... checks read
 * the live nodes, by frames or by scale as the member dictates. Right and wrong come from the
 * answer key, not from the member row.
 */
#include "FindAllFixture.h"

#include <algorithm>

namespace findalltest {

namespace {

bool isFrame(const engine::Node& node) {
  return node.imagePath().value_or("").starts_with("shut/game/public/");
}

int decorationsBeforeThePictures(const Member& m) {
  return static_cast<int>(std::count_if(m.decorations.begin(), m.decorations.end(),
                                        [](const auto& d) { return d.place != findall::Place::Last; }));
}

}  // namespace

// Only a reference to the member is kept, so the row must outlive the fixture.
FindAllFixture::FindAllFixture(const Member& member, engine::Size screen)
    : PuzzleTimeline(screen), member_(member) {
  // Sizes come before the level is entered, so they are known when the puzzle's nodes are built.
  giveImages();
  lh_.enter(member.level, member.puzzle);
  mark();
}

void FindAllFixture::giveImages() {
  auto& assets = h().assets();
  for (const auto& p : member_.pictures)
    assets.setImageSize(puzzles::imagePath(p.image, member_.puzzle), kPictureSize);
  for (const auto& d : member_.decorations) {
    assets.setImageSize(puzzles::imagePath(d.picture.image, member_.puzzle), {100, 100});
  }
}

const answerkeys::FindAllKey& FindAllFixture::key() const {
  return answerkeys::keyOf(answerkeys::findAllKeys(), member_.level, member_.puzzle);
}

bool FindAllFixture::isRight(int k) const {
  const auto& right = key().right;
  return std::find(right.begin(), right.end(), k) != right.end();
}

std::vector<int> FindAllFixture::wrongPictures() const {
  std::vector<int> wrong;
  for (int k = 1; k <= pictureCount(); ++k) {
    if (!isRight(k)) wrong.push_back(k);
  }
  return wrong;
}

engine::Vec2 FindAllFixture::picturePoint(int k) const {
  return member_.pictures.at(static_cast<size_t>(k - 1)).at.on(cx());
}

void FindAllFixture::pickEvery() {
  for (int k = 1; k <= pictureCount(); ++k) pick(k);
}

// Leaving the frames out, the puzzle node holds the decorations beneath the pictures, the pictures in their
// order, then the rest.
engine::Node& FindAllFixture::picture(int k) const {
  std::vector<engine::Node*> others;
  for (const auto& child : lh_.puzzle().children()) {
    if (!isFrame(*child)) others.push_back(child.get());
  }
  // With two decorations beneath, picture 1 is at index 2 + 1 - 1 = 2; an index past the end
  // throws.
  return *others.at(static_cast<size_t>(decorationsBeforeThePictures(member_) + k - 1));
}

bool FindAllFixture::whiteFrameShownAt(engine::Vec2 point) {
  for (const auto& child : lh_.puzzle().children()) {
    const auto image = child->imagePath().value_or("");
    if (isFrame(*child) && image.find("/white") != std::string::npos && child->shownInTree() &&
        child->boundingBox().contains(point)) {
      return true;
    }
  }
  return false;
}

bool FindAllFixture::showsPicked(int k) {
  if (member_.framed()) return greenFrameShownAt(picturePoint(k));
  return picture(k).scaleX() == 1.3f;
}

bool FindAllFixture::showsUnpicked(int k) {
  // A white frame alone is not enough, since a green one may be shown at the same point.
  if (member_.framed()) return whiteFrameShownAt(picturePoint(k)) && !greenFrameShownAt(picturePoint(k));
  return picture(k).scaleX() == member_.pictures.at(static_cast<size_t>(k - 1)).scale;
}

bool FindAllFixture::showsFound(int k) {
  const auto built = picturePoint(k);
  switch (member_.verdict) {
    case Verdict::MoveOff:
      // The built height is negated, so a picture built at y 300 must now be at -300, still grown.
      return picture(k).scaleX() == 1.3f && picture(k).position() == engine::Vec2{built.x, -built.y};
    case Verdict::OwnBox:
    case Verdict::GrowAndLock:
      return showsPicked(k) && !picture(k).touchEnabled();
    default:
      return showsPicked(k);
  }
}

}  // namespace findalltest
