#pragma once

namespace nimbo {

// The SDK configuration's exported constants: the retry and restart timing of the configuration
// fetches and of the cross-promotion requests, and the banner's two intervals. Seconds unless counted.
inline constexpr float kStartRetryInterval = 30.0f;  // default of "/cb_interval_req"
inline constexpr float kImageDownloadRetryInterval = 30.0f;
inline constexpr float kLocalCBRetryInterval = 30.0f;
inline constexpr int kLocalCBRetryTimes = 3;
inline constexpr int kAppMaxConsecutives = 2;
inline constexpr float kScreenRestartInterval = 7200.0f;
inline constexpr float kStickeeRestartInterval = 7200.0f;
inline constexpr float kAlertRestartInterval = 7200.0f;
inline constexpr float kBannerRestartInterval = 7200.0f;
inline constexpr float kNativeRestartInterval = 7200.0f;
inline constexpr float kBannerRefreshInterval = 20.0f;
inline constexpr float kBannerDescriptionInterval = 5.0f;

// The timing of the ad server's tracking exchanges (marks, catches, tracked data, errors). The system
// holds no sender of those exchanges, so nothing reads them.
inline constexpr float kMarkRetryInterval = 30.0f;
inline constexpr float kCatchRetryInterval = 30.0f;
inline constexpr float kTrackingDataSendInterval = 3600.0f;
inline constexpr float kTrackingDataSendIntervalShort = 60.0f;
inline constexpr int kTrackingDataSendShortTimes = 3;
inline constexpr int kTrackingDatasPerSending = 100;
inline constexpr float kTrackingServiceRestartInterval = 90.0f;
inline constexpr float kErrorDataSendInterval = 1800.0f;

inline constexpr int kAppConfigRetryTimes = 3;  // requests per fetch cycle, the first included
inline constexpr float kAppConfigRetryInterval = 30.0f;
inline constexpr float kAppConfigRestartInterval = 90.0f;
inline constexpr int kRemoteConfigRetryTimes = 3;
inline constexpr float kRemoteConfigRetryInterval = 30.0f;
inline constexpr float kRemoteConfigRestartInterval = 90.0f;

}  // namespace nimbo
