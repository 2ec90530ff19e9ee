#include "hall/UI_RateDialog.h"

#include <utility>

#include "app/GameConstants.h"
#include "app/GameDataService.h"
#include "bridge/QXAD.h"
#include "bridge/QXSpread.h"
#include "engine/base/Create.h"
#include "engine/base/Random.h"
#include "engine/widgets/ImageMenuItem.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/Sprite.h"
#include "remote/VoGameConfig.h"
#include "sdk/stats/OrvaneSta.h"
#include "toolkit/DialogShell.h"
#include "toolkit/LocalizedMgr.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"
#include "toolkit/ZTUtilities.h"

namespace {

// Finds the filled picture among a star's children. The star's own tag is a different thing: it
// holds the rating from 1 to 5.
constexpr int kFilledTag = 10;
constexpr const char* kEmptyStar = "UI/rates/xin1.png";
constexpr const char* kFilledStar = "UI/rates/xin.png";

// The text's size: smaller for the languages whose words run longer.
int textSize(const std::string& language) {
    // Codes are compared whole, so "pt" does not cover "pt-BR" and both are listed. A code found
    // in neither place, such as "en", gets 34.
    static const char* const kLonger[] = {"ko", "de", "fr", "pt", "ru", "ms", "vi", "pt-BR"};
    if (language == "id") {
        return 26;
    }
    for (const char* code : kLonger) {
        if (language == code) {
            return 30;
        }
    }
    return 34;
}

}  // namespace

UI_RateDialog* UI_RateDialog::create(UI_RateDelegate* delegate) {
    return engine::createObject<UI_RateDialog>(delegate);
}

bool UI_RateDialog::init(UI_RateDelegate* delegate) {
    if (!Layer::init()) {
        return false;
    }
    // Kept as a plain pointer without ownership: a delegate that is not null has to live until
    // closed has called it.
    delegate_ = delegate;
    setContentSize(kSizeDevice);
    ZTUtilities::playEffect("sound/popDialog.mp3");
    DialogShell::open(this);
    setTouchEnabled(true);

    frame_ = UIResMgr::createDialog(
        nullptr, this,
        [this](engine::Ref* sender, engine::ControlEvent event) { toCloseMenuItem(sender, event); },
        "rates_ENIOY");
    if (!frame_) {
        return true;
    }
    addChild(frame_, 2);
    const engine::Size frame = frame_->getContentSize();

    innerFrame_ = engine::NineSliceSprite::create(UI_RES_DIALOG_INNER_FRAME);
    if (innerFrame_) {
        innerFrame_->setPreferredSize(engine::Size(554.0f, 410.0f));
        innerFrame_->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
        innerFrame_->setPosition(engine::Vec2(frame.width / 2.0f, frame.height - 148.0f));
        frame_->addChild(innerFrame_, 2);
        const engine::Size inner = innerFrame_->getContentSize();
        rowCentre_ = engine::Vec2(inner.width / 2.0f, inner.height / 2.0f);

        engine::Menu* menu = engine::Menu::create();
        // With the menu at the origin, the star positions below can be given in the inner frame's
        // own coordinates.
        menu->setPosition(engine::Vec2());
        innerFrame_->addChild(menu);
        for (int i = 0; i < kStars; ++i) {
            engine::ImageMenuItem* star = engine::ImageMenuItem::create(
                kEmptyStar, kEmptyStar, [this](engine::Ref* sender) { toStarMenuItem(sender); });
            // A star that could not be made leaves its slot in stars_ empty, which is why the
            // later loops test each entry.
            if (!star) {
                continue;
            }
            // The third star stands on the centre and the others 92 apart: i = 0 gives -184, i = 2
            // gives 0 and i = 4 gives +184 from rowCentre_.x.
            star->setPosition(
                engine::Vec2(rowCentre_.x + starSpacing_ * static_cast<float>(i - 2), rowCentre_.y));
            // The tag is the rating this star stands for; toStarMenuItem and refreshStar read it
            // back.
            star->setTag(i + 1);
            if (engine::Sprite* filled = engine::Sprite::create(kFilledStar)) {
                const engine::Size size = star->getContentSize();
                // The filled picture lies centred over the empty one and is only shown or hidden,
                // so the menu item itself never changes its image.
                filled->setPosition(engine::Vec2(size.width / 2.0f, size.height / 2.0f));
                filled->setVisible(false);
                star->addChild(filled, 2, kFilledTag);
            }
            menu->addChild(star);
            stars_[static_cast<size_t>(i)] = star;
        }

        text_ = UIResMgr::creatLabel("rates_reteus", textSize(LocalizedMgr::getLanguageCode()),
                                     normalFont_color_B1, 460, 120);
        if (text_) {
            text_->setWrap(true);
            text_->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
            // Anchored at its top edge, the text hangs below the inner frame, starting 15 under
            // the frame's bottom edge.
            text_->setPosition(engine::Vec2(rowCentre_.x, -15.0f));
            innerFrame_->addChild(text_, 2);
        }
    }

    doneButton_ = UIResMgr::createButton(
        UI_SETTING_BUTTON_GREEN,
        [this](engine::Ref* sender, engine::ControlEvent event) { toDoneMenuItem(sender, event); });
    if (doneButton_) {
        doneButton_->setPosition(engine::Vec2(frame.width / 2.0f, 126.0f));
        // Hidden until a star is tapped, so the player cannot confirm while rating_ is still 0.
        doneButton_->setVisible(false);
        UIResMgr::addButtonCaption(doneButton_, "button_done", 1);
        frame_->addChild(doneButton_);
    }
    DialogShell::popIn(this);
    return true;
}

// A rating of 3 shows the filled pictures of stars 1 to 3 and hides those of 4 and 5; a rating of
// 0 hides them all.
void UI_RateDialog::refreshStar(int rating) {
    for (const engine::RefPtr<engine::MenuItem>& star : stars_) {
        if (!star) {
            continue;
        }
        if (engine::Node* filled = star->getChildByTag(kFilledTag)) {
            filled->setVisible(star->getTag() <= rating);
        }
    }
}

void UI_RateDialog::toStarMenuItem(engine::Ref* sender) {
    // The rating comes from the sender's tag, so a sender that is not a menu item is ignored and
    // the row stays open.
    auto* tapped = dynamic_cast<engine::MenuItem*>(sender);
    if (!tapped) {
        return;
    }
    ZTUtilities::playEffect("sound/button.mp3");
    rating_ = tapped->getTag();
    refreshStar(rating_);
    if (doneButton_) {
        doneButton_->setVisible(true);
    }
    // The rating is chosen once.
    for (const engine::RefPtr<engine::MenuItem>& star : stars_) {
        if (star) {
            star->setEnabled(false);
        }
    }
    // A draw from 0 to 100 inclusive, so that a chance of 100 % still misses once in 101 draws.
    const int draw = engine::Random::getInstance()->intInRange(0, 100);
    // One draw is held against both chances, so for five stars the larger one decides. With 60 for
    // five stars and 20 in general, a draw of 45 sends a five-star rating to the store but not a
    // four-star one. A chance of 0 is never met.
    goToStore_ = (rating_ == kStars && draw < VoGameConfig::GetRate5StarInStoreProb()) ||
                 draw < VoGameConfig::GetRateInStoreProb();
}

void UI_RateDialog::toDoneMenuItem(engine::Ref* sender, engine::ControlEvent event) {
    // The event is tested first because beginClose claims the closing: other touch events must not
    // use it up, and a second press finds it taken.
    if (event != engine::ControlEvent::TouchUpInside || !shell_.beginClose()) {
        return;
    }
    UIResMgr::disableButton(sender);
    ZTUtilities::playEffect("sound/button.mp3");
    GameDataService* data = GameDataService::getGameInstance();
    // Marked on confirming only; the close button leaves the flag as it was.
    if (!data->getRateUsTipDone()) {
        data->setRateUsTipDone(true);
    }
    nimbo::OrvaneSta::getInstance()->onUserReviews("", rating_, data->getPlayTimes());
    if (goToStore_) {
        // The delegate hears before the app leaves for the store, and no closing animation runs.
        // removeFromParent comes last because it may free this dialog, so no member may be used
        // after it.
        closed();
        // The return from the store is not a pause of the player's.
        QXAD::setIsPausedByApp(true);
        QXSpread::gotoRateApp();
        removeFromParent();
        return;
    }
    DialogShell::runClose(this, nullptr, nullptr, [this] { closed(); });
}

void UI_RateDialog::toCloseMenuItem(engine::Ref* sender, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside) {
        return;
    }
    shell_.close(this, sender, "sound/close_button.mp3", [this] { closed(); });
}

void UI_RateDialog::closed() {
    // The pointer is cleared before the call, so a second closed, even one made from inside the
    // callback, finds null and does nothing.
    if (UI_RateDelegate* delegate = std::exchange(delegate_, nullptr)) {
        delegate->UI_RateCloseCall();
    }
}

bool UI_RateDialog::onTouchBegan(engine::Touch*, engine::Event*) {
    return true;
}

void UI_RateDialog::onTouchMoved(engine::Touch*, engine::Event*) {}

void UI_RateDialog::onTouchEnded(engine::Touch*, engine::Event*) {}

void UI_RateDialog::onTouchCancelled(engine::Touch*, engine::Event*) {}
