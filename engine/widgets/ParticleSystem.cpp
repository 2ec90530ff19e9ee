/*
 * Runs the clock of a particle effect without simulating particles. Both init paths end in the one
 * that takes values, which reads duration and life and schedules advance. Each tick adds to the
 * elapsed time, which stopSystem and isActive also use, until the last particle would have died.
 */
#include "engine/widgets/ParticleSystem.h"

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/scheduler/Scheduler.h"

namespace engine {
namespace {
const char* const kClockKey = "particle-clock";

std::string directoryOf(const std::string& file) {
    const size_t slash = file.find_last_of('/');
    // The slash is kept so a file name can be appended directly: "fx/fire.plist" gives "fx/", and
    // a name without a slash gives "".
    return slash == std::string::npos ? std::string() : file.substr(0, slash + 1);
}

float number(const ValueMap& values, const char* key, float fallback) {
    auto it = values.find(key);
    return it == values.end() ? fallback : it->second.toFloat();
}
}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& file) {
    return createObject<ParticleSystem>(file);
}

ParticleSystem* ParticleSystem::create(const ValueMap& values, const std::string& textureDirectory) {
    return createObject<ParticleSystem>(values, textureDirectory);
}

bool ParticleSystem::init(const std::string& file) {
    ValueMap values = FileUtils::getInstance()->readPropertyList(file);
    // An empty map gets no warning about the duration, as the init below rejects it.
    if (!values.empty() && values.find("duration") == values.end()) {
        Log::warning("Particle file \"%s\" has no \"duration\"; the system runs until it is stopped",
                     file.c_str());
    }
    if (!init(values, directoryOf(file))) {
        return false;
    }
    file_ = file;
    return true;
}

bool ParticleSystem::init(const ValueMap& values, const std::string& textureDirectory) {
    if (values.empty() || !Node::init()) {
        return false;
    }
    values_ = values;
    textureDirectory_ = textureDirectory;
    duration_ = number(values_, "duration", kDurationForever);
    life_ = number(values_, "particleLifespan", 0.0f);
    schedule([this](float dt) { advance(dt); }, kClockKey, 0.0f);
    return true;
}

std::string ParticleSystem::getTextureFile() const {
    auto it = values_.find("textureFileName");
    return it == values_.end() ? std::string() : textureDirectory_ + it->second.toString();
}

bool ParticleSystem::isActive() const {
    if (finished_ || stoppedAt_ >= 0.0) {
        return false;
    }
    // A negative duration means no end. The epsilon absorbs rounding in the summed time steps.
    return duration_ < 0.0f || elapsed_ < static_cast<double>(duration_) - Scheduler::kTimeEpsilon;
}

void ParticleSystem::stopSystem() {
    // Only the first stop counts; a repeated call would otherwise push the end further back.
    if (stoppedAt_ < 0.0) {
        stoppedAt_ = elapsed_;
    }
}

void ParticleSystem::resetSystem() {
    elapsed_ = 0.0;
    stoppedAt_ = -1.0;
    finished_ = false;
    // The clock is unscheduled when the system finishes, so a restart has to schedule it again.
    schedule([this](float dt) { advance(dt); }, kClockKey, 0.0f);
}

void ParticleSystem::advance(float dt) {
    elapsed_ += dt;
    double emittingUntil = duration_ < 0.0f ? -1.0 : static_cast<double>(duration_);
    // The earlier of the stop time and the duration ends emission. With duration 2 and life 1 the
    // system finishes at 3, or at 1.5 when stopped at 0.5. An endless system that was never
    // stopped keeps -1 and returns below.
    if (stoppedAt_ >= 0.0 && (emittingUntil < 0.0 || stoppedAt_ < emittingUntil)) {
        emittingUntil = stoppedAt_;
    }
    if (emittingUntil < 0.0 || elapsed_ < emittingUntil + life_ - Scheduler::kTimeEpsilon) {
        return;
    }
    finished_ = true;
    unschedule(kClockKey);
    if (autoRemove_) {
        // Removal comes last because it may release the final reference to this object.
        removeFromParent();
    }
}

}  // namespace engine
