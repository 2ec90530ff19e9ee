#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/events/Subscription.h"
#include "engine/math/AffineTransform.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"
#include "engine/scheduler/Scheduler.h"

namespace engine {

class Action;

// A node of the scene graph: geometry, appearance, children ordered by local z and arrival, the
// life-cycle hooks, and the node-level scheduling, action and listener calls. Children are retained.
class Node : public Ref {
public:
    Node();
    static constexpr int kInvalidTag = -1;

    static Node* create();
    virtual bool init();
    ~Node() override;

    // A short kind name for the text view of a screen ("Node", "Sprite", ...).
    virtual const char* kindName() const { return "Node"; }
    // What the node shows as text, for kinds the engine does not know (the board's grid, a label drawn
    // from digit pictures); "" when it shows none. The text view reads it after its own widget kinds,
    // and a node that answers stands for its whole subtree there.
    virtual std::string describeText() const { return std::string(); }
    // A key to reading that text (what its marks mean), "" when none: listed under it in the dump, but
    // not something the node shows, so no search of the text view matches it.
    virtual std::string describeKey() const { return std::string(); }
    // Where, in its own space, the node shows itself to the text view's picture and taps: its content
    // box, unless it draws its parts elsewhere (a label of digit pictures centred on its origin).
    virtual Rect getShownRect() const {
        return Rect(0.0f, 0.0f, getContentSize().width, getContentSize().height);
    }
    // The shown rectangle in world space.
    Rect getWorldShownBox() const;

    // Geometry.
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return anchorPoint_; }
    Vec2 getAnchorPointInPoints() const;
    virtual void setContentSize(const Size& size);
    virtual const Size& getContentSize() const;
    virtual void setScale(float scale);
    void setScale(float scaleX, float scaleY);
    float getScale() const { return scaleX_; }
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    virtual void setRotation(float degrees);
    float getRotation() const { return rotation_; }
    virtual void setSkewX(float degrees);
    virtual void setSkewY(float degrees);
    float getSkewX() const { return skewX_; }
    float getSkewY() const { return skewY_; }
    // Layers and scenes place their bottom-left corner at their position.
    void setPositionPlacesBottomLeft(bool bottomLeft) { positionPlacesBottomLeft_ = bottomLeft; }
    bool positionPlacesBottomLeft() const { return positionPlacesBottomLeft_; }

    AffineTransform getNodeToParentTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Rect getBoundingBox() const;
    Rect getWorldBoundingBox() const;
    Vec2 getWorldPosition() const;

    // Appearance.
    virtual void setVisible(bool visible);
    bool isVisible() const { return visible_; }
    // Whether this node and every ancestor is visible.
    bool isVisibleInTree() const;
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return opacity_; }
    uint8_t getDisplayedOpacity() const;
    void setCascadeOpacityEnabled(bool enabled) { cascadeOpacity_ = enabled; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return color_; }
    Color3B getDisplayedColor() const;
    void setCascadeColorEnabled(bool enabled) { cascadeColor_ = enabled; }
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    void setGlobalZOrder(float z) { globalZOrder_ = z; }
    float getGlobalZOrder() const { return globalZOrder_; }

    // Children.
    void addChild(Node* child);
    void addChild(Node* child, int localZOrder);
    void addChild(Node* child, int localZOrder, int tag);
    void addChild(Node* child, int localZOrder, const std::string& name);
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    const std::vector<Node*>& getChildren() const { return children_; }
    size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildren();
    void removeAllChildrenWithCleanup(bool cleanup);
    // Every removal with clean-up goes through this virtual, so subclasses can take companions along.
    virtual void removeFromParent();
    void removeFromParentAndCleanup(bool cleanup);
    void reorderChild(Node* child, int localZOrder);
    virtual void setLocalZOrder(int localZOrder);
    int getLocalZOrder() const { return localZOrder_; }
    uint64_t getOrderOfArrival() const { return orderOfArrival_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }

    // Life cycle. Overrides call the base first.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    virtual void cleanup();
    // The exit of a scene that a pushed scene covers: the exit hooks, keeping what is kept until exit.
    void exitCovered();
    bool isRunning() const { return running_; }
    // Ends the subscription when this node next exits, or when it is destroyed before that. A scene
    // that a pushed scene covers exits but is coming back: its nodes keep theirs (exitCovered).
    void keepUntilExit(Subscription subscription);
    // The same under a name, for a listener the node may end sooner (one for a single showing of an ad,
    // ended once heard): one subscription a name, and a new one under a held name ends the old first.
    void keepUntilExit(const std::string& name, Subscription subscription);
    void endSubscription(const std::string& name);
    bool keepsSubscription(const std::string& name) const;

    // Drawing (headless: the visit only records the draw order).
    virtual void visit();
    virtual void draw();
    uint64_t getLastDrawnFrame() const { return lastDrawnFrame_; }

    // Scheduling; calls made while the node is not running register paused and start when it enters.
    virtual void update(float dt);
    void scheduleUpdate(int priority = 0);
    void unscheduleUpdate();
    void schedule(SchedulerCallback callback, const std::string& key, float interval = 0.0f,
                  unsigned repeat = Scheduler::kRepeatForever, float delay = 0.0f);
    void scheduleOnce(SchedulerCallback callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();
    bool isScheduled(const std::string& key) const;

    // Actions.
    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // Pauses or resumes the node's timers, update and actions.
    void pause();
    void resume();

    // Total number of Node objects alive (tests check that screens are released).
    static size_t liveCount();
    // Every node gets the next serial number when it is made; the latest given so far.
    static uint64_t lastSerial();
    uint64_t getSerial() const { return serial_; }
    // The nodes alive that were made after the one of that serial, oldest first.
    static std::vector<const Node*> liveSince(uint64_t serial);
    // The node's class, name and tag, and its parent's, for a line that names it.
    std::string describeIdentity() const;

protected:
    // Hook for subclasses that react to a child being added (after it entered, when running).
    virtual void childAdded(Node* child);
    // Every addChild form ends here; containers that hand their children to an inner node (the scroll
    // views) override it and call the base for that inner node.
    virtual void addChildInternal(Node* child, int localZOrder, int tag, const std::string& name);

private:
    void insertChild(Node* child);
    void detachChild(Node* child, bool cleanup);
    void releaseEverything();
    void endExitSubscriptions();

    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    int localZOrder_ = 0;
    uint64_t orderOfArrival_ = 0;
    int tag_ = kInvalidTag;
    std::string name_;

    Vec2 position_;
    Vec2 anchorPoint_;
    Size contentSize_;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    float rotation_ = 0.0f;
    float skewX_ = 0.0f;
    float skewY_ = 0.0f;
    bool positionPlacesBottomLeft_ = false;

    bool visible_ = true;
    uint8_t opacity_ = 255;
    Color3B color_;
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;
    float globalZOrder_ = 0.0f;

    bool running_ = false;
    // The subscriptions that end at the next exit live in a table beside the nodes: few nodes have any,
    // and every node visited in a frame would otherwise be bigger.
    bool hasExitSubscriptions_ = false;
    bool transitionFinished_ = false;
    uint64_t lastDrawnFrame_ = 0;

    // The live nodes, newest last, linked through the nodes themselves: making a node allocates
    // nothing more for it.
    uint64_t serial_ = 0;
    Node* olderLive_ = nullptr;
    Node* newerLive_ = nullptr;
};

}  // namespace engine
