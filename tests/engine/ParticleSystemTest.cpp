#include <gtest/gtest.h>

#include "engine/platform/FileUtils.h"
#include "engine/widgets/ParticleSystem.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class ParticleSystemTest : public testsupport::EngineFixture {};

// A finite system ends at its duration plus the particle life (1.5 s + 1.0 s for the fireworks) and
// then removes itself when so set.
TEST_F(ParticleSystemTest, AFiniteSystemEndsAtDurationPlusParticleLife) {
    ParticleSystem* fireworks = ParticleSystem::create("particles/lihua.plist");
    ASSERT_NE(fireworks, nullptr);
    EXPECT_FLOAT_EQ(fireworks->getDuration(), 1.5f);
    EXPECT_FLOAT_EQ(fireworks->getParticleLife(), 1.0f);
    EXPECT_EQ(fireworks->getTextureFile(), "particles/lizi.png");
    fireworks->setAutoRemoveOnFinish(true);
    scene()->addChild(fireworks);
    fireworks->retain();

    stepFor(1.4, 0.1f);
    EXPECT_TRUE(fireworks->isActive());
    stepFor(0.1, 0.1f);
    EXPECT_FALSE(fireworks->isActive());  // emitting ends at 1.5 s
    stepFor(0.9, 0.1f);
    EXPECT_FALSE(fireworks->isFinished());
    EXPECT_EQ(fireworks->getParent(), scene());
    step(0.1f);  // 2.5 s
    EXPECT_TRUE(fireworks->isFinished());
    EXPECT_EQ(fireworks->getParent(), nullptr);
    fireworks->release();
}

TEST_F(ParticleSystemTest, EndlessSystemsRunUntilStoppedAndValueMapsTakeATextureDirectory) {
    const ValueMap values = FileUtils::getInstance()->readPropertyList("particles/loading.plist");
    ParticleSystem* loading = ParticleSystem::create(values, "fx/");
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->getTextureFile(), "fx/lizi.png");
    EXPECT_EQ(loading->getFile(), "");
    scene()->addChild(loading);
    stepFor(60.0, 0.5f);
    EXPECT_TRUE(loading->isActive());
    loading->stopSystem();  // the particles live on for 0.6 s
    stepFor(0.5, 0.1f);
    EXPECT_FALSE(loading->isFinished());
    step(0.1f);
    EXPECT_TRUE(loading->isFinished());
    EXPECT_EQ(loading->getParent(), scene());  // not set to remove itself
}

// D9: a missing or malformed file gives the reader's empty map, one log line and no system.
TEST_F(ParticleSystemTest, MissingOrMalformedFilesMakeNoSystem) {
    EXPECT_EQ(ParticleSystem::create("particles/none.plist"), nullptr);
    EXPECT_EQ(warningOrErrorLines(), 1u);
    Log::clear();
    EXPECT_EQ(ParticleSystem::create(writable_.write("bad.plist", "<plist><dict><key>a</key>")), nullptr);
    EXPECT_EQ(warningOrErrorLines(), 1u);
    Log::clear();
    EXPECT_EQ(ParticleSystem::create(ValueMap(), "fx/"), nullptr);
    EXPECT_EQ(warningOrErrorLines(), 0u);
}

}  // namespace
