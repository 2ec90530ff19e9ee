#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace engine {

// What the audio stand-in was asked to do, in order.
struct AudioRecord {
    enum class Kind { PlaySound, StopSound, PreloadSound, PreloadMusic, PlayMusic, MusicVolume };
    Kind kind;
    std::string file;
    bool loop = false;
    float pitch = 1.0f;
    float pan = 0.0f;
    float gain = 1.0f;
    int id = 0;
    // A play that came through the direct path rather than the effect call.
    bool direct = false;
    // The file does not exist in the assets (the call is recorded and answered all the same).
    bool missing = false;
};

// The audio stand-in: nothing is heard; every call is recorded for tests. Sounds get positive ids in
// play order, also when their file is missing, which is flagged and logged once per file. Engine thread
// only.
class AudioPlayer {
public:
    static AudioPlayer* getInstance();

    int playSound(const std::string& file, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                  float gain = 1.0f);
    // The direct path: a sound played straight on the audio engine, at full gain.
    int playDirect(const std::string& file, bool loop = false, float gain = 1.0f);
    void stopSound(int id);
    void preloadSound(const std::string& file);

    void preloadMusic(const std::string& file);
    void playMusic(const std::string& file, bool loop);
    // Clamped to [0, 1].
    void setMusicVolume(float volume);
    float musicVolume() const { return musicVolume_; }
    const std::string& musicFile() const { return musicFile_; }
    bool musicLoops() const { return musicLoop_; }

    // Observe.
    const std::vector<AudioRecord>& records() const { return records_; }
    std::vector<AudioRecord> takeRecords();
    // How often a file was played, by either path.
    size_t playCount(const std::string& file) const;

private:
    AudioPlayer() = default;
    bool isMissing(const std::string& file);
    int play(const std::string& file, bool loop, float pitch, float pan, float gain, bool direct);

    std::vector<AudioRecord> records_;
    std::set<std::string> reportedMissing_;
    std::string musicFile_;
    bool musicLoop_ = false;
    float musicVolume_ = 1.0f;
    int lastId_ = 0;
};

}  // namespace engine
