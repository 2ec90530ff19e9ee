/*
 * Turns each audio request into an AudioRecord appended to one list, and plays nothing. Both ways
 * of playing a sound meet in play, which hands out the ids, while the music calls also keep the
 * current file, loop flag and volume. Whoever calls takeRecords empties the list, and playCount
 * then starts again from zero.
 */
#include "engine/platform/AudioPlayer.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {
ProcessInstance<AudioPlayer> gInstance("engine::AudioPlayer", ProcessState::Stage::Services);
}  // namespace

AudioPlayer* AudioPlayer::getInstance() {
    // The constructor is private, so the object is made by a lambda written inside the class's own
    // member.
    return gInstance.get([] { return new AudioPlayer(); });
}

bool AudioPlayer::isMissing(const std::string& file) {
    if (FileUtils::getInstance()->fileExists(file)) {
        return false;
    }
    // insert reports true for a new name alone, which limits the warning to once per file; the
    // result is true on every call.
    if (reportedMissing_.insert(file).second) {
        Log::warning("AudioPlayer: sound file \"%s\" not found", file.c_str());
    }
    return true;
}

int AudioPlayer::play(const std::string& file, bool loop, float pitch, float pan, float gain, bool direct) {
    AudioRecord r{AudioRecord::Kind::PlaySound, file};
    r.loop = loop;
    r.pitch = pitch;
    r.pan = pan;
    r.gain = gain;
    // A missing file uses up an id as well, so the first play returns 1 and the second 2 whatever
    // the assets hold.
    r.id = ++lastId_;
    r.direct = direct;
    r.missing = isMissing(file);
    records_.push_back(std::move(r));
    return lastId_;
}

int AudioPlayer::playSound(const std::string& file, bool loop, float pitch, float pan, float gain) {
    return play(file, loop, pitch, pan, gain, false);
}

int AudioPlayer::playDirect(const std::string& file, bool loop, float gain) {
    return play(file, loop, 1.0f, 0.0f, gain, true);
}

// The id is recorded as given, without checking that such a sound was played.
void AudioPlayer::stopSound(int id) {
    AudioRecord r{AudioRecord::Kind::StopSound, std::string()};
    r.id = id;
    records_.push_back(std::move(r));
}

void AudioPlayer::preloadSound(const std::string& file) {
    AudioRecord r{AudioRecord::Kind::PreloadSound, file};
    r.missing = isMissing(file);
    records_.push_back(std::move(r));
}

void AudioPlayer::preloadMusic(const std::string& file) {
    AudioRecord r{AudioRecord::Kind::PreloadMusic, file};
    r.missing = isMissing(file);
    records_.push_back(std::move(r));
}

void AudioPlayer::playMusic(const std::string& file, bool loop) {
    AudioRecord r{AudioRecord::Kind::PlayMusic, file};
    r.loop = loop;
    r.missing = isMissing(file);
    records_.push_back(std::move(r));
    // The current music changes even when the file is missing.
    musicFile_ = file;
    musicLoop_ = loop;
}

void AudioPlayer::setMusicVolume(float volume) {
    // The record gets the clamped value: a request for 1.5 is stored and recorded as 1.
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    AudioRecord r{AudioRecord::Kind::MusicVolume, std::string()};
    r.gain = musicVolume_;
    records_.push_back(std::move(r));
}

std::vector<AudioRecord> AudioPlayer::takeRecords() {
    // Swapping leaves the list empty without copying; ids and the set of reported files carry on.
    std::vector<AudioRecord> out;
    out.swap(records_);
    return out;
}

size_t AudioPlayer::playCount(const std::string& file) const {
    return static_cast<size_t>(std::count_if(records_.begin(), records_.end(), [&](const AudioRecord& r) {
        return r.kind == AudioRecord::Kind::PlaySound && r.file == file;
    }));
}

}  // namespace engine
