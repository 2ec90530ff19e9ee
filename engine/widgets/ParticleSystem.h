#pragma once

#include <string>

#include "engine/base/Value.h"
#include "engine/scene/Node.h"
#include "engine/widgets/BlendFunc.h"

namespace engine {

// A particle emitter made from a property list, or from the map of values read from one. Nothing is
// simulated: the system emits for its duration (forever for −1) and ends when its duration plus the
// particle life have passed since it started, then removes itself when so set. Time runs while it is in
// a running scene.
class ParticleSystem : public Node {
public:
    static constexpr float kDurationForever = -1.0f;

    ParticleSystem() = default;
    // Nothing when the file is missing or malformed (the reader logs one line) or holds no values.
    static ParticleSystem* create(const std::string& file);
    // The texture directory is put before the texture file name of the values. Nothing for an empty
    // map.
    static ParticleSystem* create(const ValueMap& values, const std::string& textureDirectory);
    using Node::init;
    virtual bool init(const std::string& file);
    virtual bool init(const ValueMap& values, const std::string& textureDirectory);
    const char* kindName() const override { return "ParticleSystem"; }

    const std::string& getFile() const { return file_; }
    const std::string& getTextureDirectory() const { return textureDirectory_; }
    // The texture directory followed by the values' "textureFileName".
    std::string getTextureFile() const;
    const ValueMap& getValues() const { return values_; }

    void setDuration(float duration) { duration_ = duration; }
    float getDuration() const { return duration_; }
    float getParticleLife() const { return life_; }
    void setAutoRemoveOnFinish(bool remove) { autoRemove_ = remove; }
    bool isAutoRemoveOnFinish() const { return autoRemove_; }
    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }

    // Emitting now.
    bool isActive() const;
    // Every particle has died.
    bool isFinished() const { return finished_; }
    double getElapsed() const { return elapsed_; }
    // Stops emitting; the system ends one particle life later.
    void stopSystem();
    // Starts again from the beginning.
    void resetSystem();

private:
    void advance(float dt);

    std::string file_;
    std::string textureDirectory_;
    ValueMap values_;
    float duration_ = kDurationForever;
    float life_ = 0.0f;
    bool autoRemove_ = false;
    BlendFunc blend_;
    double elapsed_ = 0.0;
    double stoppedAt_ = -1.0;  // elapsed time at which emitting stopped by a call
    bool finished_ = false;
};

}  // namespace engine
