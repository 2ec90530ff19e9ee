/*
 * Puts up the coin shop's window at once and its list one frame later: init makes the frame, title
 * and close button, and the first update asks UI_ScrollView for a grid, which gets its counts,
 * sizes and rows back through the delegate methods here. A row's index ties everything together:
 * it picks the texts from kRowTable, becomes the buy button's tag, and turns back into an index
 * into storeproducts::kProducts when the button is tapped. A tap registers the result listener and
 * then starts the store purchase; closing hands over to the free-coins dialog.
 */
#include "shopui/UI_IAPShopDialog.h"

#include <functional>

#include "app/GameConstants.h"
#include "app/StoreProducts.h"
#include "bridge/QXIAP.h"
#include "engine/base/Create.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/Sprite.h"
#include "shop/IapMgr.h"
#include "shopui/UI_ScrollView.h"
#include "toolkit/LocalizedMgr.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UI_Creator.h"
#include "toolkit/ZTLockCtlButton.h"
#include "toolkit/ZTUtilities.h"

namespace {

// The rows: the store's first five products, with the amounts and prices this shop shows (fixed texts,
// whatever the store says; the purchase handler credits twice these amounts).
struct Row {
    const char* icon;
    int amount;
    const char* price;
};
// The order matters: row i is sold as storeproducts::kProducts[i], so a row moved here without its
// product would show one pack and sell another.
constexpr Row kRowTable[UI_IAPShopDialog::kRows] = {
    {"UI/start/jinbi.png", 1000, "$1.99"},       {"UI/iapshop/baoshi2.png", 3150, "$5.99"},
    {"UI/iapshop/baoshi3.png", 5500, "$9.99"},   {"UI/iapshop/baoshi4.png", 11550, "$19.99"},
    {"UI/iapshop/baoshi5.png", 24500, "$39.99"},
};
// A tap indexes kProducts with a row's index, 0 to kRows - 1, so a shorter product list would be
// read past its end; this stops the build instead.
static_assert(storeproducts::kProductCount >= UI_IAPShopDialog::kRows, "every row sells a store product");

constexpr float kCellWidth = 524.0f;
constexpr float kCellHeight = 110.0f;
constexpr float kMargin = 100.0f;
constexpr float kBuyLock = 1.0f;
const engine::Color4B kRowText(65, 24, 0, 255);

// Adds one text to a row, centred on x and on the row's half height. The row must already have its
// content size, as the height is read here.
engine::Label* rowLabel(engine::Node* row, const std::string& text, float x) {
    engine::Label* label = engine::Label::createWithSystemFont(text, "Arial", 25.0f);
    if (label) {
        label->setTextColor(kRowText);
        label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        label->setPosition(engine::Vec2(x, row->getContentSize().height / 2.0f));
        row->addChild(label);
    }
    return label;
}

}  // namespace

UI_IAPShopDialog* UI_IAPShopDialog::create(const engine::Vec2& position) {
    return engine::createObject<UI_IAPShopDialog>(position);
}

bool UI_IAPShopDialog::init(const engine::Vec2& position) {
    if (!engine::Layer::init()) {
        return false;
    }
    position_ = position;
    setContentSize(kSizeDevice);
    DialogShell::open(this);
    scheduleUpdate();
    // Every touch that reaches it is its own.
    setTouchEnabled(true);

    frame_ = engine::NineSliceSprite::create("UI/common/gongyongbar.png", engine::Rect(0, 0, 128, 132),
                                             engine::Rect(40, 40, 40, 40));
    // Without the frame picture the shop still counts as created, but there is nothing to hang a
    // title, close button or grid on; buildGrid makes the same test and leaves grid_ null.
    if (!frame_) {
        return true;
    }
    frame_->setPreferredSize(engine::Size(590.0f, 713.0f));
    frame_->setPosition(engine::Vec2(kSizeDevice.width / 2.0f, kSizeDevice.height / 2.0f));
    addChild(frame_, 2);
    const engine::Size size = frame_->getContentSize();
    // The title's centre line, 50 below the frame's top. The close button takes its height from it
    // too, so the two stay level.
    const engine::Vec2 titleAt(size.width / 2.0f, size.height - 50.0f);
    if (engine::Sprite* title =
            engine::Sprite::create(LocalizedMgr::getLocalizedFile("UI/iapshop/shop.png"))) {
        title->setPosition(titleAt);
        frame_->addChild(title, 2);
    }
    if (engine::NineSliceSprite* cross = engine::NineSliceSprite::create(UI_RES_CLOSE)) {
        cross->setPreferredSize(cross->getContentSize());
        engine::ControlButton* close = engine::ControlButton::create(cross);
        close->addHandler(
            engine::ControlEvent::TouchUpInside,
            [this](engine::Ref* sender, engine::ControlEvent event) { toCloseMenuItem(sender, event); });
        close->setPosition(engine::Vec2(size.width - close->getContentSize().width, titleAt.y));
        frame_->addChild(close);
    }
    return true;
}

// The grid is 120 lower than the frame and starts 16 above its bottom: in a frame 713 high it is
// 593 high and ends at 609, under the title's centre at 663. The start point is passed in world
// coordinates, so the frame must already be placed and added to the shop.
void UI_IAPShopDialog::buildGrid() {
    if (!frame_) {
        return;
    }
    const engine::Size size = frame_->getContentSize();
    grid_ = UI_ScrollView::showShopScrollViewWithDelegate(
        this, engine::Size(size.width, size.height - 120.0f),
        frame_->convertToWorldSpace(engine::Vec2(0.0f, 16.0f)), false, this, false);
}

void UI_IAPShopDialog::update(float) {
    if (built_) {
        return;
    }
    // The update stays scheduled after the first frame, so this flag is what keeps later frames
    // from building a further grid. It is set before the building starts.
    built_ = true;
    initScrollInfo();
    buildGrid();
    DialogShell::popIn(this);
}

void UI_IAPShopDialog::LoadScrollView() {
    initScrollInfo();
    buildGrid();
}

std::string UI_IAPShopDialog::getPriceString(int index) {
    return index >= 0 && index < kRows ? kRowTable[index].price : "";
}

int UI_IAPShopDialog::numberOfCellInScrollView(UI_ScrollView*) {
    return cellCount_;
}

int UI_IAPShopDialog::numberOfCellInARow(UI_ScrollView*) {
    return 1;
}

engine::Size UI_IAPShopDialog::sizeOfCellInScrollView(UI_ScrollView*) {
    return engine::Size(kCellWidth, kCellHeight);
}

float UI_IAPShopDialog::spaceWithEdge(UI_ScrollView*) {
    return kMargin;
}

engine::Node* UI_IAPShopDialog::itemInScrollViewAtIndex(UI_ScrollView*, int index) {
    engine::Sprite* row = engine::Sprite::create("UI/iapshop/tiao1.png");
    // An index outside the table gives the bare row picture, with no texts, button or tag, and a
    // missing picture gives null. Past this test both the row and kRowTable[index] can be used.
    if (!row || index < 0 || index >= kRows) {
        return row;
    }
    const Row& data = kRowTable[index];
    const float middle = row->getContentSize().height / 2.0f;
    constexpr float kIconX = 60.0f;
    if (engine::Sprite* icon = engine::Sprite::create(data.icon)) {
        icon->setPosition(engine::Vec2(kIconX, middle));
        row->addChild(icon);
    }
    // The amount's centre comes to 60 + 64 + 25 = 149, so moving kIconX moves the icon and the
    // amount together, while the price keeps its own place at 336.
    rowLabel(row, std::to_string(data.amount), kIconX + 64.0f + 25.0f);
    rowLabel(row, data.price, 336.0f);
    engine::NineSliceSprite* get =
        engine::NineSliceSprite::create(LocalizedMgr::getLocalizedFile("UI/iapshop/get.png"));
    if (get) {
        get->setPreferredSize(engine::Size(118.0f, 61.0f));
    }
    if (ZTLockCtlButton* buy = ZTLockCtlButton::createLockItem(get)) {
        buy->setPreferredSize(engine::Size(118.0f, 61.0f));
        buy->addHandler(engine::ControlEvent::TouchUpInside,
                        [this](engine::Ref* sender, engine::ControlEvent event) {
                            selectStageItemMenuCallFunc(sender, event);
                        });
        // Leaves a gap of 20 between the button and the row's right edge: at a width of 118 the
        // button's centre is 59 + 20 = 79 from that edge.
        buy->setPosition(
            engine::Vec2(row->getContentSize().width - buy->getContentSize().width / 2.0f - 20.0f, middle));
        // The tag is all the tap handler has to tell the rows apart, as every row's button shares
        // one handler. Row 2 gets 13, which the handler turns back into kProducts[2].
        buy->setTag(index + kButtonTagBase);
        row->addChild(buy, 10);
    }
    rows_.pushBack(row);
    row->setTag(index + 1);
    return row;
}

// Starts the purchase of the tapped row. A sender that is not a lock button, or one that is not
// active, is ignored before any sound or state change.
void UI_IAPShopDialog::selectStageItemMenuCallFunc(engine::Ref* sender, engine::ControlEvent event) {
    auto* button = dynamic_cast<ZTLockCtlButton*>(sender);
    if (event != engine::ControlEvent::TouchUpInside || !button || !button->isActive) {
        return;
    }
    ZTUtilities::playEffect("sound/button.mp3");
    // Locks the button before the store is asked, so that the purchase is not started again by a
    // quick second tap.
    button->setDisableWithReset(true, kBuyLock);
    const int tag = button->getTag();
    // The selection counts from 1, which leaves 0 for no selection: tag 11 gives 1 and tag 15
    // gives 5. The product index below counts from 0 and so subtracts kButtonTagBase instead.
    selected_ = tag - 10;
    if (tag < kButtonTagBase || tag >= kButtonTagBase + kRows) {
        return;
    }
    // The listener goes in before the purchase starts, so a result that comes back at once still
    // finds it.
    IapMgr::listenUntilExit(this, kPurchaseListener, [this](OVPurchase purchase, const char* error) {
        productPurchaseCall(purchase, error);
    });
    QXIAP::startPurchase(storeproducts::kProducts[tag - kButtonTagBase].id);
}

// Ends the listening on success and on failure alike; the next tap registers again under the same
// name. A null error means success and clears the selection, while after an error the selection
// keeps the row that was tried.
void UI_IAPShopDialog::productPurchaseCall(OVPurchase, const char* error) {
    endSubscription(kPurchaseListener);
    if (!error) {
        selected_ = 0;
    }
}

void UI_IAPShopDialog::toCloseMenuItem(engine::Ref* sender, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside) {
        return;
    }
    // The free-coins dialog is opened from the callback handed to the shell, not directly in this
    // handler. ExitFinishCall ignores both arguments given here.
    shell_.close(this, sender, "sound/close_button.mp3", [this] { ExitFinishCall(5, "call"); });
}

void UI_IAPShopDialog::ExitFinishCall(int, const std::string&) {
    // The dialog is added to the running scene and not to this shop, so it does not depend on a
    // parent that is closing. position_ is the point given to create.
    ZTUtilities::addToRunningScene(UI_Creator::createFreeCoinsDialog(kFreeCoinsSource, -1, position_),
                                   kFreeCoinsZ);
}
