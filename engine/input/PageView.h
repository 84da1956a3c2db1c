#pragma once
// PageView: a rectangle that shows one page at a time, placed by its lower-left corner; circular (after the
// last page comes the first, before the first the last).
//  - Pages are added, then loaded by `reload`, which takes every page added so far (those loaded before stay)
//    and shows page 1 without a report.
//  - `goToPage(n)` turns at once and reports; `goToPage(n, direction)` animates a turn in that direction
//    (next-type or previous-type, whatever the distance) and reports when it ends. A go-to during a running
//    turn first completes that turn.
//  - A swipe of more than a sixth of the width turns to the next page (finger to the left) or the previous
//    one and reports when the turn ends; a shorter swipe glides back without a report; a tap (a touch that
//    moved less than 20 units) reports the current page.
//  - Reports carry the current page, counted from 1. Turns take 0.3 s. Drawing is clipped to the rectangle.

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class PageView : public Node {
 public:
  enum class Direction { Next, Previous };

  explicit PageView(Size size);
  NodeKind kind() const override { return NodeKind::PageView; }

  void addPage(std::unique_ptr<Node> page);
  void reload();
  int currentPage() const { return current_ + 1; }
  int pageCount() const { return static_cast<int>(pages_.size()); }
  Node* page(int n) const { return n >= 1 && n <= pageCount() ? pages_[n - 1] : nullptr; }
  bool turning() const { return turn_.has_value(); }

  void goToPage(int page);
  void goToPage(int page, Direction direction);

  std::function<void(int page)> onReport;

  static constexpr Seconds kTurnDuration{0.3};

  std::optional<Rect> clipRect() const override {
    return Rect{0, 0, contentSize().width, contentSize().height};
  }
  TouchClaim touchBegan(const Touch& t) override;
  void touchMoved(const Touch& t) override;
  void touchEnded(const Touch& t) override;
  void touchCancelled() override;

 private:
  struct Turn {
    int incoming;    // index of the page that comes in, or -1 when the current page glides back
    float side;      // +1: the incoming page stands to the right (a next-type turn), -1: to the left
    float from, to;  // offsets of the current page
    Micros start;
  };

  int wrap(int index) const;
  void startTurn(int incoming, float side, float to);
  void finishTurn();
  void advanceTurn();
  void place();  // positions and shows the pages for the current offset
  void report();

  std::vector<Node*> pages_;
  std::vector<std::unique_ptr<Node>> waiting_;
  int current_ = 0;
  float offset_ = 0;  // x of the current page; neighbours stand one width away
  std::optional<Turn> turn_;
  float farthest_ = 0;
  float dragLastX_ = 0;
};

}  // namespace engine
