// The themed backgrounds: the theme's picture and its decorations, the other background builders, and
// the preloading, screenshot, finger and dog members beside them.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/GameDataService.h"
#include "engine/platform/AudioPlayer.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/textures/ImageHeader.h"
#include "engine/textures/TextureCache.h"
#include "engine/widgets/ParticleSystem.h"
#include "engine/widgets/SkeletonNode.h"
#include "tests/support/GameFixture.h"
#include "tests/support/ImageBytes.h"
#include "toolkit/LeafSprite.h"
#include "toolkit/MeteorSprite.h"
#include "toolkit/PointLightSprite.h"
#include "toolkit/RainSprite.h"
#include "toolkit/UI_CommonSpineIcon.h"
#include "toolkit/ZTBgLayer.h"
#include "toolkit/ZTUtilities.h"

namespace {

using engine::Node;
using engine::Vec2;
using testsupport::GameFixture;

// Helpers to show a layer and to find the decorations that ZTUtilities currently lists. That list
// belongs to the shared helper, not to a layer, so it reflects the latest refresh or removal.
class Backgrounds : public GameFixture {
protected:
    static ZTUtilities* helper() { return ZTUtilities::getInstance(); }
    ZTBgLayer* showLayer() {
        ZTBgLayer* layer = ZTBgLayer::layerWithFile("UI/loading/bgnew1.JPG");
        scene()->addChild(layer);
        return layer;
    }
    // The decorations, by kind name and picture.
    static std::vector<Node*> shown(const std::string& kind, const std::string& picture = "") {
        std::vector<Node*> found;
        for (Node* node : helper()->getBgAnimations()) {
            // The cast gives null for a decoration that isn't a sprite; such a node can match by
            // kind alone, never when a picture is asked for.
            const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
            if (node->kindName() == kind &&
                (picture.empty() || (sprite && sprite->getTextureName() == picture))) {
                found.push_back(node);
            }
        }
        return found;
    }
    static engine::Size window() { return engine::Director::getInstance()->getWinSize(); }
    // Takes x and y as fractions of the window, so the expected places don't depend on its size.
    static void expectAt(const Node* node, float x, float y) {
        EXPECT_NEAR(node->getPositionX(), x * window().width, 1e-2);
        EXPECT_NEAR(node->getPositionY(), y * window().height, 1e-2);
    }
};

// Runs each theme through the same steps: a new layer, the theme number, a refresh, the common
// checks, the theme's own checks, then removal. A null check means that the picture and the number
// of decorations say it all.
TEST_F(Backgrounds, EachThemeShowsItsPictureAndItsDecorations) {
    const struct {
        int theme;
        const char* picture;
        size_t decorations;
        std::function<void(ZTBgLayer*)> check;
    } themes[] = {
        {0, "bg/bg0.jpg", 0, nullptr},
        {1, "bg/bg1.jpg", 4,
         [](ZTBgLayer*) {
             const std::vector<Node*> leaves = shown("Leaf");
             // A failed ASSERT leaves only this lambda; the loop below still removes the
             // decorations and the layer before the next theme.
             ASSERT_EQ(leaves.size(), 4u);
             for (size_t k = 0; k < leaves.size(); ++k) {
                 auto* leaf = static_cast<LeafSprite*>(leaves[k]);
                 EXPECT_EQ(leaf->getTextureNames().size(), 4u);
                 // (k + 1) × 1.5 + k × 0.0125 × n, n from -50 to 60.
                 EXPECT_GE(leaf->getDelayTime(), (k + 1) * 1.5f - k * 0.625f - 1e-4f);
                 // The spread grows with k: the first leaf waits exactly 1.5 s, while the fourth
                 // (k = 3) waits between 6 - 1.875 = 4.125 s and 6 + 2.25 = 8.25 s.
                 EXPECT_LE(leaf->getDelayTime(), (k + 1) * 1.5f + k * 0.75f + 1e-4f);
                 EXPECT_GT(leaf->getPositionY(), window().height) << "above the top edge";
                 EXPECT_GT(leaf->getNumberOfRunningActions(), 0u) << "falling";
             }
         }},
        {2, "bg/bg2.jpg", 6,
         [](ZTBgLayer*) {
             const int kinds[] = {1, 1, 2, 2, 3, 3};
             // Runs parallel to kinds: the lowest speed of each drop, with a range of 200 above
             // it. Speeds are stored negative, so a drop of the first kind lies between -1000 and
             // -800.
             const float slowest[] = {800, 800, 1200, 1200, 1600, 1600};
             const std::vector<Node*> rains = shown("Rain");
             ASSERT_EQ(rains.size(), 6u);
             for (size_t i = 0; i < rains.size(); ++i) {
                 auto* rain = static_cast<RainSprite*>(rains[i]);
                 EXPECT_EQ(rain->getTextureName(), "bgAnim/0/rain_" + std::to_string(kinds[i]) + ".png");
                 EXPECT_LE(rain->getSpeed(), -slowest[i]);
                 EXPECT_GE(rain->getSpeed(), -(slowest[i] + 200));
                 // Compared exactly, because the tilt is drawn once per refresh and given to all
                 // six drops.
                 EXPECT_EQ(rain->getRotation(), rains[0]->getRotation()) << "one tilt for all";
             }
             EXPECT_GE(rains[0]->getRotation(), -10.0f);
             EXPECT_LE(rains[0]->getRotation(), 10.0f);
         }},
        {3, "bg/bg3.jpg", 4,
         [](ZTBgLayer*) {
             const Vec2 places[] = {{0.15f, 0.8f}, {0.25f, 0.2f}, {0.73f, 0.76f}, {0.95f, 0.55f}};
             for (int i = 0; i < 4; ++i) {
                 // Pictures are numbered from 1 and places from 0, so guang1 belongs to places[0].
                 const std::vector<Node*> glow =
                     shown("Sprite", "bgAnim/3/guang" + std::to_string(i + 1) + ".png");
                 ASSERT_EQ(glow.size(), 1u);
                 expectAt(glow[0], places[i].x, places[i].y);
                 EXPECT_EQ(glow[0]->getNumberOfRunningActions(), 1u) << "blinking";
             }
         }},
        {4, "bg/bg4.jpg", 17,
         [](ZTBgLayer*) {
             const std::vector<Node*> stars = shown("Sprite", "bgAnim/4/xing.png");
             // These 15 stars and the two meteors below make up the 17 decorations of the table.
             ASSERT_EQ(stars.size(), 15u);
             expectAt(stars[0], 0.24f, 0.64f);
             EXPECT_FLOAT_EQ(stars[0]->getScale(), 1.2f);
             expectAt(stars[12], 0.80f, 0.738f);
             EXPECT_FLOAT_EQ(stars[12]->getScale(), 0.7f);
             expectAt(stars[14], 0.91f, 0.87f);
             EXPECT_EQ(shown("Meteor").size(), 2u);
         }},
        {5, "bg/bg5.jpg", 1,
         [](ZTBgLayer* layer) {
             engine::Sprite* background = layer->getBackgroundSprite();
             const std::vector<Node*> light = shown("Sprite", "bgAnim/5/guang.png");
             ASSERT_EQ(light.size(), 1u);
             // The light is a child of the background sprite, so its position is measured in the
             // picture's own size and not the window's.
             EXPECT_EQ(light[0]->getParent(), background) << "on the picture itself";
             EXPECT_EQ(light[0]->getLocalZOrder(), 5);
             EXPECT_EQ(light[0]->getAnchorPoint(), Vec2(0.05f, 0.95f));
             const engine::Size size = background->getContentSize();
             // A tenth of the picture beyond its left and top edges; with the anchor near the
             // light's own top-left corner, the light reaches down into the picture from there.
             EXPECT_EQ(light[0]->getPosition(), Vec2(-0.1f * size.width, 1.1f * size.height));
         }},
        // No picture ships for theme 6: the current one stays.
        {6, "UI/loading/bgnew1.JPG", 0, nullptr},
    };
    for (const auto& t : themes) {
        SCOPED_TRACE(t.theme);
        ZTBgLayer* layer = showLayer();
        // RefreshBg takes the theme from the game data, so the number must be set before the call.
        data()->setCurrentGameBg(t.theme);
        helper()->RefreshBg(layer, false);
        EXPECT_EQ(layer->getBackgroundSprite()->getTextureName(), t.picture);
        EXPECT_EQ(helper()->getBgAnimations().size(), t.decorations);
        for (Node* decoration : helper()->getBgAnimations()) {
            // Theme 5 is left out because its light hangs on the picture, with a z order of its
            // own.
            if (t.theme != 5) {
                EXPECT_EQ(decoration->getParent(), layer);
                EXPECT_EQ(decoration->getLocalZOrder(), 0);
            }
        }
        if (t.check) {
            t.check(layer);
        }
        helper()->RemoveBgAnims();
        // A frame has to pass before the children are counted, since removal may finish only when
        // the scene is updated.
        step(0.02);
        EXPECT_EQ(layer->getChildrenCount(), 1u) << "only the picture is left";
        layer->removeFromParent();
    }
}

TEST_F(Backgrounds, TheSecondMeteorSetsOutSixToEightSecondsLater) {
    ZTBgLayer* layer = showLayer();
    data()->setCurrentGameBg(4);
    helper()->RefreshBg(layer, false);
    const std::vector<Node*> meteors = shown("Meteor");
    ASSERT_EQ(meteors.size(), 2u);
    const Vec2 first = meteors[0]->getPosition();
    const Vec2 second = meteors[1]->getPosition();
    // Just short of the 6 s minimum delay; the 2.1 s further on make 8.05 s, just past the 8 s
    // maximum, so the second meteor must have set out whatever delay was drawn.
    step(5.95);
    EXPECT_NE(meteors[0]->getPosition(), first);
    EXPECT_EQ(meteors[1]->getPosition(), second);
    step(2.1);
    EXPECT_NE(meteors[1]->getPosition(), second);
}

TEST_F(Backgrounds, ASecondRefreshLeavesOnlyItsOwnDecorations) {
    ZTBgLayer* layer = showLayer();
    data()->setCurrentGameBg(2);
    helper()->RefreshBg(layer, true);
    // These are plain pointers that keep nothing alive. After the second refresh the nodes may be
    // destroyed, so they may be compared but not dereferenced.
    const std::vector<Node*> firstRain = shown("Rain");
    data()->setCurrentGameBg(3);
    helper()->RefreshBg(layer, true);
    // The helper's list drops the old drops at once, before any frame runs; the layer's children
    // are checked only after the step below.
    EXPECT_TRUE(shown("Rain").empty());
    EXPECT_EQ(helper()->getBgAnimations().size(), 4u);
    step(0.02);
    for (const Node* rain : firstRain) {
        EXPECT_EQ(std::count(layer->getChildren().begin(), layer->getChildren().end(), rain), 0)
            << "faded out and gone";
    }
    // The picture itself and the four glows of theme 3.
    EXPECT_EQ(layer->getChildrenCount(), 1u + 4u);
}

TEST_F(Backgrounds, WithTheSpecialVideoSwitchOnlyThePictureChanges) {
    // Written before the refresh so that the switch is in place when RefreshBg runs.
    writeAsset("test.json", R"({"SpecialVideo": true})");
    ZTBgLayer* layer = showLayer();
    data()->setCurrentGameBg(4);
    helper()->RefreshBg(layer, false);
    EXPECT_EQ(layer->getBackgroundSprite()->getTextureName(), "bg/bg4.jpg");
    EXPECT_TRUE(helper()->getBgAnimations().empty());
    EXPECT_EQ(layer->getChildrenCount(), 1u);
}

TEST_F(Backgrounds, TheOtherBuildersMakeRainPointsOfLightSnowAndTheLoadingPicture) {
    const struct {
        int kind;
        // Magnitudes of the speed, which is itself negative: kind 1 must lie between -1000 and
        // -800.
        float low, high;
    } rains[] = {{1, 800, 1000}, {2, 1200, 1400}, {3, 1600, 1800}, {4, 1600, 1800}};
    for (const auto& r : rains) {
        SCOPED_TRACE(r.kind);
        // Supplies a picture for kind 4, which has no speed range of its own, so that creation
        // succeeds and the range of a newly made RainSprite, 1600 to 1800, shows through.
        writeAsset("bgAnim/0/rain_4.png", testsupport::ImageBytes::png(4, 60));
        RainSprite* rain = ZTUtilities::CreateRain(r.kind, -7.0f);
        ASSERT_TRUE(rain);
        EXPECT_EQ(rain->getRotation(), -7.0f);
        EXPECT_LE(rain->getSpeed(), -r.low) << "a kind without a range keeps its own speed";
        EXPECT_GE(rain->getSpeed(), -r.high);
    }
    EXPECT_FALSE(ZTUtilities::CreateRain(9, 0.0f)) << "no such picture";

    PointLightSprite* light = ZTUtilities::CreatePointLight(3);
    ASSERT_TRUE(light);
    EXPECT_EQ(light->getTextureName(), "bgAnim/0/dian.png");

    Node* layer = Node::create();
    ZTUtilities::CreateUIBgAnimtion(layer);
    // The result is null both when no child has that name and when the child isn't a particle
    // system, so the ASSERT covers both.
    auto* snow = dynamic_cast<engine::ParticleSystem*>(layer->getChildByName("trailPS"));
    ASSERT_TRUE(snow);
    EXPECT_EQ(snow->getPosition(), Vec2(window().width * 0.5f, window().height * 1.2f));
    EXPECT_EQ(snow->getDuration(), engine::ParticleSystem::kDurationForever);

    EXPECT_EQ(ZTUtilities::getLoadingBgName(), "UI/loading/bgnew1.JPG");
    EXPECT_EQ(data()->getCurrentUIBg(), 1);
}

class Resources : public GameFixture {
protected:
    // The test writes the files it needs itself, and its last comparison requires that no other
    // sound turns up in the preloaded list.
    bool generatedAssets() const override { return false; }
};

TEST_F(Resources, PreloadingTakesThePicturesAndSoundsOfItsFolders) {
    const std::string png = testsupport::ImageBytes::png(8, 8);
    // The first four must be cached. The others each miss by one point: a name that is only an
    // extension, a different extension, one that merely begins with .png, and a folder that isn't
    // preloaded.
    for (const char* name : {"kolibo/a.png", "kolibo/deep/b.png", "finish/c.png", "merge/d.png",
                             "kolibo/.png", "kolibo/e.jpg", "kolibo/f.pngx", "UI/g.png"}) {
        writeAsset(name, png);
    }
    // Only the first two are expected: .mp3 and .wav count, also in subfolders, while .ogg and a
    // bare extension don't.
    for (const char* name : {"sound/a.mp3", "sound/deep/b.wav", "sound/c.ogg", "sound/.mp3"}) {
        writeAsset(name, "ID3");
    }
    ZTUtilities::PreloadResources();
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    for (const char* cached : {"kolibo/a.png", "kolibo/deep/b.png", "finish/c.png", "merge/d.png"}) {
        EXPECT_TRUE(cache->find(cached)) << cached;
    }
    for (const char* skipped : {"kolibo/.png", "kolibo/e.jpg", "kolibo/f.pngx", "UI/g.png"}) {
        EXPECT_FALSE(cache->find(skipped)) << skipped;
    }
    std::vector<std::string> preloaded;
    for (const engine::AudioRecord& record : audio()->records()) {
        if (record.kind == engine::AudioRecord::Kind::PreloadSound) {
            // Drops whatever path comes before sound/, so the comparison doesn't depend on where
            // the assets lie.
            preloaded.push_back(record.file.substr(record.file.find("sound/")));
        }
    }
    // Compares the whole list, so an extra sound, a repeated one or a different order fails too.
    EXPECT_EQ(preloaded, (std::vector<std::string>{"sound/a.mp3", "sound/deep/b.wav"}));
    EXPECT_TRUE(ZTUtilities::getAllFileNameByPath("no/such/folder").empty());
}

TEST_F(Backgrounds, AScreenshotCallsBackOnceWithAReadablePngOfTheWindow) {
    std::vector<std::string> saved;
    // The callback runs in a later frame and holds a reference to saved, so saved must still exist
    // then.
    ZTUtilities::saveScreenToFile("shot.png", {scene()},
                                  [&saved](const std::string& path) { saved.push_back(path); });
    EXPECT_TRUE(saved.empty()) << "in a later frame";
    step();
    step();
    // The vector collects every call, so a size of 1 after two frames shows both that the callback
    // came and that it wasn't repeated.
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0], engine::FileUtils::getInstance()->writableDirectory() + "shot.png");
    // Reads the header back from the file itself, so the path passed to the callback must name a
    // complete PNG header on disk, and its size must match the window's in whole pixels.
    const auto header = engine::ImageHeader::readFile(saved[0]);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->format, engine::ImageHeader::Format::Png);
    EXPECT_EQ(header->width, static_cast<int>(window().width));
    EXPECT_EQ(header->height, static_cast<int>(window().height));
}

TEST_F(Backgrounds, TheFingerTipAndTheDog) {
    Node* cover = Node::create();
    scene()->addChild(cover);
    engine::Sprite* finger = ZTUtilities::addfingerTip(cover, Vec2(200, 400), 2.0f);  // 90 × 110
    ASSERT_TRUE(finger);
    EXPECT_EQ(finger->getLocalZOrder(), 12);
    EXPECT_EQ(finger->getTag(), 100);
    EXPECT_FLOAT_EQ(finger->getScale(), 1.4f);
    // The position is the sprite's centre: half of 90 × 110 at scale 1.4 is 63 × 77, so the centre
    // lies at (263, 323) and the top-left corner at (200, 400).
    EXPECT_EQ(finger->getPosition(), Vec2(200 + 45 * 1.4f, 400 - 55 * 1.4f))
        << "its top-left corner at the point";
    step(0.5);
    // After half a second the finger is 15 units higher, with x unchanged.
    EXPECT_EQ(finger->getPosition(), Vec2(200 + 45 * 1.4f, 400 - 55 * 1.4f + 15));

    UI_CommonSpineIcon* dog = ZTUtilities::addDog(cover, Vec2(300, 500));
    ASSERT_TRUE(dog);
    // The dog is placed 60 units below the point it is given: 500 becomes 440.
    EXPECT_EQ(dog->getPosition(), Vec2(300, 440));
    EXPECT_EQ(dog->getLocalZOrder(), 1);
    engine::SkeletonNode::EntryInfo entry{};
    // Track 0 must hold an entry before its animation name and loop flag mean anything, hence
    // ASSERT and not EXPECT.
    ASSERT_TRUE(dog->getSkeleton()->getCurrentEntry(0, entry));
    EXPECT_EQ(entry.animation, "gou2_1") << "idling, looped";
    EXPECT_TRUE(entry.loop);
}

}  // namespace
