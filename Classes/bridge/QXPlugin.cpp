/*
 * Answers questions about device, app, screen and A/B test, mostly by asking Java, and hands
 * Java's results to receivers stored in static slots. Safe areas are worked out from the director
 * and the view, which convert between design units and pixels. Several operations have no
 * counterpart here and are empty or return a constant. The slots and the cached store name are
 * shared static state, emptied together by a registered process-state reset.
 */
#include "bridge/QXPlugin.h"

#include <utility>

#include "bridge/JavaBoundary.h"
#include "engine/base/ProcessState.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"

std::function<void(bool)> QXPlugin::sQueryNotificatonSettingCallback;
std::function<void(const std::string&, const std::string&)> QXPlugin::sDataDidUpdateCallback;
std::function<void(bool)> QXPlugin::sRemoteConfigCallback;
std::string QXPlugin::sAppStoreName;
// Its value matters less than its initializer, which registers the reset while statics are being
// set up. It stands after the four variables it clears, since statics of one source file are
// initialized in order of definition. A new receiver or cached value needs its own line in the
// lambda, or it survives a reset.
const bool QXPlugin::kProcessState =
    engine::ProcessState::add("QXPlugin's callbacks", engine::ProcessState::Stage::Managers, [] {
        sQueryNotificatonSettingCallback = nullptr;
        sDataDidUpdateCallback = nullptr;
        sRemoteConfigCallback = nullptr;
        sAppStoreName.clear();
    });

void QXPlugin::onQueryNotificatonSetting(bool enabled) {
    std::function<void(bool)> receiver = std::move(sQueryNotificatonSettingCallback);
    // A moved-from std::function has an unspecified content, so the slot is emptied explicitly.
    // This has to happen before the call: done afterwards, it would wipe a receiver installed by a
    // follow-up query.
    sQueryNotificatonSettingCallback = nullptr;
    if (receiver) {
        receiver(enabled);
    }
}

void QXPlugin::onDataDidUpdate(const std::string& key, const std::string& value) {
    // A copy: the receiver may empty or replace the slot while it runs.
    auto receiver = sDataDidUpdateCallback;
    if (receiver) {
        receiver(key, value);
    }
}

void QXPlugin::onRemoteConfig(bool ok) {
    // Copied for the same reason as in onDataDidUpdate: assigning to the slot from inside the
    // receiver would otherwise destroy the function being run.
    auto receiver = sRemoteConfigCallback;
    if (receiver) {
        receiver(ok);
    }
}

// The receiver is stored before Java is asked, so even an answer that arrives during the call
// finds it. There is one slot: a second query before the first answer replaces the first receiver,
// which is then never called.
void QXPlugin::queryNotificationSetting(std::function<void(bool)> onAnswer) {
    sQueryNotificatonSettingCallback = std::move(onAnswer);
    queryNotificationSettingJNI();
}

void QXPlugin::doNotificationAuthorization() {
    doNotificationAuthorizationJNI();
}

// Compares sizes only, in design units. With a window of 1136 x 640, a safe area of 1048 x 640
// gives true and one of 1136 x 640 gives false.
bool QXPlugin::isIphoneX() {
    engine::Director* director = engine::Director::getInstance();
    engine::Rect safe = director->getSafeAreaRect();
    engine::Size window = director->getWinSize();
    return safe.size.width < window.width || safe.size.height < window.height;
}

// Origin and size are scaled per axis, as the two scales may differ. With scales of 1.5 and 2, a
// safe area at (40, 0) of 1000 x 600 becomes (60, 0) of 1500 x 1200. Without a view the rectangle
// stays in design units even when pixels were asked for.
engine::Rect QXPlugin::getSafetyArea(bool inPixels) {
    engine::Director* director = engine::Director::getInstance();
    engine::Rect safe = director->getSafeAreaRect();
    engine::View* view = director->getView();
    if (inPixels && view != nullptr) {
        safe.origin.x *= view->getScaleX();
        safe.size.width *= view->getScaleX();
        safe.origin.y *= view->getScaleY();
        safe.size.height *= view->getScaleY();
    }
    return safe;
}

// Works the other way round from getSafetyArea: the Java value is divided by the vertical scale to
// get design units, so 60 at a scale of 1.5 gives 40. The test for a positive scale prevents a
// division by zero; when a test fails, the Java value is returned unconverted.
float QXPlugin::getSafeAreaBottom(bool inDesignUnits) {
    float bottom = static_cast<float>(getSafeAreaBottomJNI());
    engine::View* view = engine::Director::getInstance()->getView();
    if (inDesignUnits && bottom > 0.0f && view != nullptr && view->getScaleY() > 0.0f) {
        bottom /= view->getScaleY();
    }
    return bottom;
}

float QXPlugin::getDownsampling() {
    return 1.0f;
}

bool QXPlugin::isIpad() {
    return false;
}

std::string QXPlugin::getAppName() {
    return getAppNameJNI();
}

std::string QXPlugin::getDeviceModel() {
    return getDeviceModelJNI();
}

std::string QXPlugin::getSystemVersion() {
    return getSystemVersionJNI();
}

std::string QXPlugin::getAppStoreName() {
    // Only a non-empty name counts as cached, so an empty answer is asked for again on the next
    // call. The process-state reset clears the name and so also leads to a new question.
    if (sAppStoreName.empty()) {
        sAppStoreName = getAppStoreNameJNI();
    }
    return sAppStoreName;
}

// The comparison is exact and case-sensitive, and it goes through the cached name, so repeated
// checks normally cost no Java call.
bool QXPlugin::isAmazon() {
    return getAppStoreName() == "amazon";
}

int QXPlugin::getAppVersionCode() {
    return getAppVersionCodeJNI();
}

bool QXPlugin::isAppPausedByUser() {
    return isAppPausedByUserJNI();
}

bool QXPlugin::isAppInstalled(const std::string& packageName) {
    return isAppInstalledJNI(packageName.c_str());
}

void QXPlugin::openURL(const std::string& url) {
    openURLJNI(url.c_str());
}

void QXPlugin::openAppSettings() {}

void QXPlugin::gotoAppStore(const char* packageName) {
    // Null is turned into the empty text here, so the Java call gets a valid string in both cases.
    gotoAppStoreJNI(packageName != nullptr ? packageName : "");
}

void QXPlugin::showMessageDialog(const std::string& title, const std::string& message,
                                 const std::string& button) {
    showMessageDialogJNI(title.c_str(), message.c_str(), button.c_str());
}

void QXPlugin::toast(const std::string& text) {
    toastJNI(text.c_str());
}

void QXPlugin::onBackPressed() {
    onBackPressedJNI();
}

void QXPlugin::sendGameState(const std::string& state) {
    sendGameStateJni(state.c_str());
}

bool QXPlugin::shouldAuthorizeTracking() {
    return false;
}

void QXPlugin::requestTracking() {}

bool QXPlugin::isHapticsOn() {
    return false;
}

// The number only decides whether to vibrate: 1 and 500 have the same effect, 0 and negative
// values have none. The two-argument overload passes both numbers on without such a test.
void QXPlugin::vibrate(int milliseconds) {
    if (milliseconds >= 1) {
        vibrateJNI();
    }
}

void QXPlugin::vibrate(int first, int second) {
    vibrateJni(first, second);
}

// The named strengths from here to vibrateLong do nothing on this platform; an effect that must be
// felt has to go through one of the vibrate overloads.
void QXPlugin::vibrateLight() {}

void QXPlugin::vibrateMedium() {}

void QXPlugin::vibrateHeavy() {}

void QXPlugin::vibrateRigid() {}

void QXPlugin::vibrate1519() {}

void QXPlugin::vibrate1520() {}

void QXPlugin::vibrate1521() {}

void QXPlugin::vibrateLong() {}

float QXPlugin::getBrightness() {
    // The platform gives no brightness; full brightness is the neutral answer.
    return 1.0f;
}

double QXPlugin::getStatusBarHeight() {
    return getStatusBarHeightJni();
}

bool QXPlugin::copyTextToClipboard(const std::string& text) {
    return copyTextToClipboardJni(text.c_str());
}

void QXPlugin::setStatusBarMode(bool mode) {
    setStatusBarModeJni(mode);
}

int QXPlugin::getABCode() {
    return getABCodeJNI();
}

// Codes 0 and 1 count as not being in a test; 2 is the first that does.
bool QXPlugin::isABTest() {
    return getABCode() > 1;
}

bool QXPlugin::isABUndefinded() {
    return isABUndefindedJNI();
}

int QXPlugin::getABVersionCode() {
    return getABVersionCodeJNI();
}

void QXPlugin::updateABCode(int code, int versionCode) {
    updateABCodeJNI(code, versionCode);
}

// Ties the code to the app version it was stored with. With code 3 stored for version 12, running
// version 12 writes back (3, 12) and returns 3, while version 13 writes (0, 13). An undefined
// state is written as (0, 0), without looking at the app version. The result is read from Java
// after the update, so it is what Java then holds and not a local guess.
int QXPlugin::getAndSetABCode() {
    if (isABUndefindedJNI()) {
        updateABCodeJNI(0, 0);
    } else {
        int appVersion = getAppVersionCodeJNI();
        if (appVersion == getABVersionCodeJNI()) {
            updateABCodeJNI(getABCodeJNI(), appVersion);
        } else {
            updateABCodeJNI(0, appVersion);
        }
    }
    return getABCodeJNI();
}

std::string QXPlugin::getGroup() {
    return getGroupJni();
}

void QXPlugin::ackGroup() {
    ackGroupJni();
}
