/*
 * Draws a column of small text lines with figures read from the game's data service and model.
 * init() creates every label before it calls the updaters, which write straight into lines_
 * without a null check, so they may be called only after init(). The board figures change only
 * when their updater is called, while the play time is polled by update().
 */
#include "gamescene/GameTestInfoLayer.h"

#include <fmt/format.h>

#include "app/GameDataService.h"
#include "board/GameModel.h"
#include "engine/base/Create.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Label.h"
#include "toolkit/UIConstants.h"
#include "toolkit/ZTUtilities.h"

GameTestInfoLayer* GameTestInfoLayer::create() {
    return engine::createObject<GameTestInfoLayer>();
}

bool GameTestInfoLayer::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // With a visible height of 1334 and a safe area of 44, the first line sits at 490 and the next
    // ones at 465, 440 and so on.
    const float top = visible.height - ZTUtilities::GetSafeHeightTop() - 800.0f;
    for (size_t i = 0; i < lines_.size(); ++i) {
        lines_[i] = createTestInfoLabel("");
        lines_[i]->setPosition(5.0f, top - 25.0f * static_cast<float>(i));
        addChild(lines_[i]);
    }
    updateDiffVer();
    updateABVer();
    updateMapLib();
    updateTableId();
    return true;
}

engine::Label* GameTestInfoLayer::createTestInfoLabel(const std::string& text) {
    engine::Label* label = engine::Label::createWithFontFile(text, "fonts/vistaBold.ttf", 24.0f);
    // Anchored at the left middle, so the lines stay flush at x = 5 whatever their length.
    label->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    label->setTextColor(white_color);
    label->setOutline(black_color, 2);
    return label;
}

void GameTestInfoLayer::updateDiffVer() {
    lines_[kVersion]->setText(fmt::format("Ver: {}", GameDataService::getGameInstance()->GetDiffVersion()));
}

void GameTestInfoLayer::updateABVer() {
    lines_[kAB]->setText(fmt::format("AB: {}", ZTUtilities::getAndSetABIndex()));
}

void GameTestInfoLayer::updateMapLib() {
    lines_[kLibrary]->setText(fmt::format("Lib: {}", GameModel::getInstance()->getMapLibId()));
}

void GameTestInfoLayer::updateTableId() {
    lines_[kTable]->setText(fmt::format("TableId: {}", GameModel::getInstance()->getInitTableId()));
}

void GameTestInfoLayer::updatePlayTime() {
    // The cast drops the fraction, so 59.9 s still counts as 59.
    const int seconds = static_cast<int>(GameModel::getInstance()->getPlayTime());
    lines_[kPlayTime]->setText("Time: " + ZTUtilities::GetTimeString(seconds, false));
}

void GameTestInfoLayer::onEnter() {
    engine::Layer::onEnter();
    // Paired with onExit(), so the per-frame refresh runs only while the layer is in a running
    // scene.
    scheduleUpdate();
}

void GameTestInfoLayer::onExit() {
    unscheduleUpdate();
    engine::Layer::onExit();
}

void GameTestInfoLayer::update(float) {
    updatePlayTime();
}
