/*
 * Shows a challenge result in the middle of the screen, picking the picture or text by mode, and
 * reports back when it has gone. init builds everything under content_, a node at the screen's
 * centre, and starts the entry animations. StartExit runs the close animation, whose end calls
 * ExitFinishCall, and that hands the mode to the delegate.
 */
#include "daily/UI_ChallengeWinFinishTipInfo.h"

#include <string>

#include "app/ChallengeRules.h"
#include "app/GameConstants.h"
#include "app/TextFormat.h"
#include "daily/ChallengeEffects.h"
#include "daily/UI_ChallengeWinFinishTipInfoDelegate.h"
#include "engine/base/Create.h"
#include "engine/scene/ColorLayer.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "sdk/stats/Sta.h"
#include "toolkit/LocalizedMgr.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"
#include "toolkit/ZTUtilities.h"

namespace {

constexpr engine::Color4B kTextColour(255, 246, 0, 255);

// Compares with the current date in local time, so the answer changes at local midnight.
bool isToday(int year, int month, int day) {
    const nimbo::Sta::Date today = nimbo::Sta::localDate(static_cast<long>(nimbo::Sta::getTimeSinceEpoch()));
    return today.year == year && today.month == month && today.day == day;
}

}  // namespace

UI_ChallengeWinFinishTipInfo* UI_ChallengeWinFinishTipInfo::create(
    int mode, UI_ChallengeWinFinishTipInfoDelegate* delegate, int tier, int year, int month, int day) {
    // init takes the tier before the delegate, the reverse of create, so the arguments change
    // places here.
    return engine::createObject<UI_ChallengeWinFinishTipInfo>(mode, tier, delegate, year, month, day);
}

bool UI_ChallengeWinFinishTipInfo::init(int mode, int tier, UI_ChallengeWinFinishTipInfoDelegate* delegate,
                                        int year, int month, int day) {
    if (!Layer::init()) {
        return false;
    }
    mode_ = mode;
    tier_ = tier;
    delegate_ = delegate;
    year_ = year;
    month_ = month;
    day_ = day;
    const engine::Size visible = kSizeDevice;
    setContentSize(visible);
    // The dimming layer is made here and kept in dim_ because modes 2 and 3 hide it again; the
    // shell is then opened with kNoBackground so that it adds none of its own.
    dim_ = ZTUtilities::AddSemiBlackBg(this, false, DialogShell::kOpacity);
    DialogShell::Backdrop backdrop;
    backdrop.opacity = DialogShell::kNoBackground;
    DialogShell::open(this, backdrop);

    // Children added without a position sit at this node's origin, which is the centre of the
    // screen.
    content_ = engine::Node::create();
    content_->setPosition(visible.width / 2.0f, visible.height / 2.0f);
    addChild(content_);
    if (engine::Sprite* glow = engine::Sprite::create("UI/common/daguang.png")) {
        content_->addChild(glow);
        challengeeffects::turnAndFadeIn(glow);
    }

    if (mode_ == 1) {
        engine::Label* won = UIResMgr::creatFontLabel(
            "finish_ChallengeWin", 60, static_cast<int>(visible.width * 0.8f), kTextColour,
            engine::Color4B(0, 0, 0, 150), 3, shadow_color, engine::Size(0, -1));
        if (won) {
            won->setOverflow(engine::Label::Overflow::Shrink);
            content_->addChild(won);
            challengeeffects::growTo(won, 1.0f);
        }
    } else if (mode_ == 2) {
        if (dim_) {
            dim_->setVisible(false);
        }
        const char* picture =
            isToday(year_, month_, day_) ? "UI/challenge/hglogo1.png" : "UI/challenge/hglogo2.png";
        if (engine::Sprite* crown = engine::Sprite::create(picture)) {
            content_->addChild(crown, 1);
            challengeeffects::growTo(crown, 1.0f);
        }
    } else if (mode_ == 3) {
        if (dim_) {
            dim_->setVisible(false);
        }
        // A tier without a picture shows neither the trophy nor its caption.
        if (engine::Sprite* trophy =
                engine::Sprite::create("UI/challenge/djiangbei" + std::to_string(4 - tier_) + ".png")) {
            // The picture number runs against the tier: tier 1 loads djiangbei3 and tier 3 loads
            // djiangbei1.
            content_->addChild(trophy, 1);
            const std::string caption =
                textformat::format(LocalizedMgr::getLocalizedString("finish_daily_get_trophy"),
                                   LocalizedMgr::getLocalizedString(challengerules::tierNameKey(tier_)));
            // The width is divided by 1.5 because the label is a child of the trophy, which growTo
            // is given 1.5 for below. On a 720 wide screen the limit is 576 / 1.5 = 384 units,
            // which covers 576 again at that scale.
            engine::Label* label = UIResMgr::creatStringLabel(
                caption, 40, static_cast<int>(visible.width * 0.8f / 1.5f), kTextColour,
                engine::Color4B(0, 0, 0, 255), 3, shadow_color, engine::Size(0, -1));
            if (label) {
                label->setOverflow(engine::Label::Overflow::Shrink);
                const engine::Size size = trophy->getContentSize();
                // At 1.7 times the trophy's height the caption stands above the picture, not on
                // it.
                label->setPosition(size.width / 2.0f, size.height * 1.7f);
                trophy->addChild(label);
            }
            challengeeffects::growTo(trophy, 1.5f);
        }
    }
    DialogShell::popIn(this);
    return true;
}

void UI_ChallengeWinFinishTipInfo::StartExit(engine::Ref*) {
    // A repeated call while the tip is closing stops here, so the animation and its callback are
    // not started twice.
    if (!shell_.beginClose()) {
        return;
    }
    DialogShell::runClose(this, nullptr, nullptr, [this] { ExitFinishCall(5, "call"); });
}

void UI_ChallengeWinFinishTipInfo::ExitFinishCall(int, const std::string&) {
    // The member is cleared before the call, so if the delegate's handler leads back here, it
    // finds null and is not told again.
    UI_ChallengeWinFinishTipInfoDelegate* delegate = delegate_;
    delegate_ = nullptr;
    if (delegate) {
        delegate->challengeWinFinishTipDone(mode_);
    }
}
