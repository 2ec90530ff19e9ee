/*
 * Implements the scene graph: a parent holds one reference to each child and keeps the children
 * sorted for drawing. Adding, removing and reordering lead to insertChild and detachChild, which
 * keep that order and the reference count, while the enter and exit hooks spread from a node to
 * its subtree and start or stop its timers and actions. Hooks may change the tree while it is
 * being walked, so those walks work on copies of the child list. Scheduler, action manager and
 * event dispatcher are reached through the director and know the node by its address, so
 * destruction has to deregister it there.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/base/RefPtr.h"
#include "engine/base/RefVector.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {
// Shared by all parents and only counted up, so a child added or reordered later sorts behind its
// siblings of equal z.
uint64_t gArrival = 0;
size_t gLiveNodes = 0;
uint64_t gSerial = 0;
// Head of the list of live nodes; olderLive_ leads from here towards lower serials.
Node* gNewestLive = nullptr;
// Exits of covered scenes under way: those keep their nodes' exit subscriptions.
int gCoveredExits = 0;

// A subscription a node ends on its exit; unnamed ones have an empty name.
struct ExitSubscription {
    std::string name;
    Subscription subscription;
};

// Never destroyed: nodes die during process exit too.
std::unordered_map<const Node*, std::vector<ExitSubscription>>& exitSubscriptions() {
    static auto* subscriptions = new std::unordered_map<const Node*, std::vector<ExitSubscription>>();
    return *subscriptions;
}
constexpr double kDegreesToRadians = 3.14159265358979323846 / 180.0;
}  // namespace

Node::Node() : serial_(++gSerial), olderLive_(gNewestLive) {
    if (gNewestLive) {
        gNewestLive->newerLive_ = this;
    }
    gNewestLive = this;
    ++gLiveNodes;
}

Node::~Node() {
    // Children that die here unlink themselves from the live list, so the neighbour pointers read
    // below are already up to date.
    releaseEverything();
    --gLiveNodes;
    if (olderLive_) {
        olderLive_->newerLive_ = newerLive_;
    }
    if (newerLive_) {
        newerLive_->olderLive_ = olderLive_;
    } else {
        // No newer neighbour means this node was the head, so the next older one takes over.
        gNewestLive = olderLive_;
    }
}

size_t Node::liveCount() {
    return gLiveNodes;
}

uint64_t Node::lastSerial() {
    return gSerial;
}

std::vector<const Node*> Node::liveSince(uint64_t serial) {
    std::vector<const Node*> nodes;
    // Serials fall along this walk, so it can stop at the first one that is not greater. With 3, 5
    // and 8 alive, liveSince(4) collects 8 and 5, and the reversal gives 5, 8.
    for (const Node* node = gNewestLive; node && node->serial_ > serial; node = node->olderLive_) {
        nodes.push_back(node);
    }
    std::reverse(nodes.begin(), nodes.end());
    return nodes;
}

std::string Node::describeIdentity() const {
    // typeid on the dereferenced pointer yields the dynamic class, so a subclass appears under its
    // own type. Name and tag are added only when set: a node named hud with tag 7 reads as its
    // type, then "hud" #7.
    std::string text = typeName(typeid(*this));
    if (!name_.empty()) {
        text += " \"" + name_ + "\"";
    }
    if (tag_ != kInvalidTag) {
        text += " #" + std::to_string(tag_);
    }
    if (parent_) {
        text += " in " + typeName(typeid(*parent_));
        if (!parent_->name_.empty()) {
            text += " \"" + parent_->name_ + "\"";
        }
    }
    return text;
}

Node* Node::create() {
    return createObject<Node>();
}

bool Node::init() {
    return true;
}

void Node::releaseEverything() {
    endExitSubscriptions();
    std::vector<Node*> children;
    // The list is emptied before any release, so code that runs while a child dies sees no
    // half-released children. Each child loses its parent pointer first, because another owner may
    // keep it alive beyond this node.
    children.swap(children_);
    for (Node* child : children) {
        child->parent_ = nullptr;
        child->release();
    }
    Director* director = Director::getInstance();
    // Scheduled updates capture this as a raw pointer; leaving them registered would call into a
    // destroyed node.
    director->getScheduler()->unscheduleAllForTarget(this);
    director->getActionManager()->removeAllActionsFromTarget(this);
    director->getEventDispatcher()->removeListenersForTarget(this);
}

// ---- Geometry ----

void Node::setPosition(const Vec2& position) {
    position_ = position;
}

void Node::setAnchorPoint(const Vec2& anchor) {
    anchorPoint_ = anchor;
}

Vec2 Node::getAnchorPointInPoints() const {
    // Goes through the virtual getter, so a subclass that computes its size moves the anchor with
    // it.
    const Size& size = getContentSize();
    return Vec2(anchorPoint_.x * size.width, anchorPoint_.y * size.height);
}

void Node::setContentSize(const Size& size) {
    contentSize_ = size;
}

const Size& Node::getContentSize() const {
    return contentSize_;
}

void Node::setScale(float scale) {
    // Uses the per-axis virtual setters, so a subclass that overrides those also sees uniform
    // scaling.
    setScaleX(scale);
    setScaleY(scale);
}

void Node::setScale(float scaleX, float scaleY) {
    setScaleX(scaleX);
    setScaleY(scaleY);
}

void Node::setScaleX(float scaleX) {
    scaleX_ = scaleX;
}

void Node::setScaleY(float scaleY) {
    scaleY_ = scaleY;
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
}

void Node::setSkewX(float degrees) {
    skewX_ = degrees;
}

void Node::setSkewY(float degrees) {
    skewY_ = degrees;
}

AffineTransform Node::getNodeToParentTransform() const {
    const Vec2 anchor = getAnchorPointInPoints();
    double px = position_.x;
    double py = position_.y;
    // Cancels the anchor shift applied at the end. With position (10, 20), size 100 x 50 and
    // anchor (0.5, 0.5), px and py become 60 and 45; taking off the anchor's (50, 25) puts the
    // unscaled, unrotated corner back at (10, 20).
    if (positionPlacesBottomLeft_) {
        px += anchor.x;
        py += anchor.y;
    }
    // T(p) · R(−r) · K(kx, ky) · S(sx, sy) · T(−A); positive angles turn clockwise.
    const double r = rotation_ * kDegreesToRadians;
    const double c = std::cos(r);
    const double s = std::sin(r);
    AffineTransform rotate{c, -s, s, c, 0.0, 0.0};
    AffineTransform skew{
        1.0, std::tan(skewY_ * kDegreesToRadians), std::tan(skewX_ * kDegreesToRadians), 1.0, 0.0, 0.0};
    // The rightmost factor acts first: the anchor moves to the origin, then scale, skew and
    // rotation apply, then the node is placed. That makes the anchor the pivot; another order
    // would change the result.
    return AffineTransform::translation(px, py) * rotate * skew * AffineTransform::scaling(scaleX_, scaleY_) *
           AffineTransform::translation(-anchor.x, -anchor.y);
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    for (const Node* p = parent_; p != nullptr; p = p->parent_) {
        // Each ancestor is multiplied on the left because its transform applies after those of the
        // nodes below it. Nothing is cached, so the cost grows with depth at each call.
        t = p->getNodeToParentTransform() * t;
    }
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const {
    return getNodeToWorldTransform().inverse();
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    // Measures from the anchor instead of the bottom-left corner: with the anchor at (50, 25),
    // node-space point (60, 30) becomes (10, 5).
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Rect Node::getBoundingBox() const {
    const Size& size = getContentSize();
    return getNodeToParentTransform().applyToRect(Rect(0.0f, 0.0f, size.width, size.height));
}

Rect Node::getWorldBoundingBox() const {
    const Size& size = getContentSize();
    return getNodeToWorldTransform().applyToRect(Rect(0.0f, 0.0f, size.width, size.height));
}

Rect Node::getWorldShownBox() const {
    return getNodeToWorldTransform().applyToRect(getShownRect());
}

Vec2 Node::getWorldPosition() const {
    if (!parent_) {
        return position_;
    }
    // Maps the raw position through the parent. The flag that places the bottom-left corner plays
    // no part here, so for such nodes this is not the anchor's world position.
    return parent_->convertToWorldSpace(position_);
}

// ---- Appearance ----

void Node::setVisible(bool visible) {
    visible_ = visible;
}

bool Node::isVisibleInTree() const {
    for (const Node* n = this; n != nullptr; n = n->parent_) {
        if (!n->visible_) {
            return false;
        }
    }
    return true;
}

void Node::setOpacity(uint8_t opacity) {
    opacity_ = opacity;
}

uint8_t Node::getDisplayedOpacity() const {
    // The parent's flag decides, not the node's own, and the recursion ends at the first parent
    // that does not cascade. Division truncates: 128 under a displayed 128 gives 16384 / 255 = 64,
    // while a parent at 255 changes nothing.
    if (parent_ && parent_->cascadeOpacity_) {
        return static_cast<uint8_t>(static_cast<unsigned>(opacity_) * parent_->getDisplayedOpacity() / 255u);
    }
    return opacity_;
}

void Node::setColor(const Color3B& color) {
    color_ = color;
}

Color3B Node::getDisplayedColor() const {
    if (parent_ && parent_->cascadeColor_) {
        Color3B p = parent_->getDisplayedColor();
        return Color3B(static_cast<uint8_t>(color_.r * p.r / 255u),
                       static_cast<uint8_t>(color_.g * p.g / 255u),
                       static_cast<uint8_t>(color_.b * p.b / 255u));
    }
    return color_;
}

// ---- Children ----

void Node::addChild(Node* child) {
    if (child) {
        // Passes on what the child already carries, so a z, tag or name set before adding
        // survives.
        addChildInternal(child, child->localZOrder_, child->tag_, child->name_);
    }
}

void Node::addChild(Node* child, int localZOrder) {
    if (child) {
        addChildInternal(child, localZOrder, child->tag_, child->name_);
    }
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (child) {
        addChildInternal(child, localZOrder, tag, child->name_);
    }
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (child) {
        addChildInternal(child, localZOrder, child->tag_, name);
    }
}

void Node::addChildInternal(Node* child, int localZOrder, int tag, const std::string& name) {
    // Runs before anything is changed, so a refused child keeps its reference count, parent and
    // order.
    if (!Log::check(child->parent_ == nullptr, "Node::addChild", "the child already has a parent") ||
        !Log::check(child != this, "Node::addChild", "a node cannot be its own child")) {
        return;
    }
    // This reference belongs to the child list; detachChild or releaseEverything gives it back.
    child->retain();
    child->parent_ = this;
    child->localZOrder_ = localZOrder;
    child->tag_ = tag;
    child->name_ = name;
    child->orderOfArrival_ = ++gArrival;
    insertChild(child);
    // The child enters only after it is linked and sorted in, so its hooks can use its parent and
    // siblings.
    if (running_) {
        child->onEnter();
        // The parent's own pass is already over in this case, so the child would otherwise miss
        // the hook. During a transition it is left to that later pass.
        if (transitionFinished_) {
            child->onEnterTransitionDidFinish();
        }
    }
    childAdded(child);
}

void Node::childAdded(Node* /*child*/) {}

void Node::insertChild(Node* child) {
    // Finds the place without sorting the whole list again. The child has the newest arrival
    // number, so it lands behind equals: adding z 0 to children with z 0, 0, 5 inserts it at index
    // 2.
    auto pos = std::upper_bound(children_.begin(), children_.end(), child, [](const Node* a, const Node* b) {
        return a->localZOrder_ != b->localZOrder_ ? a->localZOrder_ < b->localZOrder_
                                                  : a->orderOfArrival_ < b->orderOfArrival_;
    });
    children_.insert(pos, child);
}

Node* Node::getChildByTag(int tag) const {
    // Looks at direct children only, in draw order, so among duplicate tags the lowest-drawn child
    // wins.
    for (Node* child : children_) {
        if (child->tag_ == tag) {
            return child;
        }
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : children_) {
        if (child->name_ == name) {
            return child;
        }
    }
    return nullptr;
}

void Node::removeChild(Node* child, bool cleanup) {
    if (child && child->parent_ == this) {
        child->removeFromParentAndCleanup(cleanup);
    }
}

void Node::removeChildByTag(int tag, bool cleanup) {
    Node* child = getChildByTag(tag);
    if (child) {
        // Takes the route through the virtual removeFromParent when cleaning up, so an override
        // there is not bypassed.
        child->removeFromParentAndCleanup(cleanup);
    } else {
        Log::warning("removeChildByTag: no child with tag %d", tag);
    }
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    Node* child = getChildByName(name);
    if (child) {
        child->removeFromParentAndCleanup(cleanup);
    }
}

void Node::removeAllChildren() {
    removeAllChildrenWithCleanup(true);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // Removal and its hooks alter children_, so the loop runs over a copy. The parent test skips a
    // child that an earlier hook has already taken out or moved elsewhere.
    const RefVector<Node> children(children_);
    for (Node* child : children) {
        if (child->parent_ == this) {
            child->removeFromParentAndCleanup(cleanup);
        }
    }
}

void Node::removeFromParent() {
    if (parent_) {
        // The list's reference may be the last one, so this node can be gone when the call
        // returns; an override must not touch its members after that.
        parent_->detachChild(this, true);
    }
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (cleanup) {
        removeFromParent();
    } else if (parent_) {
        // Without clean-up the virtual removeFromParent is not called, and the node's timers and
        // actions stay registered, paused by its exit if it was running.
        parent_->detachChild(this, false);
    }
}

void Node::detachChild(Node* child, bool cleanup) {
    // The node lives until this call returns, even when the hooks drop the last other reference.
    const RefPtr<Node> keep(child);
    // The hooks run while the child is still linked, so they can reach the parent. A child that is
    // not running has no exit to hear.
    if (child->running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) {
        child->cleanup();
    }
    // Searched only now, because the hooks may have changed the list and an iterator taken earlier
    // could be invalid.
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) {
        return;  // the hooks removed it already
    }
    children_.erase(it);
    child->parent_ = nullptr;
    child->release();
}

void Node::reorderChild(Node* child, int localZOrder) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) {
        return;
    }
    // Moves the child without hooks or a change in its references. The fresh arrival number
    // applies even when z stays the same, so reordering to the same z brings the child in front of
    // its equals.
    children_.erase(it);
    child->localZOrder_ = localZOrder;
    child->orderOfArrival_ = ++gArrival;
    insertChild(child);
}

void Node::setLocalZOrder(int localZOrder) {
    // With a parent, the value must change together with the child's place, since insertChild and
    // visit rely on a sorted list. Without one it is stored for the next addChild.
    if (parent_) {
        parent_->reorderChild(this, localZOrder);
    } else {
        localZOrder_ = localZOrder;
    }
}

// ---- Life cycle ----

void Node::onEnter() {
    transitionFinished_ = false;
    // Children added by a child's enter hook are entered too.
    bool again = true;
    // Repeats until a pass finds no child left to enter. It relies on overrides calling this base
    // version, which sets running_; a child that never became running would be picked up again
    // without end.
    while (again) {
        again = false;
        RefVector<Node> children;
        for (Node* child : children_) {
            if (!child->running_) {
                children.pushBack(child);
            }
        }
        for (Node* child : children) {
            if (child->parent_ == this && !child->running_) {
                child->onEnter();
                again = true;
            }
        }
    }
    // Set only after the children have entered, so addChildInternal does not enter additions made
    // during the loop and the next pass does. Resuming then starts what was registered while
    // paused.
    running_ = true;
    resume();
}

void Node::onEnterTransitionDidFinish() {
    // Set before the walk: in a running node, a child added by one of these hooks gets its call
    // from addChildInternal and is absent from the copy, so it is not called twice.
    transitionFinished_ = true;
    const RefVector<Node> children(children_);
    for (Node* child : children) {
        if (child->parent_ == this) {
            child->onEnterTransitionDidFinish();
        }
    }
}

void Node::onExitTransitionDidStart() {
    const RefVector<Node> children(children_);
    for (Node* child : children) {
        if (child->parent_ == this) {
            child->onExitTransitionDidStart();
        }
    }
}

void Node::keepUntilExit(Subscription subscription) {
    keepUntilExit(std::string(), std::move(subscription));
}

void Node::keepUntilExit(const std::string& name, Subscription subscription) {
    // Happens before the check for an active subscription, so passing an inactive one under a held
    // name simply ends the old one.
    if (!name.empty()) {
        endSubscription(name);
    }
    if (!subscription.isActive()) {
        return;
    }
    exitSubscriptions()[this].push_back({name, std::move(subscription)});
    // Lets nodes without entries skip the table lookup. It stays set when endSubscription removes
    // the last entry, and the empty list remains until the next exit or destruction.
    hasExitSubscriptions_ = true;
}

void Node::endSubscription(const std::string& name) {
    // Unnamed entries are stored with an empty name, so an empty argument must not get as far as
    // the search.
    if (!hasExitSubscriptions_ || name.empty()) {
        return;
    }
    auto found = exitSubscriptions().find(this);
    if (found == exitSubscriptions().end()) {
        return;
    }
    std::vector<ExitSubscription>& held = found->second;
    auto named = std::find_if(held.begin(), held.end(),
                              [&name](const ExitSubscription& entry) { return entry.name == name; });
    if (named == held.end()) {
        return;
    }
    // Taken out first: a cancel that reaches this node again finds it gone.
    Subscription ending = std::move(named->subscription);
    held.erase(named);
    ending.reset();
}

bool Node::keepsSubscription(const std::string& name) const {
    if (!hasExitSubscriptions_) {
        return false;
    }
    auto found = exitSubscriptions().find(this);
    return found != exitSubscriptions().end() &&
           std::any_of(found->second.begin(), found->second.end(),
                       [&name](const ExitSubscription& entry) { return entry.name == name; });
}

void Node::endExitSubscriptions() {
    if (!hasExitSubscriptions_) {
        return;
    }
    // Taken out first: a cancel that reaches this node again finds nothing left to end.
    hasExitSubscriptions_ = false;
    auto found = exitSubscriptions().find(this);
    if (found == exitSubscriptions().end()) {
        return;
    }
    std::vector<ExitSubscription> ending = std::move(found->second);
    // The table entry goes before the subscriptions end, so a cancel that changes the table cannot
    // disturb an iterator still in use.
    exitSubscriptions().erase(found);
    ending.clear();
}

void Node::exitCovered() {
    // A global count, because onExit recurses through the subtree without parameters and each call
    // has to see it. Counting instead of setting a flag lets one such exit run inside another.
    ++gCoveredExits;
    onExitTransitionDidStart();
    onExit();
    --gCoveredExits;
}

void Node::onExit() {
    if (gCoveredExits == 0) {
        endExitSubscriptions();
    }
    pause();
    // Cleared before the children exit, so a child added by an exit hook is not entered into a
    // node that is leaving. Exit thus runs from parent to child, the reverse of onEnter.
    running_ = false;
    const RefVector<Node> children(children_);
    for (Node* child : children) {
        if (child->parent_ == this && child->running_) {
            child->onExit();
        }
    }
}

void Node::cleanup() {
    // Drops the timers, actions and listeners of the whole subtree but leaves the children
    // attached. Subscriptions kept until exit are not touched here.
    stopAllActions();
    unscheduleAllCallbacks();
    Director::getInstance()->getEventDispatcher()->removeListenersForTarget(this);
    const RefVector<Node> children(children_);
    for (Node* child : children) {
        child->cleanup();
    }
}

// ---- Drawing ----

void Node::visit() {
    // Returns before the children, so hiding a node hides its whole subtree whatever their own
    // flags say.
    if (!visible_) {
        return;
    }
    size_t i = 0;
    // Needs the list sorted by z: with children at -2, -1, 0 and 3, the first two are drawn behind
    // this node, and the loop after draw continues with 0 and 3.
    for (; i < children_.size() && children_[i]->localZOrder_ < 0; ++i) {
        children_[i]->visit();
    }
    draw();
    for (; i < children_.size(); ++i) {
        children_[i]->visit();
    }
}

void Node::draw() {
    Director* director = Director::getInstance();
    // A node skipped by visit keeps its old number, so comparing it with the current frame tells
    // whether it was drawn.
    lastDrawnFrame_ = director->getCurrentFrame();
    director->recordDraw(this);
}

// ---- Scheduling and actions ----

void Node::update(float /*dt*/) {}

void Node::scheduleUpdate(int priority) {
    // The lambda calls the virtual update, so a subclass only overrides that. The last argument
    // registers it paused until onEnter resumes the node.
    Director::getInstance()->getScheduler()->scheduleUpdate([this](float dt) { update(dt); }, this, priority,
                                                            !running_);
}

void Node::unscheduleUpdate() {
    Director::getInstance()->getScheduler()->unscheduleUpdate(this);
}

void Node::schedule(SchedulerCallback callback, const std::string& key, float interval, unsigned repeat,
                    float delay) {
    Director::getInstance()->getScheduler()->schedule(std::move(callback), this, interval, repeat, delay,
                                                      !running_, key);
}

void Node::scheduleOnce(SchedulerCallback callback, float delay, const std::string& key) {
    // Repeat 0 means no further call after the first, so the interval of 0 has no effect and only
    // the delay counts.
    schedule(std::move(callback), key, 0.0f, 0, delay);
}

void Node::unschedule(const std::string& key) {
    Director::getInstance()->getScheduler()->unschedule(key, this);
}

void Node::unscheduleAllCallbacks() {
    Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
}

bool Node::isScheduled(const std::string& key) const {
    return Director::getInstance()->getScheduler()->isScheduled(key, this);
}

Action* Node::runAction(Action* action) {
    // Outside a running scene the action is added paused, so it starts from its beginning when the
    // node enters.
    Director::getInstance()->getActionManager()->addAction(action, this, !running_);
    return action;
}

void Node::stopAction(Action* action) {
    // Hands over the action alone, without naming this node as its target, unlike the removal by
    // tag.
    Director::getInstance()->getActionManager()->removeAction(action);
}

void Node::stopActionByTag(int tag) {
    Director::getInstance()->getActionManager()->removeActionByTag(tag, this);
}

void Node::stopAllActions() {
    Director::getInstance()->getActionManager()->removeAllActionsFromTarget(this);
}

Action* Node::getActionByTag(int tag) const {
    return Director::getInstance()->getActionManager()->getActionByTag(tag, this);
}

size_t Node::getNumberOfRunningActions() const {
    return Director::getInstance()->getActionManager()->getNumberOfRunningActionsInTarget(this);
}

void Node::pause() {
    // Affects this node alone; a subtree stops or starts because onExit and onEnter reach its
    // nodes one by one. A pause made by hand lasts only until the next resume, which onEnter also
    // calls.
    Director* director = Director::getInstance();
    director->getScheduler()->pauseTarget(this);
    director->getActionManager()->pauseTarget(this);
}

void Node::resume() {
    Director* director = Director::getInstance();
    director->getScheduler()->resumeTarget(this);
    director->getActionManager()->resumeTarget(this);
}

}  // namespace engine
