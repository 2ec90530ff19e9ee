#pragma once

namespace nimbo {

// The SDK's enumerations that travel on the wire; `nimbo::TypeConvert` holds their wire forms.
// Fixed underlying types: values outside the named ones arrive from servers and map to fallbacks.
enum Platform : int {
    kPlatformNone = 0,
    kPlatformAppStore = 1,
    kPlatformGooglePlay = 2,
    kPlatformAmazon = 3,
    kPlatformH5 = 4,
    kPlatformAiyouxi = 5
};
enum DeviceType : int {
    kDeviceTypeNone = 0,
    kDeviceTypeIPhone = 1,
    kDeviceTypeIPad = 2,
    kDeviceTypeAndroid = 3
};
enum DeviceDirection : int { kDeviceDirectionVertical = 0, kDeviceDirectionHorizontal = 1 };
enum Mode : int {
    kModeScreen = 0,
    kModeScreenFull = 1,
    kModeStickee = 2,
    kModePopup = 3,
    kModeBanner = 4,
    kModeNative = 5,
    kModeMore = 6
};
enum UserMode : int { kUserModeAyxClose = 0 };
enum MarkMode : int { kMarkModePackageUpdate = 0 };
enum StartFullShowMode : int { kStartFullShowModeOnce = 0, kStartFullShowModeAlways = 1 };
// Carried as plain integers; their meanings belong to the records that hold them.
enum FrameType : int {};
enum StoreJumpAction : int {};
enum StoreMode : int {};
enum DownloadMode : int {};

}  // namespace nimbo
