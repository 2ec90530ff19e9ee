/*
 * Makes one call of each kind on the audio player and reads them back from its list of records,
 * which is how other tests can tell what was played. The player is a process-wide singleton, so
 * the ids and the record count hold only if nothing has used it before this test.
 */
#include "engine/platform/AudioPlayer.h"

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/TempDir.h"

using engine::AudioPlayer;
using engine::AudioRecord;
using Kind = engine::AudioRecord::Kind;

TEST(AudioPlayer, RecordsEveryCallInOrderAndFlagsMissingFiles) {
    engine::Log::setEcho(false);
    testsupport::TempDir assets;
    // Empty files are enough: a sound counts as missing by whether its file is there, not by its
    // content.
    assets.write("sound/button.mp3", "");
    assets.write("sound/bgmusic.mp3", "");
    engine::FileUtils::getInstance()->setAssetRoot(assets.path());
    engine::Log::clear();
    AudioPlayer* audio = AudioPlayer::getInstance();

    EXPECT_EQ(audio->playSound("sound/button.mp3"), 1);
    // A missing file still gets the next id and a record, so the numbering does not depend on the
    // assets.
    EXPECT_EQ(audio->playDirect("sub_button.mp3"), 2);
    EXPECT_EQ(audio->playSound("sub_button.mp3", true, 1.5f, -1.0f, 0.5f), 3);
    audio->stopSound(1);
    audio->preloadSound("sound/button.mp3");
    audio->preloadMusic("sound/bgmusic.mp3");
    audio->playMusic("sound/bgmusic.mp3", true);
    audio->setMusicVolume(0.2f);
    // Volumes above 1 are cut to 1, both in the record and in musicVolume().
    audio->setMusicVolume(3.0f);

    const std::vector<AudioRecord>& r = audio->records();
    // Three plays, one stop, two preloads, one music start and two volume changes.
    ASSERT_EQ(r.size(), 9u);
    EXPECT_EQ(r[0].kind, Kind::PlaySound);
    EXPECT_EQ(r[0].file, "sound/button.mp3");
    EXPECT_FALSE(r[0].loop);
    EXPECT_EQ(r[0].pitch, 1.0f);
    EXPECT_EQ(r[0].pan, 0.0f);
    EXPECT_EQ(r[0].gain, 1.0f);
    EXPECT_FALSE(r[0].missing);
    EXPECT_FALSE(r[0].direct);
    EXPECT_TRUE(r[1].direct);
    EXPECT_TRUE(r[1].missing);
    EXPECT_EQ(r[2].id, 3);
    EXPECT_TRUE(r[2].loop);
    EXPECT_EQ(r[2].pitch, 1.5f);
    EXPECT_EQ(r[2].pan, -1.0f);
    EXPECT_EQ(r[2].gain, 0.5f);
    EXPECT_TRUE(r[2].missing);
    EXPECT_EQ(r[3].kind, Kind::StopSound);
    EXPECT_EQ(r[3].id, 1);
    EXPECT_EQ(r[4].kind, Kind::PreloadSound);
    EXPECT_EQ(r[5].kind, Kind::PreloadMusic);
    EXPECT_EQ(r[6].kind, Kind::PlayMusic);
    EXPECT_TRUE(r[6].loop);
    EXPECT_EQ(r[7].gain, 0.2f);
    EXPECT_EQ(r[8].gain, 1.0f);

    // Counts the direct and the ordinary play of the file together.
    EXPECT_EQ(audio->playCount("sub_button.mp3"), 2u);
    EXPECT_EQ(audio->musicFile(), "sound/bgmusic.mp3");
    EXPECT_EQ(audio->musicVolume(), 1.0f);
    // One line per missing file, however often it is played.
    EXPECT_EQ(engine::Log::records().size(), 1u);
}
