/*
 * Draws three numbered tiles of one material and switches each between a lock and its picture.
 * Numbers start at 1 and run on across the rows, so slot i of a row holds number 3 * row + i + 1.
 * init makes the slots and locks but no tiles; SetData makes those, so it has to run on a new cell
 * as well as on one reused for another row. playUnlock then changes the look of a single slot and
 * stores nothing, so the next SetData draws the slot from the saved flags again.
 */
#include "shopui/UI_MaterialListCell.h"

#include <algorithm>
#include <string>

#include "app/GameDataService.h"
#include "app/TestSwitches.h"
#include "engine/base/Create.h"
#include "engine/widgets/Sprite.h"
#include "gamescene/NumberCube.h"
#include "hall/UI_TestButtonDialog.h"
#include "toolkit/ZTUtilities.h"

namespace {

constexpr const char* kSlot = "UI/faceshop/dikuang.png";
constexpr const char* kUnlockedSlot = "UI/faceshop/fangdi.png";
constexpr const char* kLock = "UI/faceshop/lockxiao.png";
constexpr float kFirstSlotX = 124.0f;
constexpr float kSlotSpacing = 206.0f;
constexpr float kSlotY = 5.0f;
// The slot's index is appended, as in "PlayFadeIn2", which gives each slot of the row a timer name
// of its own.
constexpr const char* kFadeKey = "PlayFadeIn";

engine::Vec2 centreOf(const engine::Node* node) {
    return engine::Vec2(node->getContentSize().width / 2.0f, node->getContentSize().height / 2.0f);
}

}  // namespace

UI_MaterialListCell* UI_MaterialListCell::create(int material, int row, int count) {
    return engine::createObject<UI_MaterialListCell>(material, row, count);
}

int UI_MaterialListCell::slotOf(int row, int number) {
    // Row 2 starts at number 7, so number 8 gives slot 1, while 10 gives 3, past the last slot,
    // and so -1.
    const int slot = number - (kSlots * row + 1);
    return slot >= 0 && slot < kSlots ? slot : -1;
}

bool UI_MaterialListCell::init(int material, int row, int count) {
    if (!engine::TableCell::init()) {
        return false;
    }
    material_ = material;
    row_ = row;
    count_ = count;
    for (int i = 0; i < kSlots; ++i) {
        engine::Sprite* slot = engine::Sprite::create(kSlot);
        if (!slot) {
            continue;
        }
        slots_[i] = slot;
        slot->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
        // The anchor is the middle of the bottom edge, so the slots stand on one line with their
        // centres at x 124, 330 and 536.
        slot->setPosition(engine::Vec2(kFirstSlotX + kSlotSpacing * static_cast<float>(i), kSlotY));
        addChild(slot);
        if (engine::Sprite* lock = engine::Sprite::create(kLock)) {
            locks_[i] = lock;
            lock->setPosition(centreOf(slot));
            slot->addChild(lock, 2);
        }
        // The last number's slot starts hidden; the refresh that follows every build shows it.
        slot->setVisible(kSlots * row + i + 1 < count);
    }
    return true;
}

void UI_MaterialListCell::SetData(int row) {
    row_ = row;
    GameDataService* data = GameDataService::getGameInstance();
    for (int i = 0; i < kSlots; ++i) {
        engine::Sprite* slot = slots_[i];
        if (!slot) {
            continue;
        }
        const int number = kSlots * row + i + 1;
        const bool inList = number <= count_;
        // Numbers count from 1 and the unlock flags from 0. inList is tested first, so no flag is
        // asked for beyond the list's end.
        const bool unlocked = inList && data->getMaterialBlocksIdUnlock(material_, number - 1);
        // Undoes the light picture playUnlock may have left on this slot, which would otherwise
        // show up on another row when the cell is reused.
        slot->setTexture(kSlot);
        if (locks_[i]) {
            locks_[i]->setVisible(!unlocked);
        }
        if (inList) {
            // A tile is made for one number, so the old one cannot serve a new row. The pointer is
            // cleared because the creation below can fail and would leave it pointing at the
            // removed tile.
            if (tiles_[i]) {
                tiles_[i]->removeFromParent();
                tiles_[i] = nullptr;
            }
            if (NumberCube* tile = NumberCube::create(std::min(number, count_), material_, 0, 0)) {
                tiles_[i] = tile;
                tile->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
                tile->setPosition(centreOf(slot));
                slot->addChild(tile, 1);
            }
        }
        // Covers slots past the list's end too: a tile left there from an earlier row is hidden,
        // as unlocked is false for it.
        if (tiles_[i]) {
            tiles_[i]->setVisible(unlocked);
        }
        slot->setVisible(inList);
    }
}

void UI_MaterialListCell::playUnlock(int row, int number) {
    const int i = slotOf(row, number);
    if (i < 0 || !slots_[i]) {
        return;
    }
    if (locks_[i]) {
        locks_[i]->setVisible(false);
    }
    slots_[i]->setTexture(kUnlockedSlot);
    // With both switches on, the fade starts in this call and no timer is set.
    if (UI_TestButtonDialog::isSkipMaterialBuyAn && ZTUtilities::IsTestMode(testswitch::kTestButton)) {
        PlayFadeIn(tiles_[i]);
        return;
    }
    // The tile of the slot when the delay ends: a refresh in between may have replaced it.
    scheduleOnce([this, i](float) { PlayFadeIn(tiles_[i]); }, kFadeDelay, kFadeKey + std::to_string(i));
}

// Accepts null, as a slot whose tile could not be made has none. The node is made visible first
// because SetData hides the tile of a locked number.
void UI_MaterialListCell::PlayFadeIn(engine::Node* node) {
    if (!node) {
        return;
    }
    node->setVisible(true);
    ZTUtilities::NodePlayFadeIn(node, kFadeDuration);
}

// Sets the end state of the fade directly: shown and fully opaque.
void UI_MaterialListCell::unlockFinish(engine::Node* node) {
    if (node) {
        node->setVisible(true);
        node->setOpacity(255);
    }
}

engine::Vec2 UI_MaterialListCell::getLockPtW(int row, int number) const {
    const int i = slotOf(row, number);
    if (i < 0 || !locks_[i] || !locks_[i]->getParent()) {
        return engine::Vec2();
    }
    // The lock's position is in its slot's coordinates, so the slot does the conversion. A hidden
    // lock still gives its place; one whose picture failed to load gives (0, 0).
    return locks_[i]->getParent()->convertToWorldSpace(locks_[i]->getPosition());
}
