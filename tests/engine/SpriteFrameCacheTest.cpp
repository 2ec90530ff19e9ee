/*
 * Checks that a sprite frame is found under its name only once registered, and is gone after
 * removal.
 */
#include "engine/textures/SpriteFrameCache.h"

#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/textures/TextureCache.h"

using engine::Log;
using engine::Size;

TEST(SpriteFrameCache, FramesExistOnlyWhenRegistered) {
    Log::setEcho(false);
    Log::clear();
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    engine::SpriteFrame* one = frames->addVirtual("num_1.png", Size(20, 31));
    EXPECT_EQ(frames->find("num_1.png"), one);
    EXPECT_EQ(one->size(), Size(20, 31));
    ASSERT_NE(one->texture(), nullptr);
    // The frame's texture is not a cached image.
    EXPECT_EQ(engine::TextureCache::getInstance()->find("num_1.png"), nullptr);
    EXPECT_TRUE(Log::records().empty());

    EXPECT_EQ(frames->find("num_2.png"), nullptr);
    // The log was still empty just above, so this one record comes from the failed lookup.
    EXPECT_EQ(Log::records().size(), 1u);
    frames->remove("num_1.png");
    EXPECT_FALSE(frames->contains("num_1.png"));
    // This test has no fixture, so it drains the pool itself.
    engine::AutoreleasePool::getInstance().drain();
}
