// The campaign manager's rules that need neither Java nor a server: the weighted walk and the draw,
// and the store-mode rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/config/AppScreenItem.h"
#include "sdk/core/RandomHelper.h"
#include "sdk/promo/AppManager.h"

namespace {

using nimbo::AppItem;

TEST(WeightedChoice, TheWalkPicksTheFirstItemWhoseRunningTotalReachesTheDraw) {
    const struct {
        std::vector<std::uint32_t> weights;
        std::uint32_t draw;
        unsigned long picked;
    } cases[] = {
        {{1, 1}, 0, 0},
        {{1, 1}, 1, 0},
        {{1, 1}, 2, 1},
        // Draw 0 always picks the first item that has a weight.
        {{0, 2, 1}, 0, 1},
        {{0, 2, 1}, 3, 2},
        // Every weight 0: the last item.
        {{0, 0, 0}, 0, 2},
        {{0, 0, 0}, 5, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AppItem::pick(c.weights, c.draw), c.picked)
            << testing::PrintToString(c.weights) << " draw " << c.draw;
    }
}

TEST(WeightedChoice, OneCandidateIsChosenWithoutADrawAndWeightsOneAndThreeSplitTwoToThree) {
    std::mt19937& engine = nimbo::RandomHelper::getEngine();
    engine.seed(7);
    const std::mt19937 before = engine;
    nimbo::AppScreenItem only;
    only.setWeight(5);
    EXPECT_EQ(AppItem::rand(std::vector<nimbo::AppScreenItem>{only}), 0u);
    EXPECT_TRUE(engine == before) << "no draw was made";

    // The closed range [0, 4]: draws 0 and 1 pick the first item, 2 to 4 the second.
    std::vector<nimbo::AppScreenItem> two(2);
    two[0].setWeight(1);
    two[1].setWeight(3);
    int first = 0;
    for (int i = 0; i < 10000; ++i) {
        first += AppItem::rand(two) == 0 ? 1 : 0;
    }
    EXPECT_NEAR(first, 4000, 200);
}

TEST(StoreModeRule, OnlyStoreModeOneOnIosOpensTheStoreWithoutAnImage) {
    for (const char* os : {"ios", "android"}) {
        for (int mode : {0, 1, 2}) {
            EXPECT_EQ(nimbo::AppManager::opensStoreWithoutImage(static_cast<nimbo::StoreMode>(mode), os),
                      mode == 1 && std::string(os) == "ios")
                << os << " mode " << mode;
        }
    }
}

}  // namespace
