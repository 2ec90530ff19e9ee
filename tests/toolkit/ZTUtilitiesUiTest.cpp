// The shared helper's sizes, positions, texts and languages.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/Touch.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RichText.h"
#include "sdk/core/StringUtil.h"
#include "tests/support/GameFixture.h"
#include "toolkit/LocalizedMgr.h"
#include "toolkit/ZTUtilities.h"

namespace {

class ZTUtilitiesSizes : public testsupport::GameFixture {
protected:
    static engine::View* view() { return engine::Director::getInstance()->getView(); }
};

TEST_F(ZTUtilitiesSizes, ScaleNodeHVFitsInsideTheBoxAndNeverEnlarges) {
    const struct {
        engine::Size content;
        float width, height;
        float scale;
    } cases[] = {
        {{100, 50}, 400, 400, 1.0f}, {{100, 50}, 50, 50, 0.5f},
        {{100, 50}, 200, 10, 0.2f},  {{0, 50}, 10, 25, 0.5f},     // no width to fit: only the height counts
        {{100, 50}, 0, 400, 0.7f},   {{100, 50}, 400, -1, 0.7f},  // a box that is not positive: unchanged
    };
    for (const auto& c : cases) {
        engine::Node* node = engine::Node::create();
        node->setContentSize(c.content);
        node->setScale(0.7f);
        ZTUtilities::ScaleNodeHV(node, c.width, c.height);
        EXPECT_FLOAT_EQ(node->getScale(), c.scale)
            << c.content.width << "x" << c.content.height << " into " << c.width << "x" << c.height;
    }
    ZTUtilities::ScaleNodeHV(nullptr, 10, 10);
}

TEST_F(ZTUtilitiesSizes, FillScaleAndRatioFactorFollowTheWindow) {
    view()->setFrameSize(engine::Size(750, 1624));
    EXPECT_FLOAT_EQ(ZTUtilities::calculateFillScaleTimes(engine::Size(750, 1334)), 1624.0f / 1334.0f);
    EXPECT_FLOAT_EQ(ZTUtilities::calculateFillScaleTimes(engine::Size(375, 1624)), 2.0f);

    const struct {
        engine::Size window;
        float factor;
    } cases[] = {
        {{768, 1024}, 10.0f},         // 4:3
        {{1080, 1920}, 20.0f},        // 16:9
        {{1125, 2436}, 40.0f},        // 2436:1125
        {{1000, 1000}, 10.0f},        // squarer than 4:3: clamped
        {{1000, 3000}, 40.0f},        // taller than 2436:1125: clamped
        {{1000, 1971.5556f}, 30.0f},  // half way from 16:9 to 2436:1125
        {{1000, 1555.5556f}, 15.0f},  // half way from 16:9 to 4:3
    };
    for (const auto& c : cases) {
        view()->setFrameSize(c.window);
        EXPECT_NEAR(ZTUtilities::GetRatioFactor(10.0f, 20.0f, 40.0f), c.factor, 1e-3)
            << c.window.width << "x" << c.window.height;
    }
}

TEST_F(ZTUtilitiesSizes, SafeHeightsAreTheCutOutsInsetsInDesignUnits) {
    view()->setFrameSize(engine::Size(1500, 2668));
    view()->setDesignResolutionSize(750, 1334, engine::View::Policy::ShowAll);
    const float banner = ZTUtilities::GetBannerHeight();
    EXPECT_EQ(ZTUtilities::GetSafeHeightTop(), 0.0f);
    EXPECT_EQ(ZTUtilities::GetSafeHeightBottom(), 0.0f);
    EXPECT_EQ(ZTUtilities::GetBannerAndSafeHeight(false), banner);
    EXPECT_EQ(ZTUtilities::GetBannerAndSafeHeight(true), banner);

    view()->setSafeAreaRect(engine::Rect(0, 34, 750, 1256));
    EXPECT_FLOAT_EQ(ZTUtilities::GetSafeHeightTop(), 44.0f);
    EXPECT_FLOAT_EQ(ZTUtilities::GetSafeHeightBottom(), 34.0f);
    EXPECT_FLOAT_EQ(ZTUtilities::GetBannerAndSafeHeight(true), banner + 44.0f);
    EXPECT_FLOAT_EQ(ZTUtilities::GetBannerAndSafeHeight(false), banner + 34.0f);
}

TEST_F(ZTUtilitiesSizes, NodeScaleAndTouchPointGoThroughTheAncestors) {
    engine::Node* outer = engine::Node::create();
    engine::Node* inner = engine::Node::create();
    outer->setScale(2.0f);
    outer->setPosition(100, 100);
    inner->setScale(0.25f);
    inner->setPosition(10, 0);
    outer->addChild(inner);
    scene()->addChild(outer);
    EXPECT_FLOAT_EQ(ZTUtilities::getNodeScale(inner), 0.5f * scene()->getScale());

    engine::Touch touch(1, engine::Vec2(140, 104));
    // World 140 is 20 outer points to the right of inner's origin at 120, 20 ÷ 0.5 inner points.
    EXPECT_EQ(ZTUtilities::getPointInParentNode(&touch, inner), engine::Vec2(40, 8));
}

using ZTUtilitiesRichText = testsupport::GameFixture;

TEST_F(ZTUtilitiesRichText, PresetRichTextIsOneCentredOutlinedRun) {
    engine::RichText* rich = ZTUtilities::PresetRichText(36.0f, 3);
    ASSERT_NE(rich, nullptr);
    EXPECT_EQ(rich->getHorizontalAlignment(), engine::TextHAlignment::Center);
    EXPECT_FALSE(rich->contentAdaptsToText());
    EXPECT_FALSE(rich->needsFormat());
    ASSERT_EQ(rich->getElementCount(), 1u);
    const engine::RichTextElement& run = rich->getElements()[0];
    EXPECT_EQ(run.tag, 1);
    EXPECT_EQ(run.text, "RichText");
    EXPECT_EQ(run.fontSize, 36.0f);
    EXPECT_TRUE(run.outline);
    EXPECT_EQ(run.outlineSize, 3);
    EXPECT_EQ(run.outlineColor, engine::Color4B(0, 0, 0, 255));
    EXPECT_FALSE(run.shadow);
    EXPECT_FALSE(run.glow);

    engine::Label* label = engine::Label::create();
    ZTUtilities::setOutline(label, engine::Color4B(1, 2, 3, 4), 5);
    EXPECT_TRUE(label->hasOutline());
    EXPECT_EQ(label->getOutlineColor(), engine::Color4B(1, 2, 3, 4));
    EXPECT_EQ(label->getOutlineWidth(), 5);
}

std::vector<std::string> allLanguages() {
    std::vector<std::string> codes{"en"};
    nimbo::StringUtil::split(LocalizedMgr::kGameLanguages, ",", codes);
    return codes;
}

using ZTUtilitiesLanguages = testsupport::GameFixture;

TEST_F(ZTUtilitiesLanguages, NoLanguageUsesTitlePicturesWithTheStartUpList) {
    LocalizedMgr::setLanguages(LocalizedMgr::kGameLanguages, LocalizedMgr::kStringsFolder);
    ZTUtilities::setTitleLanguages("");
    ASSERT_EQ(allLanguages().size(), 16u);
    for (const std::string& code : allLanguages()) {
        LocalizedMgr::setPreferredLanguage(code);
        EXPECT_FALSE(ZTUtilities::checkUsePic()) << code;
    }

    ZTUtilities::setTitleLanguages("ja,ko");
    LocalizedMgr::setPreferredLanguage("ko");
    EXPECT_TRUE(ZTUtilities::checkUsePic());
    LocalizedMgr::setPreferredLanguage("de");
    EXPECT_FALSE(ZTUtilities::checkUsePic());
}

TEST_F(ZTUtilitiesLanguages, AchievementFontSizeByLanguage) {
    const struct {
        const char* code;
        int size;
    } cases[] = {{"es", 22}, {"pt", 24}, {"ru", 24}, {"de", 26}, {"fr", 26},    {"it", 26},
                 {"id", 26}, {"ms", 26}, {"en", 32}, {"ja", 32}, {"pt-BR", 32}, {"zh-Hans", 32}};
    for (const auto& c : cases) {
        LocalizedMgr::setPreferredLanguage(c.code);
        EXPECT_EQ(ZTUtilities::getAchievementFontSize(), c.size) << c.code;
    }
}

}  // namespace
