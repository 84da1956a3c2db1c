/*
 * Runs a drag puzzle from one row of data. sortingDrag makes the puzzle node and a Board, whose
 * build adds the pictures and pieces and then measures the target boxes. From then on judge turns
 * a drop into a miss, a wrongDrop or a place, and place calls solve once enough pieces are in.
 * Piece and target numbers count from 1 and index their lists at number - 1, while pictures are
 * found by name in one shared map. Delayed and per-frame callbacks hold a shared pointer to the
 * Board, which keeps it alive while they are pending.
 */
#include "SortingDrag.h"

#include <algorithm>
#include <map>
#include <memory>

#include "../DragGesture.h"
#include "../MemberLookup.h"
#include "engine/app/Engine.h"
#include "engine/app/Log.h"

namespace sorting {

std::vector<Member> membersOfLevelsOneToFour();    // SortingMembers.cpp
std::vector<Member> membersOfLevelsFiveToEight();  // SortingMembers5to8.cpp

namespace {

constexpr engine::Seconds kWrongRest = 1s;
constexpr int kPulseStep = 3, kPulseLow = 100, kPulseHigh = 255, kStillOpacity = 250;

class Board : public drag::DragBoard {
 public:
  // The base class is constructed before m_, so the drawing orders are read from the argument and
  // not from the copy.
  Board(const Member& member, level::PuzzleContext& level, engine::Node& puzzle)
      : DragBoard(level, puzzle, {member.orders.dragged, member.orders.released}),
        m_(member),
        cx_(engine::designWidth() / 2),
        pieces_(member.pieces.size()) {}

  // The frame set comes first so that its entry names exist, and the boxes are taken last because
  // a target may name whatever the steps have added. The Board must already be held by a shared
  // pointer, since adding a pulsing piece calls shared_from_this.
  void build() {
    if (m_.frameSetMode) addFrameSet();
    for (const Step& step : m_.build) step.piece ? addPiece(step.piece) : addPicture(step);
    takeTargetBoxes();
    if (m_.logsTags)
      for (const Piece& piece : m_.pieces) engine::log(piece.tag);
  }

 private:
  struct PieceState {
    engine::Node* node = nullptr;
    bool pulseFalling = true;
    engine::Rect placedBox;  // the box it covers once placed, for targets that are that box
  };

  // --- Building

  void addFrameSet() {
    level::FrameList entries = level_.gotoSp(puzzle_, m_.frameSetMode);
    for (int i = 1; i <= entries.size(); ++i) items_["entry" + std::to_string(i)] = &entries(i);
  }

  void addPicture(const Step& step) {
    engine::Sprite& sprite = puzzles::addPicture(puzzle_, step.picture, level_.currentPuzzle(), cx_);
    sprite.setTag(step.tag);
    sprite.setVisible(!step.hidden);
    // A picture without a name can't be reached later by a target or a placed piece; if a name is
    // used twice, the later picture replaces the earlier one.
    if (!step.key.empty()) items_[step.key] = &sprite;
  }

  void addPiece(int n) {
    const Piece& row = pieceRow(n);
    engine::Sprite& sprite = puzzles::addPicture(puzzle_, row.picture, level_.currentPuzzle(), cx_);
    state(n).node = &sprite;
    // Measured before the piece takes its starting position, because measuring moves the sprite
    // and leaves it on its home point.
    if (row.placedAt) state(n).placedBox = boxWhenPlaced(sprite, row);
    sprite.setPosition(row.builtAt.value_or(row.picture.at).on(cx_));
    sprite.setTag(row.tag);
    sprite.setGlobalZ(row.homeOrder);
    makeDraggable(sprite, n);
    if (row.pulses) startPulse(n);
  }

  // Gets the box by really moving and scaling the node, then puts it back as its picture row says;
  // without that last step the piece would start at its placed scale. The caller must have checked
  // placedAt.
  engine::Rect boxWhenPlaced(engine::Node& node, const Piece& row) {
    node.setPosition(row.placedAt->on(cx_));
    node.setScale(row.placedScale.value_or(row.picture.scale));
    engine::Rect box = node.boundingBox();
    puzzles::place(node, row.picture, cx_);
    return box;
  }

  // Adds an entry for each target, an empty one for points and bands, so that a target and its box
  // share one index.
  void takeTargetBoxes() {
    for (const Target& target : m_.targets) {
      if (target.kind == Target::Kind::BoxOf)
        targetBoxes_.push_back(items_.at(target.item)->boundingBox());
      else if (target.kind == Target::Kind::PlacedBoxOf)
        targetBoxes_.push_back(state(target.piece).placedBox);
      else
        targetBoxes_.push_back({});
    }
  }

  // --- Judging

  void judge(int piece, engine::Vec2 releasePoint) override {
    // The piece still lies where it was released, so its box and centre must be read here, before
    // an outcome moves it.
    std::vector<int> hit = targetsHit(piece, releasePoint);
    if (hit.empty()) return miss(piece);
    if (m_.judging == Judging::OwnTargetFirst) return judgeOwnFirst(piece, hit);
    if (m_.log == DropLog::TargetAndTag) engine::log(std::to_string(hit.front()), pieceRow(piece).tag);
    if (takes(piece, hit.front())) return place(piece, hit.front());
    wrongDrop(piece, 1);
  }

  // Finds an own target wherever it stands among the hits. A piece that owns 3 and hits 2 and 3 is
  // placed on 3; if it hits 1 and 2, the wrong drop is passed a count of 2.
  void judgeOwnFirst(int piece, const std::vector<int>& hit) {
    auto own = std::find_if(hit.begin(), hit.end(), [&](int target) { return takes(piece, target); });
    if (own != hit.end()) return place(piece, *own);
    wrongDrop(piece, static_cast<int>(hit.size()));
  }

  // The targets that the drop hits, in the member's order.
  std::vector<int> targetsHit(int piece, engine::Vec2 releasePoint) const {
    const engine::Node& node = *state(piece).node;
    engine::Vec2 probe = m_.probe == Probe::PieceCentre ? node.position() : releasePoint;
    std::vector<int> hit;
    // The loop runs upwards, so the front of the list is the lowest target number hit, which is
    // the one that decides when the first hit counts.
    for (size_t i = 0; i < m_.targets.size(); ++i) {
      if (hits(i, node.boundingBox(), probe)) hit.push_back(static_cast<int>(i) + 1);
    }
    return hit;
  }

  bool hits(size_t i, const engine::Rect& pieceBox, engine::Vec2 probe) const {
    const Target& target = m_.targets[i];
    switch (target.kind) {
      case Target::Kind::Point:
        return pieceBox.contains(target.at.on(cx_));
      case Target::Kind::Band:
        // The x limits are offsets from the screen's centre, while bottom and top are plain
        // heights. A probe exactly on the border between two bands is in neither.
        return probe.x > cx_ + target.left && probe.x < cx_ + target.right && probe.y > target.bottom &&
               probe.y < target.top;
      default:
        return targetBoxes_[i].contains(probe);
    }
  }

  bool takes(int piece, int target) const {
    const std::vector<int>& own = pieceRow(piece).targets;
    return std::find(own.begin(), own.end(), target) != own.end();
  }

  // --- Outcomes

  void place(int piece, int target) {
    const Piece& row = pieceRow(piece);
    engine::Node& node = *state(piece).node;
    // With its touch off, a placed piece can't be dragged and counted a second time, which the
    // comparison at the end relies on.
    node.setTouchEnabled(false);
    if (row.pulses) stopPulse(piece);
    if (row.hides) node.setVisible(false);
    for (const std::string& item : row.shows) items_.at(item)->setVisible(true);
    for (const std::string& item : row.hidesItems) items_.at(item)->setVisible(false);
    for (const std::string& item : row.raises) items_.at(item)->setLocalZ(1);
    if (row.joins) joinHalf(node, *row.joins);
    if (row.placedAt) node.setPosition(row.placedAt->on(cx_));
    if (row.placedScale) node.setScale(*row.placedScale);
    if (m_.orders.ranked) node.setGlobalZ(target);
    if (m_.log == DropLog::RightPair) engine::log(std::to_string(piece), std::to_string(target));
    level_.playRight();
    // Decoys are not part of the number compared with, so they may still be at home when the
    // puzzle is solved.
    if (++placedCount_ == rightPieceCount(m_)) solve(node);
  }

  // Both halves at half size, edge to edge at the fixed half's point; the fixed half then takes its nudge.
  void joinHalf(engine::Node& piece, const Join& join) {
    engine::Node& half = *items_.at(join.half);
    // Copied before either half moves, as both positions are worked out from it. At scale 0.5 a
    // picture 200 wide covers 100, so its centre lies 50, a quarter of the full width, from the
    // seam.
    engine::Vec2 at = half.position();
    piece.setScale(0.5f);
    half.setScale(0.5f);
    piece.setPosition(at.x - piece.contentSize().width / 4, at.y);
    half.setPosition(at.x + half.contentSize().width / 4 + join.nudge.x, at.y + join.nudge.y);
  }

  // Only Home uses `times`: with two foreign targets hit, it pays the cost twice. The two resting
  // ways cost once however many targets were hit.
  void wrongDrop(int piece, int times) {
    switch (m_.wrong) {
      case WrongDrop::Home:
        for (int i = 0; i < times; ++i) costOnce();
        return goHome(piece);
      case WrongDrop::RestThenHome:
        costOnce();
        return restThenHome(piece, false);
      case WrongDrop::RestThenCostAndHome:
        return restThenHome(piece, true);
      case WrongDrop::SilentHome:
        return goHome(piece);
    }
  }

  void costOnce() {
    level_.playWrong();
    if (m_.countsErrors) level_.addError();
  }

  // The piece stays where it was dropped for a while, taking no touch, before it jumps home.
  void restThenHome(int piece, bool costAtTheEnd) {
    engine::Node& node = *state(piece).node;
    // Otherwise the piece could be picked up during the wait, and endRest would pull it home in
    // the middle of that drag.
    node.setTouchEnabled(false);
    if (m_.orders.resting) node.setGlobalZ(*m_.orders.resting);
    if (pieceRow(piece).pulses) stopPulse(piece);
    auto self = std::static_pointer_cast<Board>(shared_from_this());
    node.after(kWrongRest, [self, piece, costAtTheEnd] { self->endRest(piece, costAtTheEnd); });
  }

  void endRest(int piece, bool costAtTheEnd) {
    // Another piece may have solved the puzzle during the rest, for instance while a decoy was
    // waiting; the touch must then stay off.
    if (!solved_) state(piece).node->setTouchEnabled(true);
    if (pieceRow(piece).pulses) startPulse(piece);
    if (costAtTheEnd) costOnce();
    goHome(piece);
  }

  void miss(int piece) {
    if (m_.missSounds) level_.playWrong();
    goHome(piece);
  }

  void goHome(int piece) {
    sendHome(piece);
    if (m_.orders.ranked) state(piece).node->setGlobalZ(pieceRow(piece).homeOrder);
  }

  // Uses the picture's own point and not builtAt, so a piece built elsewhere lies there only until
  // it is first sent home.
  void sendHome(int piece) override { state(piece).node->setPosition(pieceRow(piece).picture.at.on(cx_)); }

  void solve(engine::Node& lastPlaced) {
    // Set before the wait for the star award, so that a wrong rest ending meanwhile doesn't unlock
    // its piece. The loop uses the node of each piece, so a build step must have added every one
    // of them.
    solved_ = true;
    for (PieceState& s : pieces_) s.node->setTouchEnabled(false);
    if (m_.starAward <= engine::Seconds{0}) return level_.xing_(puzzle_);
    auto self = std::static_pointer_cast<Board>(shared_from_this());
    lastPlaced.after(m_.starAward, [self] { self->level_.xing_(self->puzzle_); });
  }

  // --- The pulse: the piece's opacity falls and rises by fixed steps, one each frame.

  void startPulse(int piece) {
    auto self = std::static_pointer_cast<Board>(shared_from_this());
    state(piece).node->onUpdate([self, piece] { self->pulseOnce(piece); });
  }

  // From 250 the opacity reaches 100 after 50 frames and turns, then climbs to 253 and next to
  // 255, where the cap replaces 256.
  void pulseOnce(int piece) {
    PieceState& s = state(piece);
    int opacity = s.node->opacity();
    if (s.pulseFalling) {
      opacity -= kPulseStep;
      if (opacity <= kPulseLow) s.pulseFalling = false;
    } else {
      opacity = std::min(kPulseHigh, opacity + kPulseStep);
      if (opacity >= kPulseHigh) s.pulseFalling = true;
    }
    s.node->setOpacity(opacity);
  }

  // Leaves pulseFalling alone, so a pulse restarted after a wrong rest goes on in its former
  // direction from the still opacity.
  void stopPulse(int piece) {
    state(piece).node->stopUpdate();
    state(piece).node->setOpacity(kStillOpacity);
  }

  // Number 0 becomes a huge index in the cast, so at() throws for it just as for a number past the
  // end.
  const Piece& pieceRow(int n) const { return m_.pieces.at(static_cast<size_t>(n - 1)); }
  PieceState& state(int n) { return pieces_.at(static_cast<size_t>(n - 1)); }
  const PieceState& state(int n) const { return pieces_.at(static_cast<size_t>(n - 1)); }

  const Member m_;  // a copy: the builder's arguments may have changed the row's right pieces
  const float cx_;
  std::vector<PieceState> pieces_;              // by piece number - 1
  std::map<std::string, engine::Node*> items_;  // the named pictures
  std::vector<engine::Rect> targetBoxes_;       // by target number - 1, for box targets
  int placedCount_ = 0;
  bool solved_ = false;
};

}  // namespace

Target pointAt(At at) { return {.kind = Target::Kind::Point, .at = at}; }
Target boxOf(std::string item) { return {.kind = Target::Kind::BoxOf, .item = std::move(item)}; }
Target placedBoxOf(int piece) { return {.kind = Target::Kind::PlacedBoxOf, .piece = piece}; }
Target band(float left, float right, float bottom, float top) {
  return {.kind = Target::Kind::Band, .left = left, .right = right, .bottom = bottom, .top = top};
}

Step pictureStep(Picture picture, std::string key, std::string tag) {
  return {.picture = std::move(picture), .key = std::move(key), .tag = std::move(tag)};
}
Step hiddenStep(Picture picture, std::string key) {
  return {.picture = std::move(picture), .key = std::move(key), .hidden = true};
}
Step pieceStep(int piece) { return {.piece = piece}; }

void sortingDrag(const Member& member, level::PuzzleContext& level) {
  engine::Node& puzzle = level.makePuzzleNode();
  std::make_shared<Board>(member, level, puzzle)->build();
}

void sortingDrag(const Member& member, level::PuzzleContext& level, RightPair right) {
  // The changed member is a temporary that is gone when this call returns; the Board's own copy is
  // what later drops are judged by.
  sortingDrag(withRightPair(member, right), level);
}

// Clearing the targets of all pieces first turns the others into decoys, so the count of right
// pieces is 1 and a single placement solves the puzzle. The member is taken by value, so the
// shared row keeps its own targets.
Member withRightPair(Member member, RightPair right) {
  for (Piece& piece : member.pieces) piece.targets.clear();
  member.pieces.at(static_cast<size_t>(right.piece - 1)).targets = {right.target};
  return member;
}

int rightPieceCount(const Member& member) {
  return static_cast<int>(std::count_if(member.pieces.begin(), member.pieces.end(),
                                        [](const Piece& p) { return !p.targets.empty(); }));
}

const std::vector<Member>& members() {
  // Joined once, on the first call, and kept until the program ends, so references to the rows
  // stay valid.
  static const std::vector<Member> rows =
      puzzles::joinedRows(membersOfLevelsOneToFour(), membersOfLevelsFiveToEight());
  return rows;
}

const Member& member(int level, int puzzle) {
  return puzzles::findMember(members(), level, puzzle, "sorting drag");
}

}  // namespace sorting
