/*
 * Builds the new-best celebration and pays its coin gift on closing. init lays out the labels,
 * trophy, fireworks and coin, then starts the timer that opens the layer to taps. A tap that ends
 * after that passes the shell's close guard into WillClose, which pays, starts the coin flight and
 * runs the close; the delegate is told from the close's callback.
 */
#include "postgame/UI_BestLayer.h"

#include <string>

#include "app/GameConstants.h"
#include "app/GameDataService.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Create.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ParticleSystem.h"
#include "engine/widgets/SkeletonNode.h"
#include "gameflow/GameInterface.h"
#include "toolkit/DialogShell.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"
#include "toolkit/UI_Creator.h"
#include "toolkit/ZTUtilities.h"

namespace {

constexpr engine::Color4B kOrange(238, 141, 27, 255);

// A white text outlined in black, with the same text outlined in orange over it.
engine::Label* doubleOutlined(const std::string& text, int size) {
    // The black outline is 4 wide and the orange one 3, so a thin black rim stays visible around
    // the orange. The inner label is a child, centred in the outer one's own coordinates, so
    // moving the outer label moves both.
    engine::Label* label = UIResMgr::creatFontLabel(text, size, 0, white_color, engine::Color4B(0, 0, 0, 255),
                                                    4, shadow_color, engine::Size(0, -1));
    engine::Label* inner =
        UIResMgr::creatFontLabel(text, size, 0, white_color, kOrange, 3, shadow_color, engine::Size(0, -1));
    const engine::Size box = label->getContentSize();
    inner->setPosition(box.width / 2.0f, box.height / 2.0f);
    label->addChild(inner);
    return label;
}

void addFireworks(engine::Node* parent, const engine::Vec2& at, float scaleX) {
    engine::ParticleSystem* fireworks = engine::ParticleSystem::create("particles/lihua.plist");
    if (!fireworks) {
        return;
    }
    fireworks->setAutoRemoveOnFinish(true);
    fireworks->setBlendFunc(engine::BlendFunc{1, 771});
    // A scale of -1 mirrors the effect, so one particle file serves both the left and the right
    // edge.
    fireworks->setScaleX(scaleX);
    fireworks->setPosition(at);
    parent->addChild(fireworks);
}

}  // namespace

UI_BestLayer* UI_BestLayer::create(int score) {
    return engine::createObject<UI_BestLayer>(score);
}

bool UI_BestLayer::init(int score) {
    if (!VoDialog::init()) {
        return false;
    }
    const engine::Size window = kSizeDevice;
    setContentSize(window);
    ZTUtilities::AddSemiBlackBg(this, true, 220);

    engine::Node* titleNode = engine::Node::create();
    titleNode->setPosition(window.width / 2.0f, window.height / 2.0f + 320.0f);
    addChild(titleNode, 1);
    engine::Label* title = doubleOutlined("game_best", 48);
    title->setPosition(0.0f, 40.0f);
    titleNode->addChild(title);
    engine::Label* points = doubleOutlined(ZTUtilities::getScoreString(score, false), 80);
    points->setPosition(0.0f, -40.0f);
    titleNode->addChild(points);

    trophy_ = engine::SkeletonNode::create("spines/jiangbei2.json", "spines/jiangbei2.atlas", 1.0f);
    if (trophy_) {
        // The first animation plays once and the second is queued behind it to loop until
        // WillClose replaces it with the third.
        trophy_->playAnimation(0, "jiangbei1", false);
        trophy_->queueAnimation(0, "jiangbei2", true, 0.0f);
        trophy_->setPosition(window.width / 2.0f, window.height / 2.0f - 150.0f);
        addChild(trophy_);
    }
    addFireworks(this, engine::Vec2(20.0f, window.height / 2.0f - 500.0f), 1.0f);
    addFireworks(this, engine::Vec2(window.width - 20.0f, window.height / 2.0f - 500.0f), -1.0f);

    engine::Node* coinNode = engine::Node::create();
    coinNode->setPosition(window.width / 2.0f, window.height / 2.0f - 250.0f);
    addChild(coinNode, 1);
    if (engine::SkeletonNode* coin = UIResMgr::createCoinSpine(0.5f, false)) {
        coin->playAnimation(0, "shanguang", true);
        coin->setScale(1.6f);
        coin->setPosition(-40.0f, 0.0f);
        coinNode->addChild(coin);
        coinIcon_ = coin;
    }
    engine::Label* gift = doubleOutlined(std::to_string(kCoinGift), 64);
    gift->setPosition(40.0f, 0.0f);
    coinNode->addChild(gift);

    ZTUtilities::DoAppearAnim(titleNode, 0.0f, 0.3f, 0.0f);
    ZTUtilities::DoAppearAnim(coinNode, 0.5f, 0.3f, 0.0f);
    setTouchEnabled(true);
    setSwallowsTouches(true);
    runAction(engine::Sequence::create(
        {engine::Delay::create(1.0f), engine::Call::create([this] { canClose_ = true; })}));
    return true;
}

bool UI_BestLayer::onTouchBegan(engine::Touch*, engine::Event*) {
    // Claiming the touch is what makes onTouchEnded arrive, and with swallowing on it keeps taps
    // from the scene below even while closing is still blocked.
    return true;
}

void UI_BestLayer::onTouchEnded(engine::Touch*, engine::Event*) {
    // canClose_ is tested first, so a tap in the first second does not use up beginClose, which
    // succeeds only once.
    if (canClose_ && shell_.beginClose()) {
        WillClose();
    }
}

// There is no guard in here: each call adds the 20 coins again, so a caller must have won
// beginClose first.
void UI_BestLayer::WillClose() {
    if (trophy_) {
        trophy_->playAnimation(0, "jiangbei3", false);
    }
    GameDataService* player = GameDataService::getGameInstance();
    player->setCurrentCoins(player->getCurrentCoins() + kCoinGift, false, 99, 99);
    // The coins start from the coin icon's world position, or from the layer's own position when
    // the icon could not be created.
    const engine::Vec2 from = coinIcon_ ? coinIcon_->convertToWorldSpace(engine::Vec2()) : getPosition();
    ZTUtilities::flyGemsToTop(kCoinGift, from, GameInterface::GetInstance()->GetTopGemIconPos(),
                              "UI/start/jinbi.png", 0.0f, 0.0f, 1.0f, true, 15, 50.0f, 30.0f);
    DialogShell::runClose(this, nullptr, nullptr, [this] {
        if (delegate_) {
            delegate_->onUIBestLayerClosed();
        }
    });
}
