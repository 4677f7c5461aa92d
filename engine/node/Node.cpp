/*
 * Implements the scene tree: each node holds retained children, a lazily built transform and a
 * running flag that decides whether its timers and actions go on. Adding a child links it first
 * and enters it only if the parent runs; removing runs the exit hooks first and unlinks last.
 * Setters and tree edits mostly just raise dirty flags, and the matrix or child order is brought
 * up to date on the next read. Drawing carries the world transform and opacity down through one
 * shared DrawContext, while timers and actions are forwarded to the director's scheduler and
 * action manager.
 */
#include "engine/node/Node.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <typeinfo>

#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/node/DrawWalkGuard.h"
#include "engine/node/DumpFields.h"
#include "engine/node/Scene.h"
#include "engine/scheduler/Scheduler.h"

namespace engine {

namespace {
constexpr float kDegreesToRadians = 3.14159265358979323846f / 180.0f;
}

Node* Node::create() { return createWithInit(new Node()); }

Node::Node() = default;

Node::~Node() {
  for (Node* child : children_) {
    // A child held elsewhere outlives this node, so its back pointer is cleared before the
    // release. No exit hook or cleanup() runs on this path.
    child->parent_ = nullptr;
    child->release();
  }
  children_.clear();
  byTag_.clear();
  // Nothing may keep calling into a node that is gone.
  scheduler()->unscheduleAllForTarget(this);
  actionManager()->removeAllActionsFromTarget(this);
}

// --- transform -----------------------------------------------------------------------------------

void Node::setPosition(Vec2 p) {
  position_ = p;
  markTransformDirty();
}

void Node::setAnchorPoint(Vec2 a) {
  anchor_ = a;
  markTransformDirty();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
  ignoreAnchorForPosition_ = ignore;
  markTransformDirty();
}

void Node::setContentSize(Size s) {
  contentSize_ = s;
  // The anchor is a fraction of the size, so a resize shifts the transform's origin as well.
  markTransformDirty();
}

void Node::setScale(float s) { setScale(s, s); }

void Node::setScale(float sx, float sy) {
  scaleX_ = sx;
  scaleY_ = sy;
  markTransformDirty();
}

void Node::setScaleX(float sx) {
  scaleX_ = sx;
  markTransformDirty();
}

void Node::setScaleY(float sy) {
  scaleY_ = sy;
  markTransformDirty();
}

void Node::setRotation(float degrees) {
  rotation_ = degrees;
  markTransformDirty();
}

// Rebuilds the cached matrix only after a setter has marked it dirty. Example: position (100, 50),
// size 40x20, anchor (0.5, 0.5), scale 2 and no rotation give an anchor of (20, 10) points and a
// translation of (60, 30). If the anchor is ignored for positioning, the origin becomes (120, 60)
// and the translation (80, 40).
const AffineTransform& Node::nodeToParentTransform() const {
  if (!transformDirty_) return transform_;
  // p' = position (+ anchor when the anchor does not place the node) + R(clockwise) S (p - anchor)
  const Vec2 anchor = getAnchorPointInPoints();
  const float radians = rotation_ * kDegreesToRadians;
  const float cosR = std::cos(radians);
  const float sinR = std::sin(radians);
  AffineTransform t;
  t.a = cosR * scaleX_;
  // The minus sign here makes positive angles clockwise with y pointing up: at 90 degrees and
  // scale 1, the point (1, 0) maps to (0, -1).
  t.b = -sinR * scaleX_;
  t.c = sinR * scaleY_;
  t.d = cosR * scaleY_;
  Vec2 origin = position_;
  if (ignoreAnchorForPosition_) origin += anchor;
  t.tx = origin.x - (t.a * anchor.x + t.c * anchor.y);
  t.ty = origin.y - (t.b * anchor.x + t.d * anchor.y);
  transform_ = t;
  transformDirty_ = false;
  return transform_;
}

AffineTransform Node::nodeToWorldTransform() const {
  AffineTransform t = nodeToParentTransform();
  // Each ancestor's matrix goes on the left, so the node's own transform applies first and the
  // root's last. The product is not cached; its cost grows with depth.
  for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform().concat(t);
  return t;
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
  return touch ? convertToNodeSpace(touch->getLocation()) : Vec2{};
}

Rect Node::getBoundingBox() const {
  return nodeToParentTransform().apply(Rect{0, 0, contentSize_.width, contentSize_.height});
}

std::string Node::dynamicTypeName() const {
  const char* mangled = typeid(*this).name();
  int status = 0;
  // __cxa_demangle allocates its result with malloc, hence std::free as the deleter.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                   std::free);
  std::string name = status == 0 && demangled ? demangled.get() : mangled;
  // Namespaces (and an anonymous one, as tests use) are not part of what a dump shows.
  const size_t templateStart = name.find('<');
  // Searching back from the first '<' leaves qualified template arguments whole: "a::Box<b::Item>"
  // becomes "Box<b::Item>". Without a '<' the search starts at the end of the name.
  const size_t lastColons = name.rfind("::", templateStart);
  if (lastColons != std::string::npos) name.erase(0, lastColons + 2);
  return name;
}

bool Node::isVisibleInTree() const {
  for (const Node* n = this; n; n = n->parent_) {
    if (!n->visible_) return false;
  }
  return true;
}

// --- identity ------------------------------------------------------------------------------------

void Node::setTag(int tag) {
  if (tag == tag_) return;
  // Must come before tag_ changes, because unindexTag finds the entry by the child's current tag.
  if (parent_) parent_->unindexTag(this);
  tag_ = tag;
  if (parent_) parent_->indexTag(this);
}

void Node::indexTag(Node* child) {
  if (child->tag_ != kInvalidTag) byTag_.emplace(child->tag_, child);
}

void Node::unindexTag(Node* child) {
  // Siblings may share a tag, so the entry to erase is matched by pointer within the range.
  auto range = byTag_.equal_range(child->tag_);
  for (auto it = range.first; it != range.second; ++it) {
    if (it->second == child) {
      byTag_.erase(it);
      return;
    }
  }
}

// --- tree ----------------------------------------------------------------------------------------

void Node::addChild(Node* child) { addChild(child, child ? child->zOrder_ : 0); }

// A null child is passed on, so that the three-argument form logs the refusal.
void Node::addChild(Node* child, int zOrder) { addChild(child, zOrder, child ? child->tag_ : kInvalidTag); }

void Node::addChild(Node* child, int zOrder, int tag) {
  if (!child) {
    log("Node::addChild: no child given to %s", className().c_str());
    return;
  }
  if (child == this) {
    log("Node::addChild: %s cannot be its own child", className().c_str());
    return;
  }
  if (child->parent_) {
    log("Node::addChild: %s already has a parent", child->className().c_str());
    return;
  }
  if (DrawWalkGuard::drawing()) {
    DrawWalkGuard::refuse("Node::addChild: " + child->className() + " added to " + className());
    return;
  }
  child->retain();
  // Set directly rather than through setTag: the child is not indexed yet, and insertChild files
  // it under this tag.
  child->tag_ = tag;
  child->parent_ = this;
  insertChild(child, zOrder);
  // Under a parent that is not running, the child waits and enters with it in onEnter.
  if (running_) {
    child->onEnter();
    child->onEnterTransitionDidFinish();
  }
}

void Node::insertChild(Node* child, int zOrder) {
  child->zOrder_ = zOrder;
  child->arrival_ = nextArrival_++;
  // Appending spoils the order only if the last child has a higher z. After z values 0 and 5,
  // adding 2 asks for a sort, while adding another 5 does not, since its arrival number is already
  // the largest.
  if (!children_.empty() && children_.back()->zOrder_ > zOrder) childrenDirty_ = true;
  children_.push_back(child);
  indexTag(child);
}

void Node::sortChildrenIfNeeded() const {
  if (!childrenDirty_) return;
  // std::sort is not stable; the unique arrival numbers keep equal z-orders in a fixed order.
  std::sort(children_.begin(), children_.end(), [](const Node* l, const Node* r) {
    return l->zOrder_ != r->zOrder_ ? l->zOrder_ < r->zOrder_ : l->arrival_ < r->arrival_;
  });
  childrenDirty_ = false;
}

// Returns the live list, not a copy, so adding or removing children while iterating over it
// invalidates the iterators.
const std::vector<Node*>& Node::getChildren() const {
  sortChildrenIfNeeded();
  return children_;
}

void Node::reorderChild(Node* child, int zOrder) {
  if (!child || child->parent_ != this) return;
  if (DrawWalkGuard::drawing()) {
    DrawWalkGuard::refuse("Node::reorderChild: " + child->className() + " reordered in " + className());
    return;
  }
  child->zOrder_ = zOrder;
  // getChildByTag compares the same number, so a reordered child also ranks last among siblings
  // with its tag.
  child->arrival_ = nextArrival_++;
  childrenDirty_ = true;
}

void Node::removeChild(Node* child, bool cleanup) {
  if (!child || child->parent_ != this) return;
  if (DrawWalkGuard::drawing()) {
    DrawWalkGuard::refuse("Node::removeChild: " + child->className() + " removed from " + className());
    return;
  }
  detachChild(child, cleanup);
}

void Node::detachChild(Node* child, bool cleanup) {
  // Keep the child alive through its exit hooks, which may run game code.
  RefPtr<Node> keep(child);
  if (child->running_) {
    child->onExitTransitionDidStart();
    child->onExit();
  }
  // Without cleanup, the child's timers and actions stay registered, paused by onExit, and resume
  // when it enters again.
  if (cleanup) child->cleanup();
  // The exit hooks may already have moved the child elsewhere.
  if (child->parent_ != this) return;
  unindexTag(child);
  // Erasing keeps the remaining children in order, so no new sort is needed.
  children_.erase(std::find(children_.begin(), children_.end(), child));
  child->parent_ = nullptr;
  // Gives back the reference taken in addChild; `keep` holds the child until this method returns.
  child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
  if (Node* child = getChildByTag(tag)) {
    removeChild(child, cleanup);
  } else {
    log("Node::removeChildByTag: no child with tag %d", tag);
  }
}

void Node::removeAllChildren(bool cleanup) {
  // A child that an earlier hook moved away is skipped by removeChild's parent check, and one
  // added by a hook during the loop stays.
  for (const RefPtr<Node>& child : childrenSnapshot()) removeChild(child.get(), cleanup);
}

void Node::removeFromParent(bool cleanup) {
  if (parent_) parent_->removeChild(this, cleanup);
}

Node* Node::getChildByTag(int tag) const {
  // Untagged children are never indexed, so there is nothing to look up.
  if (tag == kInvalidTag) return nullptr;
  auto range = byTag_.equal_range(tag);
  if (range.first == range.second) return nullptr;
  if (std::next(range.first) == range.second) return range.first->second;  // the usual case
  // The multimap does not keep its entries by arrival, so the lowest arrival number is searched
  // for.
  Node* first = nullptr;
  for (auto it = range.first; it != range.second; ++it) {
    if (!first || it->second->arrival_ < first->arrival_) first = it->second;
  }
  return first;
}

Scene* Node::getScene() const {
  const Node* root = this;
  while (root->parent_) root = root->parent_;
  return dynamic_cast<Scene*>(const_cast<Node*>(root));
}

// Copies the sorted list and retains every entry, so a hook can remove or release children without
// upsetting the caller's loop. Children added meanwhile are not in the copy.
std::vector<RefPtr<Node>> Node::childrenSnapshot() const {
  sortChildrenIfNeeded();
  return std::vector<RefPtr<Node>>(children_.begin(), children_.end());
}

// --- running state -------------------------------------------------------------------------------

void Node::onEnter() {
  // Set before the children are visited, so a child that a hook adds here is entered by addChild
  // at once. The running_ check in the loop then keeps it from entering twice.
  running_ = true;
  resumeActionsAndTimers();
  for (const RefPtr<Node>& child : childrenSnapshot()) {
    // A sibling's hook may have removed it already.
    if (child->parent_ == this && !child->running_) child->onEnter();
  }
}

void Node::onEnterTransitionDidFinish() {
  for (const RefPtr<Node>& child : childrenSnapshot()) {
    if (child->parent_ == this) child->onEnterTransitionDidFinish();
  }
}

void Node::onExitTransitionDidStart() {
  for (const RefPtr<Node>& child : childrenSnapshot()) {
    if (child->parent_ == this) child->onExitTransitionDidStart();
  }
}

void Node::onExit() {
  // Cleared first, so a child added by an exit hook is not entered into a tree that is leaving.
  running_ = false;
  pauseActionsAndTimers();
  for (const RefPtr<Node>& child : childrenSnapshot()) {
    if (child->parent_ == this && child->running_) child->onExit();
  }
}

// Recurses through the whole subtree but detaches nothing and leaves the running state alone.
void Node::cleanup() {
  stopAllActions();
  unscheduleAllCallbacks();
  for (const RefPtr<Node>& child : childrenSnapshot()) child->cleanup();
}

// --- actions -------------------------------------------------------------------------------------

Scheduler* Node::scheduler() const { return Director::getInstance()->getScheduler(); }

ActionManager* Node::actionManager() const { return Director::getInstance()->getActionManager(); }

Action* Node::runAction(Action* action) {
  if (!action) {
    log("Node::runAction: no action given to %s", className().c_str());
    return nullptr;
  }
  // The last argument is true while the node is not running; the matching resumeTarget call comes
  // from onEnter.
  actionManager()->addAction(action, this, !running_);
  return action;
}

void Node::stopAllActions() { actionManager()->removeAllActionsFromTarget(this); }

void Node::stopAction(Action* action) {
  if (action) actionManager()->removeAction(action);
}

void Node::stopActionByTag(int tag) { actionManager()->removeActionByTag(tag, this); }

Action* Node::getActionByTag(int tag) const { return actionManager()->getActionByTag(tag, this); }

size_t Node::getNumberOfRunningActions() const {
  return actionManager()->numberOfRunningActionsInTarget(this);
}

void Node::pauseActionsAndTimers() {
  scheduler()->pauseTarget(this);
  actionManager()->pauseTarget(this);
}

void Node::resumeActionsAndTimers() {
  scheduler()->resumeTarget(this);
  actionManager()->resumeTarget(this);
}

// --- timers --------------------------------------------------------------------------------------

void Node::schedule(TimerCallback cb, const std::string& key, float interval) {
  // No delay is passed, which differs from a delay of 0: the first call comes after one interval,
  // not on the first frame.
  scheduler()->schedule(std::move(cb), this, key, interval, kRepeatForever, std::nullopt, !running_);
}

void Node::schedule(TimerCallback cb, const std::string& key, float interval, unsigned int repeat,
                    float delay) {
  scheduler()->schedule(std::move(cb), this, key, interval, repeat, delay, !running_);
}

void Node::scheduleOnce(TimerCallback cb, const std::string& key, float delay) {
  // A repeat count of 0 means one call in all, after `delay`.
  schedule(std::move(cb), key, 0, 0, delay);
}

void Node::unschedule(const std::string& key) { scheduler()->unschedule(key, this); }

void Node::unscheduleAllCallbacks() { scheduler()->unscheduleAllForTarget(this); }

bool Node::isScheduled(const std::string& key) const { return scheduler()->isScheduled(key, this); }

void Node::scheduleUpdate() { scheduler()->scheduleUpdate(this, !running_); }

void Node::unscheduleUpdate() { scheduler()->unscheduleUpdate(this); }

// --- drawing -------------------------------------------------------------------------------------

void Node::visit(DrawContext& ctx) {
  // Returning here skips the children too, so hiding a node hides its whole subtree.
  if (!visible_) return;
  // A walk begun here (not from the director's frame or a render texture) guards itself.
  if (!DrawWalkGuard::drawing()) {
    const DrawWalkGuard walking;
    // Starts the virtual visit again with the guard in place, so the second pass goes on to draw;
    // the guard lasts until that pass returns.
    visit(ctx);
    return;
  }
  const AffineTransform world = ctx.parentToWorld.concat(nodeToParentTransform());
  // Scales the byte to 0..1: opacity 128 under a parent passing down 0.5 gives about 0.25.
  const float opacity = ctx.parentOpacity * (static_cast<float>(opacity_) / 255.0f);
  visitChildren(ctx, world, opacity);
}

void Node::visitChildren(DrawContext& ctx, const AffineTransform& world, float opacity) {
  sortChildrenIfNeeded();
  // Siblings and the caller share this context, so its values are saved here and restored after
  // the walk.
  const AffineTransform savedWorld = ctx.parentToWorld;
  const float savedOpacity = ctx.parentOpacity;
  ctx.parentToWorld = world;
  // With opacity 128, a cascading node under an opaque parent hands down about 0.5, any other
  // hands down 1.
  ctx.parentOpacity = cascadeOpacity_ ? opacity : 1.0f;
  // Drawing calls no game code, so the plain list is walked here (the walk's root holds a
  // DrawWalkGuard, which refuses tree changes until the walk is over).
  size_t i = 0;
  // Sorting has put negative z-orders in front, so one index serves both loops: with z values -1,
  // 0 and 3, the first child draws, then this node, then the other two.
  for (; i < children_.size() && children_[i]->zOrder_ < 0; ++i) children_[i]->visit(ctx);
  // Without a renderer only the node's own drawing is skipped; the children are still visited.
  if (ctx.renderer) draw(*ctx.renderer, world, opacity);
  for (; i < children_.size(); ++i) children_[i]->visit(ctx);
  ctx.parentToWorld = savedWorld;
  ctx.parentOpacity = savedOpacity;
}

// --- inspection ----------------------------------------------------------------------------------

void Node::describe(DumpFields& fields) const {
  fields.setString("class", className());
  if (!name_.empty()) fields.setString("name", name_);
  fields.setNumber("x", position_.x);
  fields.setNumber("y", position_.y);
  fields.setNumber("sx", scaleX_);
  fields.setNumber("sy", scaleY_);
  fields.setNumber("rot", rotation_);
  // Opacity and visibility are the node's own settings, so a child under a hidden parent can still
  // be written as visible.
  fields.setNumber("opacity", opacity_);
  fields.setBool("visible", visible_);
  fields.setNumber("z", zOrder_);
  if (tag_ != kInvalidTag) fields.setNumber("tag", tag_);
}

}  // namespace engine
