#include <gtest/gtest.h>

#include <vector>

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

TEST(ZTUtilitiesAudio, AnEffectStopsWhateverTheSwitches) {
    const int id = ZTUtilities::playEffect("sound/button.mp3");
    engine::KeyValueStore::getInstance()->setBool(ZTUtilities::kPlaySoundKey, false);
    EXPECT_EQ(ZTUtilities::playEffect("sound/popDialog.mp3"), 0);
    ZTUtilities::stopEffect(id);
    const std::vector<engine::AudioRecord>& records = engine::AudioPlayer::getInstance()->records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].kind, engine::AudioRecord::Kind::StopSound);
    EXPECT_EQ(records[1].id, id);
}

TEST(ZTUtilitiesAudio, MusicActsOnlyWhileItsSwitchIsOn) {
    engine::AudioPlayer* audio = engine::AudioPlayer::getInstance();
    // No switch written: on.
    ZTUtilities::playBgMusic("sound/bgmusic.mp3", true);
    EXPECT_EQ(audio->musicFile(), "sound/bgmusic.mp3");
    EXPECT_TRUE(audio->musicLoops());
    ZTUtilities::pauseBgMusic();
    EXPECT_EQ(audio->musicVolume(), 0.0f);
    ZTUtilities::resumeBgMusic();
    EXPECT_EQ(audio->musicVolume(), 0.2f);

    engine::KeyValueStore::getInstance()->setBool(ZTUtilities::kPlayMusicKey, false);
    const size_t before = audio->records().size();
    ZTUtilities::pauseBgMusic();
    ZTUtilities::playBgMusic("sound/other.mp3", false);
    ZTUtilities::resumeBgMusic();
    EXPECT_EQ(audio->records().size(), before);
    EXPECT_EQ(audio->musicVolume(), 0.2f);
}
