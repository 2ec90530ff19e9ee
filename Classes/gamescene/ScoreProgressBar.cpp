/*
 * Shows how far a round has come, in one of two forms fixed at init(): a flower game has a visible
 * bar with a bee and a count, other games show just the round title. updateRound() refreshes the
 * title and multiplier and then calls updateProgress(), which reads the counts from GameModel and
 * animates the bar. Both rely on the nodes made in init() and on flower_, which is not read again
 * later.
 */
#include "gamescene/ScoreProgressBar.h"

#include <fmt/format.h>

#include "app/GameConstants.h"
#include "board/GameModel.h"
#include "engine/actions/MoveTo.h"
#include "engine/base/Create.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ParticleSystem.h"
#include "engine/widgets/ProgressTimer.h"
#include "engine/widgets/ProgressTo.h"
#include "engine/widgets/SkeletonNode.h"
#include "engine/widgets/Sprite.h"
#include "toolkit/LocalizedMgr.h"
#include "toolkit/OVImageLabelSpriteFormated.h"
#include "toolkit/UIResMgr.h"
#include "toolkit/ZTUtilities.h"

namespace {

constexpr engine::Color4B kTitleColour(71, 48, 28, 255);
// The flower's tag once it has opened.
constexpr int kFlowerOpenTag = 1000;
// The tag the icon starts with; updateProgress() changes it to remember that the flower has
// opened.
constexpr int kFlowerTag = 999;

engine::Sprite* picture(const std::string& name) {
    engine::Sprite* sprite = engine::Sprite::create(kImagePrefix + name);
    return sprite ? sprite : engine::Sprite::create();
}

std::string roundTitle(int round) {
    return fmt::format("{0} {1}", LocalizedMgr::getLocalizedString("round_title"), round);
}

std::string flowerCount(int collected, int target) {
    return fmt::format("{0}/{1}", collected, target);
}

}  // namespace

ScoreProgressBar* ScoreProgressBar::create() {
    return engine::createObject<ScoreProgressBar>();
}

bool ScoreProgressBar::init() {
    if (!engine::Node::init()) {
        return false;
    }
    GameModel* game = GameModel::getInstance();
    flower_ = game->isCollectFlower();

    engine::Sprite* background = picture(flower_ ? "jindutiao_di_1.png" : "jindutiao_di.png");
    addChild(background);
    const engine::Size back = background->getContentSize();
    setContentSize(engine::Size(back.width, back.height * 2.0f));

    fill_ = engine::ProgressTimer::create(picture(flower_ ? "jindutiao_1.png" : "jindutiao.png"));
    fill_->setType(engine::ProgressTimer::Type::Bar);
    // Midpoint x of 0 with a change rate of (1, 0) makes the bar grow from its left edge and only
    // in width.
    fill_->setMidpoint(engine::Vec2(0.0f, 1.0f));
    fill_->setBarChangeRate(engine::Vec2(1.0f, 0.0f));
    fill_->setPercentage(0.0f);
    fill_->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    // The anchor is at the left, so half the spare width centres the fill: a 580 wide fill in a
    // 600 wide background starts at 10.
    fill_->setPosition((back.width - fill_->getContentSize().width) * 0.5f, back.height * 0.5f);
    background->addChild(fill_);

    const std::string title =
        flower_ ? flowerCount(0, game->getChallengeTarget()) : roundTitle(game->getStageLevel());
    title_ = UIResMgr::creatLabel(title, 34, kTitleColour, 0, 0);
    title_->setOutline(engine::Color4B(0, 0, 0, 255), 0);
    // Added to this node and not to the background, so the title stays visible in games where the
    // background is hidden.
    addChild(title_, 1);

    multiplierIcon_ = picture("fanbei.png");
    const engine::Size icon = multiplierIcon_->getContentSize();
    multiplierIcon_->setPosition(back.width + icon.width * 0.5f + 5.0f + (flower_ ? 20.0f : 0.0f),
                                 back.height * 0.5f - 2.0f);
    multiplierIcon_->setVisible(!flower_);
    background->addChild(multiplierIcon_, 1);
    multiplier_ = ZTUtilities::font_scoreFactors_number(kOVImageLabelFiles, kOVImageLabelCenter, 0, 0);
    if (multiplier_) {
        multiplier_->setText("x1");
        multiplier_->setPosition(icon.width * 0.5f, icon.height * 0.5f + 3.0f);
        multiplierIcon_->addChild(multiplier_);
    }

    particle_ = engine::ParticleSystem::create("particles/loading.plist");
    if (particle_) {
        // A negative duration means the particles go on without end; they stay hidden until
        // showPs(true).
        particle_->setDuration(-1.0f);
        particle_->setPositionY(0.0f);
        particle_->setVisible(false);
        addChild(particle_, 1);
    }

    if (flower_) {
        bee_ = picture("mifeng.png");
        bee_->setPosition(-10.0f, back.height * 0.5f + 5.0f);
        background->addChild(bee_, 3);
        collectIcon_ = game->getChallengeIconAni(0);
        if (collectIcon_) {
            collectIcon_->setTag(kFlowerTag);
            collectIcon_->setPosition(back.width - 10.0f, -5.0f);
            collectIcon_->setScale(0.65f);
            background->addChild(collectIcon_, 2);
        }
    } else {
        multiplierIcon_->setVisible(false);
        // Hides the fill and the multiplier with it, since they are children of the background.
        // updateProgress() still keeps percent_ and the fill up to date.
        background->setVisible(false);
        if (particle_) {
            particle_->setVisible(false);
        }
    }
    return true;
}

void ScoreProgressBar::updateRound() {
    GameModel* game = GameModel::getInstance();
    if (!flower_) {
        // The configuration is fetched, given the current language's font file and set again, so
        // size and other settings are kept. The flower count has no translated words and is left
        // alone.
        engine::FontConfig font = title_->getFontConfig();
        font.fontFilePath = LocalizedMgr::getFont();
        title_->setFontConfig(font);
        title_->setText(roundTitle(game->getStageLevel()));
    }
    if (multiplier_) {
        // The multiplier is the round number itself: round 3 shows "x3".
        multiplier_->setText(fmt::format("x{}", game->getStageLevel()).c_str());
    }
    updateProgress();
}

void ScoreProgressBar::updateProgress() {
    GameModel* game = GameModel::getInstance();
    const int value = flower_ ? game->getCollectedChallenge() : game->getMergeCount();
    const int total = flower_ ? game->getChallengeTarget() : game->getCreateCubeCount();
    // With no target yet the bar stays at 0 and nothing is divided by zero. 30 of 120 gives 25;
    // the value is not capped at 100.
    percent_ = total < 1 ? 0.0f : static_cast<float>(value) * 100.0f / static_cast<float>(total);
    // The previous run is stopped first, so quick updates in a row continue from where the bar is
    // and do not compete.
    fill_->stopAllActions();
    fill_->runAction(engine::ProgressTo::create(0.3f, percent_));
    if (!flower_) {
        return;
    }
    title_->setText(flowerCount(value, total));
    bee_->stopAllActions();
    // The bee keeps pace with the end of the fill by using the same 0.3 s. At 25 percent of a 400
    // wide fill it goes to 90, and at 0 to -10, its place from init().
    bee_->runAction(engine::MoveTo::create(
        0.3f, engine::Vec2(percent_ * 0.01f * fill_->getContentSize().width - 10.0f, bee_->getPositionY())));
    // Null both when there is no icon and when the icon is not a skeleton, so the test below
    // covers the two cases.
    auto* icon = dynamic_cast<engine::SkeletonNode*>(collectIcon_);
    // From half way the flower opens once: the changed tag keeps later updates from playing the
    // animation again, and nothing here closes it if the percentage falls.
    if (percent_ >= 50.0f && icon && icon->getTag() != kFlowerOpenTag) {
        icon->setTag(kFlowerOpenTag);
        icon->playAnimation(0, "hua2_1", false);
    }
}

void ScoreProgressBar::showPs(bool show) {
    if (particle_) {
        particle_->setVisible(show);
    }
}

std::string ScoreProgressBar::getMultiplierText() const {
    // Empty when the multiplier label could not be made, which init() allows for.
    return multiplier_ ? multiplier_->getText() : std::string();
}
