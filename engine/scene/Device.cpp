/*
 * Keeps the device settings and message boxes in process-wide variables that the static setters
 * write and the getters read; nothing here calls the platform.
 */
#include "engine/scene/Device.h"

#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"

namespace engine {
namespace {
bool gKeepScreenOn = false;
bool gAccelerometer = false;
float gAccelerometerInterval = 0.0f;
std::vector<Device::MessageBox> gMessageBoxes;

// The constant exists for its initialiser, which registers the reset; the values there must match
// the initial ones above.
[[maybe_unused]] const bool kRegistered =
    ProcessState::add("engine::Device", ProcessState::Stage::Services, [] {
        gKeepScreenOn = false;
        gAccelerometer = false;
        gAccelerometerInterval = 0.0f;
        gMessageBoxes.clear();
    });
}  // namespace

void Device::setKeepScreenOn(bool on) {
    gKeepScreenOn = on;
}
bool Device::isKeepScreenOn() {
    return gKeepScreenOn;
}
void Device::setAccelerometerEnabled(bool enabled) {
    gAccelerometer = enabled;
}
bool Device::isAccelerometerEnabled() {
    return gAccelerometer;
}
void Device::setAccelerometerInterval(float seconds) {
    gAccelerometerInterval = seconds;
}
float Device::getAccelerometerInterval() {
    return gAccelerometerInterval;
}

// Returns at once: the box is logged and added to a list that grows until the reset.
void Device::showMessageBox(const std::string& title, const std::string& text) {
    Log::print("message box: %s: %s", title.c_str(), text.c_str());
    gMessageBoxes.push_back(MessageBox{title, text});
}

// Returns a copy, so later boxes do not show up in it.
std::vector<Device::MessageBox> Device::getMessageBoxes() {
    return gMessageBoxes;
}

}  // namespace engine
