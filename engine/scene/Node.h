#pragma once
// Node: the element of the scene graph.
//  - A node owns its children. Children draw in local z order, ties in insertion order; a child with a
//    negative local z draws before its parent. Global z is scene-wide and wins over tree order.
//  - A node stands at its position by its anchor point: (0.5, 0.5), its centre, for sprites, labels and
//    buttons; (0, 0), its origin, for plain nodes. Children are placed in the node's own space, whose origin
//    is the lower-left corner of its content.
//  - The bounding box is the content size times the x and y scale, around the anchor point, in the parent's
//    coordinates (rotation ignored).
//  - Removing a node ends, for it and every descendant, every pending callback, running action and per-frame
//    update, and none of them is offered a touch again. Removal is safe from inside a callback bound to the
//    node or to a descendant: the node is destroyed only after the current dispatch returns.
//  - Delayed callbacks, actions and updates of a node that is not yet in a scene wait and start counting when
//    it joins one.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/action/Action.h"
#include "engine/core/Geometry.h"
#include "engine/core/Time.h"
#include "engine/scene/Graphics.h"

namespace engine {

class Scene;

enum class NodeKind { Scene, Node, Layer, Sprite, Label, Button, Line, Clip, PageView };

// A node's answer when a touch begins on it: Take claims the touch (its moves and end come to this node and
// nodes behind it are not offered it); Pass lets the offer go on behind it.
enum class TouchClaim { Take, Pass };

struct Touch {
  Vec2 point;  // world design coordinates
  Vec2 start;  // where the touch began
};

// What drawing passes down the tree.
struct DrawState {
  Affine transform;  // the node's space to world
  float alpha = 1;   // opacity of the node and its ancestors, 0..1
  ClipRect clip;
};

class Node {
 public:
  Node();
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  virtual NodeKind kind() const { return NodeKind::Node; }

  // --- Tree
  template <class T>
  T& addChild(std::unique_ptr<T> child, int localZ = 0) {
    T& ref = *child;
    adopt(std::move(child), localZ);
    return ref;
  }
  template <class T, class... Args>
  T& add(Args&&... args) {
    return addChild(std::make_unique<T>(std::forward<Args>(args)...));
  }
  void removeFromParent();
  void removeAllChildren();
  Node* parent() const { return parent_; }
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
  // Children in drawing order (local z, then insertion).
  std::vector<Node*> childrenInDrawOrder() const;
  Scene* scene() const { return scene_; }

  // --- Placement and look
  Vec2 position() const { return position_; }
  void setPosition(Vec2 p) { position_ = p; }
  void setPosition(float x, float y) { position_ = {x, y}; }
  void setPositionX(float x) { position_.x = x; }
  void setPositionY(float y) { position_.y = y; }
  float scaleX() const { return scaleX_; }
  float scaleY() const { return scaleY_; }
  void setScale(float s) { scaleX_ = scaleY_ = s; }
  void setScaleX(float s) { scaleX_ = s; }
  void setScaleY(float s) { scaleY_ = s; }
  float rotation() const { return rotation_; }
  void setRotation(float degrees) { rotation_ = degrees; }
  int opacity() const { return opacity_; }
  void setOpacity(int o) { opacity_ = std::clamp(o, 0, 255); }
  bool visible() const { return visible_; }
  void setVisible(bool v) { visible_ = v; }
  int localZ() const { return localZ_; }
  void setLocalZ(int z) { localZ_ = z; }
  int globalZ() const { return globalZ_; }
  void setGlobalZ(int z) { globalZ_ = z; }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  Size contentSize() const { return contentSize_; }
  void setContentSize(Size s) { contentSize_ = s; }
  Vec2 anchor() const { return anchor_; }
  void setAnchor(Vec2 a) { anchor_ = a; }

  Rect boundingBox() const;
  Rect worldBoundingBox() const;
  Affine localTransform() const;  // own space to parent space
  Affine worldTransform() const;  // own space to world
  Vec2 toWorld(Vec2 local) const { return worldTransform().apply(local); }
  Vec2 toLocal(Vec2 world) const { return worldTransform().inverse().apply(world); }
  // Visible itself and under visible ancestors.
  bool shownInTree() const;

  // --- Actions
  void run(const Action& action);
  void stopActions();
  bool hasActions() const;

  // --- Delayed callbacks and per-frame updates (see Scheduler)
  void after(Seconds delay, std::function<void()> callback);
  void onUpdate(std::function<void()> update);
  void stopUpdate();
  bool updating() const { return static_cast<bool>(update_); }

  // --- Touch
  void setTouchEnabled(bool on) { touchEnabled_ = on; }
  bool touchEnabled() const { return touchEnabled_; }
  std::function<TouchClaim(const Touch&)> onTouchBegan;
  std::function<void(const Touch&)> onTouchMoved;
  std::function<void(const Touch&)> onTouchEnded;
  std::function<void()> onTouchCancelled;

  // Whether a touch that begins at this world point is offered to this node. Plain containers are offered
  // touches on any shown descendant; other nodes on their own box.
  virtual bool hitTest(Vec2 world) const;
  virtual TouchClaim touchBegan(const Touch& t);
  virtual void touchMoved(const Touch& t);
  virtual void touchEnded(const Touch& t);
  virtual void touchCancelled();

  // --- Drawing and inspection
  virtual void draw(Canvas&, const DrawState&) const {}
  // What the node shows, for inspection: its image path and its text, when it has them.
  virtual std::optional<std::string> imagePath() const { return std::nullopt; }
  virtual std::optional<std::string> text() const { return std::nullopt; }
  // A clipping node limits its descendants' drawing to this rectangle of its own space.
  virtual std::optional<Rect> clipRect() const { return std::nullopt; }

  // --- Engine internals
  // A token that lives while the node is in a scene; callbacks and claims hold a weak copy.
  std::weak_ptr<void> lifeToken() const { return life_; }
  bool inScene() const { return scene_ != nullptr; }
  void stepActions(Micros now);
  void runUpdate();

 protected:
  // Ask the scene for its time when the node is in one (action start times).
  Micros sceneNow() const;
  // Detaches and destroys the children at once (for a scene that is going away).
  void destroyChildren();

 private:
  friend class Scene;
  void adopt(std::unique_ptr<Node> child, int localZ);
  void attachTo(Scene* scene);
  void detach();
  void startWaitingTimers();
  struct RunningAction;
  void startWaitingActions(Micros now);
  // Brings one action to the time `now`; true when it has ended.
  bool advanceAction(RunningAction& action, Micros now);
  void stepBlink(const Blink& blink, const RunningAction& action, float t, bool done);

  struct RunningAction {
    Action action;
    Micros start;
    // The value the property held when the action began.
    float fromA = 0, fromB = 0;
    bool fromVisible = true;
  };

  Node* parent_ = nullptr;
  Scene* scene_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::uint64_t insertion_ = 0;  // order among siblings
  Vec2 position_;
  float scaleX_ = 1, scaleY_ = 1;
  float rotation_ = 0;
  int opacity_ = 255;
  bool visible_ = true;
  int localZ_ = 0;
  int globalZ_ = 0;
  std::string tag_;
  Size contentSize_;
  Vec2 anchor_{0, 0};
  bool touchEnabled_ = false;

  std::shared_ptr<int> life_;
  std::array<std::optional<RunningAction>, static_cast<size_t>(AnimatedProperty::Count)> actions_;
  std::function<void()> update_;
  std::vector<std::pair<Seconds, std::function<void()>>> waitingTimers_;

 public:
  // Destroys the nodes removed since the last call; the engine calls it between dispatches.
  static void collectRemoved();
};

}  // namespace engine
