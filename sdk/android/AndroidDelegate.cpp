#include "sdk/android/AndroidDelegate.h"

#include <limits>

#include "sdk/android/JavaBoundary.h"
#include "sdk/android/JavaStaticCall.h"

namespace nimbo {
namespace {

namespace responder = java::OrvaneGameShowResponder;

void tell(const java::StaticMethod& method, std::initializer_list<JavaArg> args = {}) {
    JavaStaticCall::callVoid(method, args);
}

// Java longs are signed: a count beyond their range is sent as the largest one.
std::int64_t asLong(std::uint64_t count) {
    constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    return static_cast<std::int64_t>(count > kMax ? kMax : count);
}

// Made at load: the Java start entry hands this one delegate to the façade.
[[maybe_unused]] AndroidDelegate* const kLoaded = AndroidDelegate::getInstance();

}  // namespace

AndroidDelegate* AndroidDelegate::getInstance() {
    static AndroidDelegate* instance = new AndroidDelegate();
    return instance;
}

bool AndroidDelegate::shouldDisplayInterstitial() {
    return JavaStaticCall::callBool(responder::shouldDisplayInterstitial, true);
}

void AndroidDelegate::didDisplayInterstitial(const AppScreenItem& item, const std::string& location) {
    tell(responder::didDisplayInterstitial, {location, item.serialize()});
}

void AndroidDelegate::didCloseInterstitial() {
    tell(responder::didCloseInterstitial);
}

void AndroidDelegate::didClickInterstitial(const AppScreenItem& item, const std::string& location) {
    tell(responder::didClickInterstitial, {location, item.serialize()});
}

void AndroidDelegate::didFailedToShowInterstitial(const std::string& text) {
    tell(responder::didFailedToShowInterstitial, {text});
}

bool AndroidDelegate::shouldDisplayStartInterstitial() {
    return JavaStaticCall::callBool(responder::shouldDisplayStartInterstitial, false);
}

void AndroidDelegate::didDisplayStartInterstitial(const std::string& location) {
    tell(responder::didDisplayStartInterstitial, {location});
}

void AndroidDelegate::didCloseStartInterstitial() {
    tell(responder::didCloseStartInterstitial);
}

void AndroidDelegate::didClickStartInterstitial(const std::string& location) {
    tell(responder::didClickStartInterstitial, {location});
}

void AndroidDelegate::didDisplayStickee(const std::string& location) {
    tell(responder::didDisplayStickee, {location});
}

void AndroidDelegate::didCloseStickee() {
    tell(responder::didCloseStickee);
}

void AndroidDelegate::didClickStickee(const std::string& location) {
    tell(responder::didClickStickee, {location});
}

void AndroidDelegate::didCacheAlertData() {
    tell(responder::didCacheAlertData);
}

void AndroidDelegate::didDisplayAlert(const std::string& location) {
    tell(responder::didDisplayAlert, {location});
}

void AndroidDelegate::didCloseAlert() {
    tell(responder::didCloseAlert);
}

void AndroidDelegate::didClickAlert(const std::string& location) {
    tell(responder::didClickAlert, {location});
}

void AndroidDelegate::didDisplayBanner(const AppBannerItem& item, const std::string& location) {
    tell(responder::didDisplayBanner, {location, item.serialize()});
}

void AndroidDelegate::didHideBanner(const std::string& location) {
    tell(responder::didHideBanner, {location});
}

void AndroidDelegate::didClickBanner(const AppBannerItem& item, const std::string& location) {
    tell(responder::didClickBanner, {location, item.serialize()});
}

void AndroidDelegate::didDisplayNative(const std::string& location) {
    tell(responder::didDisplayNative, {location});
}

void AndroidDelegate::didHideNative(const std::string& text) {
    tell(responder::didHideNative, {text});
}

void AndroidDelegate::didClickNative(const std::string& location) {
    tell(responder::didClickNative, {location});
}

bool AndroidDelegate::shouldDisplayMore() {
    return JavaStaticCall::callBool(responder::shouldDisplayMore, true);
}

void AndroidDelegate::didRefreshMore(std::uint64_t total, std::uint64_t ready) {
    tell(responder::didRefreshMore, {asLong(total), asLong(ready)});
}

void AndroidDelegate::didDisplayMore(const std::string& location) {
    tell(responder::didDisplayMore, {location});
}

void AndroidDelegate::didCloseMore() {
    tell(responder::didCloseMore);
}

void AndroidDelegate::didClickMore(const std::string& location) {
    tell(responder::didClickMore, {location});
}

void AndroidDelegate::didReciveError(const std::string& name, const std::string& event,
                                     const std::string& reason) {
    tell(responder::didReciveError, {name, event, reason});
}

void AndroidDelegate::didReciveWebRespondTimeTrack(const std::string& text1, const std::string& text2,
                                                   const std::string& text3) {
    tell(responder::didReciveWebRespondTimeTrack, {text1, text2, text3});
}

}  // namespace nimbo
