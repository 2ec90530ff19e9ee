#include "tests/sdk_promo_jvm/PromoTestSupport.h"

#include <android/asset_manager_jni.h>

#include <algorithm>

#include "sdk/android/FileManagerAndroid.h"
#include "sdk/config/AppAlertItem.h"
#include "sdk/config/AppBannerItem.h"
#include "sdk/config/AppMoreItem.h"
#include "sdk/config/AppNativeItem.h"
#include "sdk/config/AppScreenItem.h"
#include "sdk/config/AppStickeeItem.h"
#include "sdk/config/LocalCBItem.h"
#include "sdk/core/Console.h"
#include "sdk/core/Schedule.h"
#include "sdk/core/TimeManager.h"
#include "sdk/promo/AppManagerAux.h"
#include "sdk/promo/BannerShower.h"
#include "sdk/promo/DownloadManager.h"
#include "sdk/promo/LocalCBManager.h"
#include "tests/support/jvm/JavaHarness.h"

namespace promotest {
namespace {

// Points the SDK's file manager at the asset root `root`, as the context entry does.
void useAssetRoot(const std::string& root) {
    JNIEnv* env = jvm::env();
    jclass cls = env->FindClass("android/content/res/AssetManager");
    ASSERT_NE(cls, nullptr);
    jmethodID create = env->GetMethodID(cls, "<init>", "(Ljava/lang/String;)V");
    jstring path = env->NewStringUTF(root.c_str());
    jobject assets = env->NewObject(cls, create, path);
    nimbo::FileManagerAndroid::setAssetManager(AAssetManager_fromJava(env, assets));
    env->DeleteLocalRef(assets);
    env->DeleteLocalRef(path);
    env->DeleteLocalRef(cls);
}

template <class T>
void reset() {
    nimbo::DownloadManager<T>* downloads = nimbo::DownloadManager<T>::getInstance();
    downloads->setAllDownloadedCallback({});
    downloads->setCache(0);
    downloads->setUseCacheIfFails(false);
    downloads->setApps({});
}

}  // namespace

std::string imageUrl(const std::string& name) {
    return sdktest::server().tlsUrl("/img/" + name + ".png");
}

std::string writablePath(const std::string& name) {
    return jvm::writableDir() + "/" + name;
}

ConsoleLines::ConsoleLines() {
    nimbo::Console::setListener([this](const std::string& line) {
        std::lock_guard<std::mutex> lock(mutex_);
        lines_.push_back(line);
    });
}

ConsoleLines::~ConsoleLines() {
    nimbo::Console::setListener({});
}

size_t ConsoleLines::count(const std::string& line) {
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<size_t>(std::count(lines_.begin(), lines_.end(), line));
}

std::vector<recordtest::Report> PromoTest::reported(size_t n) {
    std::vector<recordtest::Report> heard;
    EXPECT_TRUE(configtest::pump([&] {
        for (const recordtest::Report& r : reports.take()) {
            heard.push_back(r);
        }
        return heard.size() >= n;
    }));
    return heard;
}

void PromoTest::SetUp() {
    server().clearScripts();
    configtest::ConfigTest::SetUp();
    server().reset();
}

void PromoTest::TearDown() {
    nimbo::BannerShower* banner = nimbo::BannerShower::getInstance();
    banner->hide(true);
    banner->setItem(nimbo::AppBannerItem());
    banner->BannerShower::setPos(false, 2);
    for (const char* restart : {"Screen", "Stickee", "Alert", "Banner", "Native"}) {
        nimbo::TimeManager::getInstance()->setRestartCallback(restart, 7200.0f, {});
    }
    reset<nimbo::AppScreenItem>();
    reset<nimbo::AppStickeeItem>();
    reset<nimbo::AppAlertItem>();
    reset<nimbo::AppBannerItem>();
    reset<nimbo::AppNativeItem>();
    reset<nimbo::AppMoreItem>();
    reset<nimbo::LocalCBItem>();
    nimbo::Schedule::getInstance()->unschedule("doDownload");
    // What is still in flight ends here; its completion belongs to a list that is gone.
    EXPECT_TRUE(configtest::pump([this] {
        for (const loopback::Request& request : server().requests()) {
            if (request.finished == std::chrono::steady_clock::time_point()) {
                return false;
            }
        }
        return true;
    }));
    configtest::drainWorker();
    if (assets_) {
        useAssetRoot(jvm::assetRoot());
        assets_.reset();
    }
    configtest::ConfigTest::TearDown();
}

void PromoTest::packageAssets(const std::map<std::string, std::string>& files) {
    assets_ = std::make_unique<testsupport::TempDir>();
    for (const auto& [name, bytes] : files) {
        assets_->write(name, bytes);
    }
    useAssetRoot(assets_->path());
}

}  // namespace promotest
