#pragma once

#include "sdk/config/Enumerations.h"

namespace nimbo {

// Every conversion between an SDK enumeration and its wire form. Texts are compared whole and
// case-sensitively; values outside the tables map to the fallbacks, never fail. The texts returned
// live for the whole run.
class TypeConvert {
public:
    static const char* toString(DeviceType value);
    static const char* toString(Platform value);
    static const char* toString(DeviceDirection value);
    static const char* toString(Mode value);
    static const char* toString(UserMode value);
    static const char* toString(StartFullShowMode value);
    static const char* toString(MarkMode value);

    static DeviceType toDeviceType(const char* text);
    static Platform toPlatform(const char* text);
    static DeviceDirection toDeviceDirection(const char* text);
    static Mode toMode(const char* text);
    static UserMode toUserMode(const char* text);
    static MarkMode toMarkMode(const char* text);
    static StartFullShowMode toStartFullShowMode(const char* text);

    static int toInt(FrameType value) { return value; }
    static int toInt(StoreJumpAction value) { return value; }
    static int toInt(StoreMode value) { return value; }
    static int toInt(DownloadMode value) { return value; }
    static FrameType toFrameType(int value) { return static_cast<FrameType>(value); }
    static StoreJumpAction toStoreJumpAction(int value) { return static_cast<StoreJumpAction>(value); }
    static StoreMode toStoreMode(int value) { return static_cast<StoreMode>(value); }
    static DownloadMode toDownloadMode(int value) { return static_cast<DownloadMode>(value); }
};

}  // namespace nimbo
