// The video warning bar over every scene: it comes the frame after it is asked for, slides in and out
// in 0.4 s each way, and shows nothing without a notification root to carry it.

#include "toolkit/ZTAutoWarnVideo.h"

#include <gtest/gtest.h>

#include <limits>

#include "bridge/QXIAP.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Director.h"
#include "services/GameSharedService.h"
#include "tests/support/GameFixture.h"

namespace {

using testsupport::GameFixture;

class WarningBar : public GameFixture {
protected:
    void TearDown() override {
        GameSharedService::getGameInstance()->setNotificationRootNode(nullptr);
        GameFixture::TearDown();
    }
    // A root above the scene's own nodes, in the scene so that it runs.
    engine::Node* giveRoot() {
        engine::Node* root = engine::Node::create();
        scene()->addChild(root, 1000);
        GameSharedService::getGameInstance()->setNotificationRootNode(root);
        return root;
    }
    static ZTAutoWarnVideo* bar() {
        if (ZTAutoWarnVideo::m_pInstance == nullptr) {
            ZTAutoWarnVideo::m_pInstance = new ZTAutoWarnVideo();
        }
        return ZTAutoWarnVideo::m_pInstance;
    }
    // The bar's picture under the root, or null.
    static engine::Node* barSprite(engine::Node* root) {
        if (root->getChildren().size() != 1 || root->getChildren()[0]->getChildren().size() != 1) {
            return nullptr;
        }
        return root->getChildren()[0]->getChildren()[0];
    }
};

TEST_F(WarningBar, ComesTheNextFrameAtZ1AndSlidesInThenOutOverFourTenthsEach) {
    engine::Node* root = giveRoot();
    const float window = engine::Director::getInstance()->getWinSize().width;
    bar()->showWarnVideo();
    EXPECT_TRUE(root->getChildren().empty()) << "not inside the call";
    step();
    ASSERT_EQ(root->getChildren().size(), 1u);
    EXPECT_EQ(root->getChildren()[0]->getLocalZOrder(), 1);
    engine::Node* sprite = barSprite(root);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->getGlobalZOrder(), std::numeric_limits<float>::max());
    const float width = sprite->getContentSize().width;
    EXPECT_FLOAT_EQ(sprite->getPositionX(), window + width) << "just off the right edge";
    // A second request while it is shown changes nothing.
    bar()->showWarnVideo();
    step(0.2);
    EXPECT_GT(sprite->getPositionX(), window);
    step(0.25);
    EXPECT_FLOAT_EQ(sprite->getPositionX(), window) << "its right edge rests on the screen's";
    EXPECT_EQ(root->getChildren().size(), 1u);

    // A purchase takes it down: it slides back out, then goes.
    QXIAP::getInstance()->purchaseSucceeded("kolibo.coin1");
    step(0.2);
    EXPECT_EQ(root->getChildren().size(), 1u);
    EXPECT_LT(sprite->getPositionX(), window + width);
    step(0.25);
    EXPECT_TRUE(root->getChildren().empty());
    EXPECT_FALSE(bar()->isShown());
}

TEST_F(WarningBar, WithoutANotificationRootNothingIsAddedAnywhere) {
    const size_t before = scene()->getChildren().size();
    bar()->showWarnVideo();
    step(0.5);
    EXPECT_FALSE(bar()->isShown());
    EXPECT_EQ(scene()->getChildren().size(), before);
    // Taking down a bar that is not there does nothing either.
    bar()->removeWarn();
    step(0.5);
    EXPECT_EQ(scene()->getChildren().size(), before);
}

TEST_F(WarningBar, OnceClosedByThePlayerItNeverShows) {
    engine::Node* root = giveRoot();
    bar()->setManuallyCloseWarn(true);
    bar()->showWarnVideo();
    step(0.5);
    EXPECT_TRUE(root->getChildren().empty());
    EXPECT_TRUE(bar()->getManuallyCloseWarn());
}

}  // namespace
