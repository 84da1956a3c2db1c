/*
 * Runs a puzzle in which each piece is dragged to a spot of its own. build() lays out the pictures
 * and registers the pieces with the drag base class, which calls back through mayPickUp(), judge()
 * and sendHome(). A piece dropped on its spot is locked and counted, any other goes home, and the
 * last one placed leads to the star award. Pieces are numbered from 1, in the order of the
 * member's rows.
 */
#include "OwnSpotDrag.h"

#include <memory>

#include "../DragGesture.h"
#include "../MemberLookup.h"
#include "engine/app/Engine.h"

namespace ownspot {

std::vector<Member> memberRows();  // OwnSpotMembers.cpp

namespace {

class Board : public drag::DragBoard {
 public:
  Board(const Member& member, level::PuzzleContext& level, engine::Node& puzzle)
      : DragBoard(level, puzzle, {.dragged = 1, .released = 0}),
        member_(member),
        cx_(engine::designWidth() / 2) {}

  void build() {
    if (member_.frameSet) puzzles::placeFrameSet(level_, puzzle_, *member_.frameSet, cx_);
    for (const Picture& picture : member_.decorations) addPicture(picture);
    for (const Piece& piece : member_.pieces) addPiece(piece);
  }

 private:
  engine::Sprite& addPicture(const Picture& picture) {
    return puzzles::addPicture(puzzle_, picture, level_.currentPuzzle(), cx_);
  }

  void addPiece(const Piece& piece) {
    engine::Sprite& sprite = addPicture(piece.picture);
    sprite.setTag(piece.tag);
    nodes_.push_back(&sprite);
    placed_.push_back(false);
    // The size after the push is the piece's number: the first piece is 1 and sits at index 0.
    // nodes_ and placed_ must grow together.
    makeDraggable(sprite, static_cast<int>(nodes_.size()));
  }

  bool mayPickUp(int piece) const override { return !placed_.at(index(piece)); }

  // The drop point is ignored: what counts is whether the sprite's box, where it now stands, holds
  // the spot.
  void judge(int piece, engine::Vec2) override {
    const Piece& row = member_.pieces.at(index(piece));
    if (node(piece).boundingBox().contains(row.spot.on(cx_))) return snap(piece);
    level_.playWrong();
    if (member_.countsErrors) level_.addError();
    sendHome(piece);
  }

  void sendHome(int piece) override {
    node(piece).setPosition(member_.pieces.at(index(piece)).picture.at.on(cx_));
  }

  void snap(int piece) {
    const Piece& row = member_.pieces.at(index(piece));
    engine::Node& sprite = node(piece);
    level_.playRight();
    lock(piece);
    // A piece may come to rest at a point other than the one it is judged on; without a `rest` it
    // lands on the spot itself.
    sprite.setPosition(row.rest.value_or(row.spot).on(cx_));
    if (row.fit) {
      sprite.setScaleX(row.fit->scaleX);
      sprite.setScaleY(row.fit->scaleY);
      sprite.setRotation(row.fit->rotation);
    }
    // mayPickUp() refuses a placed piece, so each is counted once.
    if (++placedCount_ == static_cast<int>(member_.pieces.size())) awardFrom(sprite);
  }

  void lock(int piece) {
    placed_.at(index(piece)) = true;
    if (member_.lock == Lock::TouchOff) node(piece).setTouchEnabled(false);
  }

  void awardFrom(engine::Node& lastPlaced) {
    if (member_.starAward <= engine::Seconds{0}) return level_.xing_(puzzle_);
    // Holding `self` keeps the board alive until the delay has run. This needs the board to be
    // owned by a shared_ptr, as ownSpotDrag() makes it.
    auto self = shared_from_this();
    lastPlaced.after(member_.starAward, [self, this] { level_.xing_(puzzle_); });
  }

  static size_t index(int piece) { return static_cast<size_t>(piece - 1); }
  engine::Node& node(int piece) const { return *nodes_.at(index(piece)); }

  // A reference, so the row must outlive the puzzle; those from members() are static and do.
  const Member& member_;
  const float cx_;
  std::vector<engine::Node*> nodes_;  // by piece number - 1
  std::vector<bool> placed_;
  int placedCount_ = 0;
};

}  // namespace

void ownSpotDrag(const Member& member, level::PuzzleContext& level) {
  engine::Node& puzzle = level.makePuzzleNode();
  auto board = std::make_shared<Board>(member, level, puzzle);
  board->build();
}

const std::vector<Member>& members() {
  static const std::vector<Member> rows = memberRows();
  return rows;
}

const Member& member(int level, int puzzle) {
  return puzzles::findMember(members(), level, puzzle, "own-spot drag");
}

}  // namespace ownspot
