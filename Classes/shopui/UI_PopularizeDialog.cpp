/*
 * Advertises another app on a panel and reports to the attribution service. init stores the time
 * and sends the impression report before it builds anything, then hangs the title, the picture and
 * the cross on the panel. Both buttons are made by the same helper, and each handler has to win
 * shell_.beginClose() before it acts, so a single tap decides how the dialog ends. Both endings
 * meet in removeSp, which runs the close animation.
 */
#include "shopui/UI_PopularizeDialog.h"

#include "BuildSettings.h"
#include "app/GameConstants.h"
#include "app/GameDataService.h"
#include "bridge/QXAdjust.h"
#include "bridge/QXPlugin.h"
#include "bridge/QXSpread.h"
#include "engine/base/Create.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/Sprite.h"
#include "sdk/stats/Sta.h"
#include "shop/OcbMgr.h"
#include "toolkit/LocalizedMgr.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"
#include "toolkit/ZTUtilities.h"

namespace {

// An impression and a click differ only in the template passed in; the token, the package, the ad
// group and the creative are the same for both.
void report(const std::string& urlTemplate) {
    QXAdjust::trackUrl(urlTemplate, buildsettings::promotedAppTrackerToken, QXSpread::getAppPackage(),
                       UI_PopularizeDialog::kAdGroup, UI_PopularizeDialog::kCreative);
}

// Hands a missing picture on as null, so a caller tests the finished button once and not the
// picture as well.
engine::ControlButton* button(engine::NineSliceSprite* background, const engine::ControlHandler& handler) {
    if (!background) {
        return nullptr;
    }
    engine::ControlButton* made = engine::ControlButton::create(background);
    made->addHandler(engine::ControlEvent::TouchUpInside, handler);
    return made;
}

}  // namespace

UI_PopularizeDialog* UI_PopularizeDialog::create() {
    return engine::createObject<UI_PopularizeDialog>();
}

bool UI_PopularizeDialog::init() {
    if (!Layer::init()) {
        return false;
    }
    ZTUtilities::playEffect("sound/popDialog.mp3");
    // The time and the impression are recorded before the panel picture is loaded, so both stand
    // even when panel_ comes back null.
    GameDataService::getGameInstance()->setLastPopularizeTime(nimbo::Sta::getTimeSinceEpoch());
    report(OcbMgr::impressionTemplate());
    setContentSize(kSizeDevice);
    DialogShell::open(this);

    panel_ = engine::NineSliceSprite::create("UI/iapnewshop/diban.png", engine::Rect(0, 0, 681, 1002),
                                             engine::Rect(60, 200, 500, 400));
    if (panel_) {
        panel_->setPreferredSize(engine::Size(620.0f, 820.0f));
        panel_->setPosition(engine::Vec2(kSizeDevice.width * 0.5f, kSizeDevice.height * 0.55f));
        addChild(panel_, 1);
        const engine::Size size = panel_->getContentSize();
        // With a content size of 620 by 820 this is (310, 770); the cross further down lands at
        // (565, 770), level with the title.
        const engine::Vec2 titleAt(size.width * 0.5f, size.height - 50.0f);
        if (ZTUtilities::checkUsePic()) {
            if (engine::Sprite* title =
                    engine::Sprite::create(LocalizedMgr::getLocalizedFile("UI/start/install.png"))) {
                title->setPosition(titleAt);
                panel_->addChild(title, 2);
            }
        } else if (engine::Label* title = UIResMgr::creatLabel(
                       "start_install", 50, green_color, static_cast<int>(size.width * title_scale), 0)) {
            title->setPosition(titleAt);
            panel_->addChild(title, 2);
        }
        if (engine::ControlButton* picture =
                button(engine::NineSliceSprite::create("popularize/popularize.png"),
                       [this](engine::Ref* sender, engine::ControlEvent event) {
                           toRunPopularize(sender, event);
                       })) {
            picture->setPosition(engine::Vec2(size.width * 0.5f, 390.0f));
            panel_->addChild(picture, 2);
        }
        engine::NineSliceSprite* cross = engine::NineSliceSprite::create(UI_RES_CLOSE);
        if (cross) {
            cross->setPreferredSize(cross->getContentSize());
        }
        close_ = button(cross, [this](engine::Ref* sender, engine::ControlEvent event) {
            toCloseMenuItem(sender, event);
        });
        if (close_) {
            close_->setPosition(engine::Vec2(size.width - 55.0f, size.height - 50.0f));
            panel_->addChild(close_, 0);
        }
    }
    DialogShell::popIn(this);
    return true;
}

void UI_PopularizeDialog::toRunPopularize(engine::Ref* sender, engine::ControlEvent event) {
    // beginClose is asked last, so an event of another kind cannot use up the one close the dialog
    // has.
    if (event != engine::ControlEvent::TouchUpInside || !shell_.beginClose()) {
        return;
    }
    UIResMgr::disableButton(sender);
    ZTUtilities::playEffect("sound/close_button.mp3");
    report(OcbMgr::clickTemplate());
    QXPlugin::gotoAppStore(kPromotedPackage);
    removeSp(this);
}

void UI_PopularizeDialog::toCloseMenuItem(engine::Ref* sender, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside || !shell_.beginClose()) {
        return;
    }
    UIResMgr::disableButton(sender);
    ZTUtilities::playEffect("sound/close_button.mp3");
    removeSp(this);
}

void UI_PopularizeDialog::removeSp(engine::Node*) {
    // The static runClose is used because the handlers have already passed shell_.beginClose(). A
    // new caller has to pass it first too, as nothing here stops a second animation.
    DialogShell::runClose(this, nullptr, nullptr, [this] { ExitFinishCall(5, "call"); });
}
