#include "tests/sdk_config_jvm/ConfigTestSupport.h"

#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>

#include "BuildSettings.h"
#include "sdk/config/AppConfigManager.h"
#include "sdk/core/AsyncTask.h"
#include "sdk/core/Schedule.h"
#include "sdk/core/UserDefaultManager.h"
#include "tests/support/jvm/JavaHarness.h"

namespace configtest {

std::string appConfigTarget() {
    return std::string("/pellumres/projconfig2/") + buildsettings::appPackageName + "/" +
           buildsettings::appVersionName + ".json";
}

std::string remoteConfigTarget() {
    return std::string("/pellumres/projconfig9/") + buildsettings::appPackageName + "/app.json";
}

std::string localListTarget(const std::string& name) {
    return "/pellumres/ccbconfig/config/android/" + name + ".json";
}

std::string bucketUrl(const std::string& target) {
    return sdktest::server().tlsUrl(target);
}

loopback::Answer answer(int status, const std::string& body, const std::string& etag) {
    loopback::Answer scripted;
    scripted.status = status;
    scripted.body = body;
    scripted.etag = etag;
    return scripted;
}

std::string writableFile(const std::string& name) {
    std::ifstream in(jvm::writableDir() + "/" + name, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void writeWritableFile(const std::string& name, const std::string& content) {
    std::ofstream(jvm::writableDir() + "/" + name, std::ios::binary) << content;
}

std::string stored(const std::string& key) {
    return nimbo::UserDefaultManager::getInstance()->getStringForKey(key.c_str(), "");
}

void drainWorker() {
    auto reached = std::make_shared<std::atomic<bool>>(false);
    nimbo::addAsyncTask([] { return true; }, [reached](bool) { *reached = true; });
    EXPECT_TRUE(pump([reached] { return reached->load(); }))
        << "the SDK worker did not get through its queue";
}

bool pump(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    return sdktest::pumpUntil(done, timeout);
}

void advance(float seconds) {
    nimbo::Schedule::getInstance()->update(0.0f);
    nimbo::Schedule::getInstance()->update(seconds);
}

void ConfigTest::SetUp() {
    server().installCannedDefaults();
    std::shared_ptr<Heard> heard = heard_;
    nimbo::AppConfigManager::getInstance()->setCacheCallback([heard](bool ok) {
        std::lock_guard<std::mutex> lock(heard->mutex);
        heard->cache.push_back(ok);
    });
}

void ConfigTest::TearDown() {
    nimbo::AppConfigManager::getInstance()->setCacheCallback({});
}

std::vector<bool> ConfigTest::cacheResults() const {
    std::lock_guard<std::mutex> lock(heard_->mutex);
    return heard_->cache;
}

bool ConfigTest::waitForAppConfigResults(size_t n) {
    return pump([this, n] { return cacheResults().size() >= n; });
}

}  // namespace configtest
