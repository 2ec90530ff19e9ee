#include "sdk/config/TypeConvert.h"

#include <cstring>

namespace nimbo {
namespace {

// The wire names, in one table: the three device types, the five platforms, the seven modes.
constexpr const char* kNames[] = {
    "iPhone",   "iPad",        "android",                                        // device types 1..3
    "appstore", "googleplay",  "amazon",  "h5",    "aiyouxi",                    // platforms 1..5
    "screen",   "screen_full", "stickee", "popup", "banner",  "native", "more",  // modes 0..6
};
constexpr int kDeviceTypes = 0;
constexpr int kPlatforms = 3;
constexpr int kModes = 8;

// The index within [first, first + count) of the name equal to `text`, or -1.
int find(const char* text, int first, int count) {
    if (!text) {
        return -1;
    }
    for (int i = 0; i < count; ++i) {
        if (std::strcmp(text, kNames[first + i]) == 0) {
            return i;
        }
    }
    return -1;
}

bool equals(const char* text, const char* name) {
    return text && std::strcmp(text, name) == 0;
}

}  // namespace

const char* TypeConvert::toString(DeviceType value) {
    return value >= 1 && value <= 3 ? kNames[kDeviceTypes + value - 1] : "undefine";
}

const char* TypeConvert::toString(Platform value) {
    return value >= 1 && value <= 5 ? kNames[kPlatforms + value - 1] : "";
}

const char* TypeConvert::toString(DeviceDirection value) {
    return value == kDeviceDirectionHorizontal ? "h" : "v";
}

const char* TypeConvert::toString(Mode value) {
    return value >= 0 && value <= 6 ? kNames[kModes + value] : kNames[kModes + kModeStickee];
}

const char* TypeConvert::toString(UserMode /*value*/) {
    return "ayx_close";
}

const char* TypeConvert::toString(StartFullShowMode value) {
    return value == kStartFullShowModeAlways ? "always" : "once";
}

const char* TypeConvert::toString(MarkMode /*value*/) {
    return "package_update";
}

DeviceType TypeConvert::toDeviceType(const char* text) {
    return static_cast<DeviceType>(find(text, kDeviceTypes, 3) + 1);
}

Platform TypeConvert::toPlatform(const char* text) {
    return static_cast<Platform>(find(text, kPlatforms, 5) + 1);
}

DeviceDirection TypeConvert::toDeviceDirection(const char* text) {
    return equals(text, "h") ? kDeviceDirectionHorizontal : kDeviceDirectionVertical;
}

Mode TypeConvert::toMode(const char* text) {
    const int index = find(text, kModes, 7);
    return index < 0 ? kModeStickee : static_cast<Mode>(index);
}

UserMode TypeConvert::toUserMode(const char* /*text*/) {
    return kUserModeAyxClose;
}

MarkMode TypeConvert::toMarkMode(const char* /*text*/) {
    return kMarkModePackageUpdate;
}

StartFullShowMode TypeConvert::toStartFullShowMode(const char* text) {
    return equals(text, "always") ? kStartFullShowModeAlways : kStartFullShowModeOnce;
}

}  // namespace nimbo
