#pragma once

#include <array>

#include "engine/math/Size.h"
#include "engine/widgets/ControlButton.h"
#include "toolkit/TabNode.h"

namespace engine {
class NineSliceSprite;
class Sprite;
}  // namespace engine

// The hall's bar of three tab buttons (0 daily goals, 1 start, 2 collection) under its pages: the
// chosen button shows its image and icon, a highlight slides to it, and red dots tell of a daily goal
// waiting (tab 0) and of a new trophy or activity reward (tab 2). A player on the daily goals with a
// goal waiting cannot leave them.
class UI_HallTabNode : public TabNode {
public:
    static constexpr int kTabs = 3;

    UI_HallTabNode() = default;
    ~UI_HallTabNode() override = default;

    // Null when init fails.
    static UI_HallTabNode* create(int count, int chosen);
    using TabNode::init;
    virtual bool init(int count, int chosen);
    const char* kindName() const override { return "UI_HallTabNode"; }

    void toChooseMenuItem(engine::Ref* sender, engine::ControlEvent event);
    void RefreshDailyGoal();
    void RefreshCollectionSign();
    // The highlight has arrived; nothing more to do.
    void MoveToEnd(int) {}

    int getChosenTab() const { return chosen_; }
    bool isDotShown(int tab) const;

private:
    static bool dailyGoalWaits();
    static bool collectionNews();
    void placeDot(int tab);

    int chosen_ = 1;
    int count_ = kTabs;
    engine::Size design_;
    engine::NineSliceSprite* background_ = nullptr;
    engine::NineSliceSprite* highlight_ = nullptr;
    std::array<engine::ControlButton*, kTabs> buttons_{};
    std::array<engine::Sprite*, kTabs> icons_{};
    std::array<engine::Sprite*, kTabs> dots_{};
};
