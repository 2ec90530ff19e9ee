#include <gtest/gtest.h>

#include "engine/platform/AudioPlayer.h"
#include "engine/platform/KeyValueStore.h"
#include "toolkit/ZTUtilities.h"

TEST(ZTUtilitiesAudio, EffectsFollowTheSoundSwitch) {
    engine::AudioPlayer* audio = engine::AudioPlayer::getInstance();
    const int id = ZTUtilities::playEffect("sound/number_click.mp3");
    EXPECT_GT(id, 0);
    ASSERT_EQ(audio->records().size(), 1u);
    EXPECT_FALSE(audio->records()[0].loop);
    EXPECT_EQ(audio->records()[0].gain, 1.0f);

    engine::KeyValueStore::getInstance()->setBool("PLAY_SOUND", false);
    EXPECT_EQ(ZTUtilities::playEffect("sound/number_click.mp3"), 0);
    EXPECT_EQ(audio->playCount("sound/number_click.mp3"), 1u);
    ZTUtilities::stopEffect(id);
    EXPECT_EQ(audio->records().back().kind, engine::AudioRecord::Kind::StopSound);
}
