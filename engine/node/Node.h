#pragma once
// The scene-graph node: a transform, a colour, children kept by z-order, and the hooks through which
// the director's scheduler and action manager run timers and actions on it.
//
// Ownership: addChild retains the child, removing it releases it. Children are kept sorted by
// (z-order, order of arrival); lookup by tag is O(1) through a side index.
// Changing the tree from inside a walk (a callback removing its own node, say) is safe: the walks
// that call out to game code (enter/exit, touch and key dispatch) work on retained snapshots. The
// draw walk takes none, so during a draw the tree does not change at all (see DrawWalkGuard.h).
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {

class Action;
class DumpFields;
class Layer;
class Renderer;
class Scene;
class Scheduler;
class ActionManager;
class Touch;

// Passed down the tree while drawing.
struct DrawContext {
  Renderer* renderer = nullptr;
  AffineTransform parentToWorld;  // world transform of the node's parent
  float parentOpacity = 1.0f;     // opacity the parent passes down, 0..1 (1 unless it cascades)
};

class Node : public Ref {
 public:
  static constexpr int kInvalidTag = -1;

  static Node* create();  // auto-released

  // Debug name: the class name a dump shows ("Sprite", "Start_Screen", ...).
  virtual std::string className() const { return "Node"; }
  // The name of this object's own C++ class, without namespaces ("Start_Screen", "Layer").
  std::string dynamicTypeName() const;

  // --- transform -------------------------------------------------------------------------------
  void setPosition(Vec2 p);
  void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
  void setPositionX(float x) { setPosition(Vec2{x, position_.y}); }
  void setPositionY(float y) { setPosition(Vec2{position_.x, y}); }
  Vec2 getPosition() const { return position_; }
  float getPositionX() const { return position_.x; }
  float getPositionY() const { return position_.y; }

  // Fractions of the content size; (0.5, 0.5) is the centre. Nodes start at (0, 0), sprites and
  // menu items at (0.5, 0.5).
  virtual void setAnchorPoint(Vec2 a);
  Vec2 getAnchorPoint() const { return anchor_; }
  Vec2 getAnchorPointInPoints() const {
    return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
  }
  // Layers and scenes ignore their anchor for positioning: their position names the bottom-left
  // corner while they scale and rotate about the anchor (the centre for layers).
  void setIgnoreAnchorPointForPosition(bool ignore);
  bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorForPosition_; }

  virtual void setContentSize(Size s);
  Size getContentSize() const { return contentSize_; }

  void setScale(float s);
  void setScale(float sx, float sy);
  void setScaleX(float sx);
  void setScaleY(float sy);
  float getScale() const { return scaleX_; }  // meaningful when uniform
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }

  // Degrees clockwise.
  void setRotation(float degrees);
  float getRotation() const { return rotation_; }

  // node space -> parent space: translate to the position, rotate and scale about the anchor.
  const AffineTransform& nodeToParentTransform() const;
  AffineTransform parentToNodeTransform() const { return nodeToParentTransform().inverse(); }
  AffineTransform nodeToWorldTransform() const;
  AffineTransform worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }
  // "World" is the space of the root of the tree: design points when the root is the running scene.
  Vec2 convertToNodeSpace(Vec2 world) const { return worldToNodeTransform().apply(world); }
  Vec2 convertToWorldSpace(Vec2 local) const { return nodeToWorldTransform().apply(local); }
  // A touch's location (design points) in this node's own coordinates.
  Vec2 convertTouchToNodeSpace(const Touch* touch) const;
  // The axis-aligned box, in the parent's coordinates, of the content rectangle under this node's
  // own transform.
  Rect getBoundingBox() const;

  // --- appearance ------------------------------------------------------------------------------
  void setVisible(bool v) { visible_ = v; }
  bool isVisible() const { return visible_; }
  // True when this node and all its ancestors are visible.
  bool isVisibleInTree() const;
  // 0..255. A node's opacity is its own: children keep theirs, so a see-through colour layer can
  // hold fully opaque pictures (boards and panels are built that way). Nodes that act as one
  // picture (menus and their items) cascade: their children draw with their opacity times the
  // node's.
  virtual void setOpacity(uint8_t o) { opacity_ = o; }
  uint8_t getOpacity() const { return opacity_; }
  void setCascadeOpacityEnabled(bool on) { cascadeOpacity_ = on; }
  bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
  virtual void setColor(Color3B c) { color_ = c; }
  Color3B getColor() const { return color_; }

  // --- identity --------------------------------------------------------------------------------
  void setTag(int tag);
  int getTag() const { return tag_; }
  void setName(const std::string& name) { name_ = name; }
  const std::string& getName() const { return name_; }

  // --- tree ------------------------------------------------------------------------------------
  // A null child, the node itself or a child that already has a parent is refused with a log line.
  // The short forms keep the child's own z-order and tag; all of them end in the three-argument
  // form, which subclasses may extend.
  void addChild(Node* child);
  void addChild(Node* child, int zOrder);
  virtual void addChild(Node* child, int zOrder, int tag);
  // Does nothing when `child` is not a child of this node (a stale overlay handle, say).
  void removeChild(Node* child, bool cleanup = true);
  void removeChildByTag(int tag, bool cleanup = true);
  void removeAllChildren(bool cleanup = true);
  void removeFromParent(bool cleanup = true);
  // O(1). With several children of one tag, the one added first.
  Node* getChildByTag(int tag) const;
  // A new z-order counts as a new arrival: among equal z the reordered child now draws last.
  void reorderChild(Node* child, int zOrder);
  int getLocalZOrder() const { return zOrder_; }
  // In drawing order: by z-order, ties by order of arrival.
  const std::vector<Node*>& getChildren() const;
  size_t getChildrenCount() const { return children_.size(); }
  Node* getParent() const { return parent_; }
  Scene* getScene() const;  // the scene at the root of this node's tree, or nullptr

  // --- running state ---------------------------------------------------------------------------
  // onEnter: the node joined the running scene (its timers and actions resume).
  // onExit: it left (they pause). Both recurse into the children. Overrides must call the base.
  virtual void onEnter();
  virtual void onEnterTransitionDidFinish();
  virtual void onExitTransitionDidStart();
  virtual void onExit();
  bool isRunning() const { return running_; }
  // Stops every action and timer of this node and its children (called when removed with cleanup).
  virtual void cleanup();

  // --- actions ---------------------------------------------------------------------------------
  Action* runAction(Action* action);
  void stopAllActions();
  void stopAction(Action* action);
  void stopActionByTag(int tag);
  Action* getActionByTag(int tag) const;
  size_t getNumberOfRunningActions() const;
  void pauseActionsAndTimers();   // pause this node's actions and timers
  void resumeActionsAndTimers();  // resume them

  // --- timers ----------------------------------------------------------------------------------
  using TimerCallback = std::function<void(float dt)>;
  static constexpr unsigned int kRepeatForever = 0xffffffffu;
  // `key` names the callback for unscheduling; scheduling an existing key only updates its interval.
  // Every `interval` seconds (0: every frame) until unscheduled, the first call one interval in.
  void schedule(TimerCallback cb, const std::string& key, float interval = 0);
  // repeat + 1 calls in all (kRepeatForever: until unscheduled), the first after `delay` (0: at the
  // first frame the timer lives through), the rest every `interval`.
  void schedule(TimerCallback cb, const std::string& key, float interval, unsigned int repeat, float delay);
  void scheduleOnce(TimerCallback cb, const std::string& key, float delay);
  void unschedule(const std::string& key);
  void unscheduleAllCallbacks();
  bool isScheduled(const std::string& key) const;
  // Per-frame update(dt), as in scheduleUpdate.
  void scheduleUpdate();
  void unscheduleUpdate();
  virtual void update(float dt) { (void)dt; }

  // --- drawing ---------------------------------------------------------------------------------
  // Draws this node and its children (z < 0 before, z >= 0 after its own content).
  virtual void visit(DrawContext& ctx);
  // Draws this node's own content with the given world transform and effective opacity (0..1).
  virtual void draw(Renderer& renderer, const AffineTransform& world, float opacity) {
    (void)renderer;
    (void)world;
    (void)opacity;
  }

  // This node as a layer, or nullptr: lets the input dispatchers walk big trees without a
  // dynamic_cast per node.
  virtual Layer* asLayer() { return nullptr; }

  // --- inspection ------------------------------------------------------------------------------
  // Fills the fields a tree dump shows for this node (see NodeDump.h). Subclasses add their own
  // (a sprite its picture, a label its text) after calling the base.
  virtual void describe(DumpFields& fields) const;

  // The scheduler and action manager this node uses: always the current director's, looked up on
  // each use so that a node never holds on to a director that tests have reset.
  Scheduler* scheduler() const;
  ActionManager* actionManager() const;

 protected:
  Node();
  ~Node() override;
  // Subclasses return false to make create() fail.
  virtual bool init() { return true; }

  template <typename T>
  static T* createWithInit(T* t) {
    // Through Node, so subclasses may keep their init() protected.
    if (!static_cast<Node*>(t)->init()) {
      delete t;
      return nullptr;
    }
    t->autorelease();
    return t;
  }

  // Children that draw before (z < 0) and after this node's own content, in drawing order.
  void visitChildren(DrawContext& ctx, const AffineTransform& world, float opacity);

 private:
  void insertChild(Node* child, int zOrder);
  void sortChildrenIfNeeded() const;
  void detachChild(Node* child, bool cleanup);
  void indexTag(Node* child);
  void unindexTag(Node* child);
  void markTransformDirty() { transformDirty_ = true; }
  // Retained copies of the children, for walks that call out to code that may change the tree.
  std::vector<RefPtr<Node>> childrenSnapshot() const;

  Vec2 position_;
  Vec2 anchor_{0, 0};
  Size contentSize_;
  float scaleX_ = 1, scaleY_ = 1;
  float rotation_ = 0;
  bool visible_ = true;
  bool ignoreAnchorForPosition_ = false;
  uint8_t opacity_ = 255;
  bool cascadeOpacity_ = false;
  Color3B color_;
  int tag_ = kInvalidTag;
  std::string name_;
  int zOrder_ = 0;
  unsigned long long arrival_ = 0;  // order of arrival among siblings
  unsigned long long nextArrival_ = 0;

  mutable AffineTransform transform_;
  mutable bool transformDirty_ = true;

  Node* parent_ = nullptr;
  mutable std::vector<Node*> children_;  // retained
  mutable bool childrenDirty_ = false;
  std::unordered_multimap<int, Node*> byTag_;
  bool running_ = false;
};

}  // namespace engine
