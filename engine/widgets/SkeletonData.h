#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

// The animations of one skeleton file: names, durations and named events. The file is JSON:
// {"animations": {"<name>": {"duration": 1.25, "events": [{"name": "1", "time": 0.4}]}}}; an
// animation without a numeric "duration" lasts until the largest "time" found anywhere in its object,
// and an event without "time" is at 0. Nothing is drawn, so the atlas is only remembered. Several
// skeleton nodes can share one data object.
class SkeletonData : public Ref {
public:
    struct Event {
        std::string name;
        double time;
    };
    struct Animation {
        std::string name;
        double duration = 0.0;
        std::vector<Event> events;  // by time, then file order
    };

    SkeletonData() = default;
    // Nothing, with one error line, when the file is missing or is not of that shape.
    static SkeletonData* create(const std::string& jsonFile, const std::string& atlasFile,
                                float scale = 1.0f);
    bool init(const std::string& jsonFile, const std::string& atlasFile, float scale);
    // Reads the JSON text; false with the reason when it is not of the shape above. Animations or events
    // of the wrong shape inside a good file are skipped.
    static bool parse(const std::string& json, std::map<std::string, Animation>& out, std::string& error);

    const std::string& getJsonFile() const { return jsonFile_; }
    const std::string& getAtlasFile() const { return atlasFile_; }
    float getScale() const { return scale_; }
    const Animation* findAnimation(const std::string& name) const;
    std::vector<std::string> getAnimationNames() const;

private:
    std::string jsonFile_;
    std::string atlasFile_;
    float scale_ = 1.0f;
    std::map<std::string, Animation> animations_;
};

}  // namespace engine
