// The coin shop with the store's no-ads ownership answered by the Java side: the four layouts, each
// with every pack, panel and buy button inside its frame and none over another; the store asked for
// the product tapped; ads removed while the offer runs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CoinShopRules.h"
#include "app/GameDataService.h"
#include "engine/math/Rect.h"
#include "engine/textview/ScreenText.h"
#include "shop/IapMgr.h"
#include "shop/OVPurchase.h"
#include "shopui/UI_IAPNewShopDialog.h"
#include "tests/support/GameFixture.h"
#include "tests/support/jvm/JavaHarness.h"
#include "toolkit/ZTLockCtlButton.h"

namespace {

using jvm::JavaArgs;
using testsupport::GameFixture;
using testsupport::must;

// Checks the coin shop when a simulated Java side says whether ads were removed. The fixture sets
// the offer's end time and the Java answer first and then shows the dialog, because the two
// together choose one of four layouts. The tests find panels by their pictures and compare places,
// buttons and recorded Java calls. A purchase is completed by calling the shop manager's success
// callback directly, after which the dialog lays itself out again.
class CoinShopStore : public GameFixture {
protected:
    UI_IAPNewShopDialog* open(bool offer, bool adsRemoved) {
        // An end time of zero means no offer; otherwise it ends an hour after the fixture's clock
        // time.
        data()->setSpecialBuyTipEndTime(offer ? kValentine + 3600.0 : 0.0);
        jvm::answer("UnityIap", "isIAPNoAD", adsRemoved ? "true" : "false");
        UI_IAPNewShopDialog* shop = must(show<UI_IAPNewShopDialog>(engine::Vec2()));
        step(0.4);
        return shop;
    }
    // The inner box is in its parent's coordinates, so the parent spans from 0 to its size.
    // Touching an edge still counts as inside.
    static bool inside(const engine::Rect& inner, const engine::Size& outer) {
        return inner.getMinX() >= 0.0f && inner.getMinY() >= 0.0f && inner.getMaxX() <= outer.width &&
               inner.getMaxY() <= outer.height;
    }
};

TEST_F(CoinShopStore, EveryLayoutHoldsItsPacksPanelsAndButtonsInsideItsFrame) {
    // Without the no-ads panel everything moves down by 105: the bundle from 800 to 695 and the
    // first row of packs from 562 to 457. The offer only adds or drops the bundle and leaves the
    // packs where they are.
    const struct {
        bool offer, adsRemoved;
        int layout;
        const char* background;
        float bundleY, firstRowY, noAdsY;  // 0: none
    } cases[] = {
        {true, false, 1, "UI/iapnewshop/diban_1.png", 800, 562, 105},
        {false, false, 2, "UI/iapnewshop/diban_2.png", 0, 562, 105},
        {true, true, 3, "UI/iapnewshop/diban_3.png", 695, 457, 0},
        {false, true, 4, "UI/iapnewshop/diban_4.png", 0, 457, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        UI_IAPNewShopDialog* shop = open(c.offer, c.adsRemoved);
        EXPECT_EQ(shop->getLayoutNumber(), c.layout);
        engine::Node* frame = must(engine::ScreenText::findByPicture(c.background));
        std::vector<engine::Rect> placed;
        int packs = 0;
        for (engine::Node* child : frame->getChildren()) {
            const std::string picture = engine::ScreenText::textureOf(child);
            const bool pack = picture == "UI/iapnewshop/cao2.png";
            // Only visible children with one of three pictures are measured: cao2 is a pack, cao1
            // the bundle and cao3 the ad removal. Titles and other decoration may overlap them
            // freely.
            if (!child->isVisible() ||
                (!pack && picture != "UI/iapnewshop/cao1.png" && picture != "UI/iapnewshop/cao3.png")) {
                continue;
            }
            packs += pack ? 1 : 0;
            const engine::Rect box = child->getBoundingBox();
            EXPECT_TRUE(inside(box, frame->getContentSize())) << picture << " at " << box.getMidY();
            // Each box is compared with those placed before it, so every pair is checked once.
            for (const engine::Rect& other : placed) {
                EXPECT_FALSE(box.intersectsRect(other)) << picture << " at " << box.getMidY();
            }
            placed.push_back(box);
            if (pack) {
                // Packs stand in two rows 270 apart, for example at 562 and 292, or at 457 and 187
                // when ads are removed.
                EXPECT_TRUE(box.getMidY() == c.firstRowY || box.getMidY() == c.firstRowY - 270.0f);
            } else {
                EXPECT_EQ(box.getMidY(), picture == "UI/iapnewshop/cao1.png" ? c.bundleY : c.noAdsY);
            }
            int buttons = 0;
            for (engine::Node* item : child->getChildren()) {
                if (dynamic_cast<ZTLockCtlButton*>(item)) {
                    ++buttons;
                    EXPECT_TRUE(inside(item->getBoundingBox(), child->getContentSize())) << picture;
                }
            }
            EXPECT_EQ(buttons, 1) << picture;
        }
        EXPECT_EQ(packs, coinshop::kPacks);
        // Layout 1 expects the packs plus two panels, layouts 2 and 3 the packs plus one, and
        // layout 4 the packs alone.
        EXPECT_EQ(placed.size(), coinshop::kPacks + (c.bundleY > 0 ? 1u : 0u) + (c.noAdsY > 0 ? 1u : 0u));
        // Removed before the next case, so that searches by picture cannot find this shop's nodes.
        shop->removeFromParent();
    }
}

TEST_F(CoinShopStore, TheStoreIsAskedForTheProductTapped) {
    open(true, false);
    // Empties the record of calls made while opening, so that what is read later comes from the
    // taps.
    jvm::take();
    ASSERT_TRUE(tap("$4.99"));
    ASSERT_TRUE(tap("$1.99"));
    std::vector<std::string> asked;
    for (const jvm::JavaCall& call : jvm::callsOf(jvm::take(), "UnityIap", "purchase")) {
        // The product is the call's first argument. A call without one is kept as an empty text,
        // so the comparison below fails instead of missing it.
        asked.push_back(call.args.empty() ? std::string() : call.args.front().text());
    }
    EXPECT_EQ(asked, (std::vector<std::string>{"kolibo.noad", "kolibo.coin1"}));
}

TEST_F(CoinShopStore, AdsRemovedWhileTheOfferRunsGiveTheThirdLayout) {
    UI_IAPNewShopDialog* shop = open(true, false);
    ASSERT_TRUE(tap("$4.99"));
    // The new answer has to be in place before the success is reported, since the dialog asks
    // again when it chooses the layout after a purchase.
    jvm::answer("UnityIap", "isIAPNoAD", "true");
    IapMgr::onPurchaseDidSucceed(OVPurchase::build("kolibo.noad"));
    step();
    EXPECT_EQ(shop->getLayoutNumber(), 3);
    EXPECT_TRUE(engine::ScreenText::findByPicture("UI/iapnewshop/diban_3.png"));
    EXPECT_FALSE(screenShows("Remove Ads"));
    EXPECT_TRUE(screenShows("Fun Pack"));
    // The bundle's panel is still there, moved from 800 to 695, and the packs' first row went from
    // 562 to 457.
    EXPECT_EQ(must(engine::ScreenText::findByPicture("UI/iapnewshop/cao1.png"))->getPosition().y, 695.0f);
    EXPECT_EQ(
        must(engine::ScreenText::findByPicture("UI/iapnewshop/jinbi1.png"))->getParent()->getPosition().y,
        457.0f);
}

}  // namespace
