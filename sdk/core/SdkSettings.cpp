#include "sdk/core/SdkSettings.h"

#include <cctype>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "BuildSettings.h"
#include "sdk/core/ProcessState.h"

namespace nimbo {
namespace {

struct Holder {
    std::mutex mutex;
    std::map<std::string, std::string> provided;
    const SdkSettings* fixed = nullptr;
    // Settings a reset replaced: a reader on another thread may still hold them, so they are kept.
    std::vector<std::unique_ptr<const SdkSettings>> replaced;
};

Holder& holder() {
    // Never destroyed: SDK threads read the settings while the process exits.
    static Holder* instance = new Holder();
    return *instance;
}

// Fixed once per process, and so read without a lock by every thread; a fresh process fixes them
// again from what it is given. The settings fixed before are kept: a reader may still hold them.
[[maybe_unused]] const bool kRegistered =
    ProcessState::add("nimbo::SdkSettings", ProcessState::Stage::Managers, [] {
        Holder& h = holder();
        std::lock_guard<std::mutex> lock(h.mutex);
        h.provided.clear();
        if (h.fixed) {
            h.replaced.emplace_back(std::exchange(h.fixed, nullptr));
        }
    });

const std::string* givenValue(const Holder& h, const std::string& name, std::string& fromEnvironment) {
    auto it = h.provided.find(name);
    if (it != h.provided.end()) {
        return &it->second;
    }
    std::string variable = "PUZZLE_LOOPBACK_";
    for (char c : name) {
        variable += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    const char* value = std::getenv(variable.c_str());
    if (!value) {
        return nullptr;
    }
    fromEnvironment = value;
    return &fromEnvironment;
}

// "{a|b}" takes the value of a when one is given, else that of b.
std::string placeholderValue(const Holder& h, const std::string& names) {
    size_t begin = 0;
    for (;;) {
        const size_t bar = names.find('|', begin);
        std::string fromEnvironment;
        if (const std::string* value = givenValue(h, names.substr(begin, bar - begin), fromEnvironment)) {
            return *value;
        }
        if (bar == std::string::npos) {
            return "{" + names + "}";
        }
        begin = bar + 1;
    }
}

// Replaces every "{name}" of the text; an unknown placeholder stays as written, so a request built
// from it fails visibly instead of reaching another host.
std::string fill(const Holder& h, const std::string& text) {
    std::string out;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t open = text.find('{', pos);
        size_t close = open == std::string::npos ? std::string::npos : text.find('}', open);
        if (close == std::string::npos) {
            out.append(text, pos, std::string::npos);
            break;
        }
        out.append(text, pos, open - pos);
        out += placeholderValue(h, text.substr(open + 1, close - open - 1));
        pos = close + 1;
    }
    return out;
}

SdkSettings build(const Holder& h) {
    SdkSettings s;
    s.kHttp = "https:";
    s.kNimboBaseURL = fill(h, buildsettings::kNimboBaseURL);
    s.kAppConfigBaseURL = fill(h, buildsettings::kAppConfigBaseURL);
    s.kRemoteConfigBaseUrl = fill(h, buildsettings::kRemoteConfigBaseUrl);
    s.kLocalCBConfigBaseURL = fill(h, buildsettings::kLocalCBConfigBaseURL);
    s.kS3EncryptedResURL = fill(h, buildsettings::kS3EncryptedResURL);
    s.kS3EncryptedResKey = buildsettings::kS3EncryptedResKey;
    s.kStaBaseURL = fill(h, buildsettings::kStaBaseURL);
    s.kCloudBaseURL = fill(h, buildsettings::kCloudBaseURL);
    const auto signKey = h.provided.find("kCloudSignKey");
    s.kCloudSignKey = signKey != h.provided.end() ? signKey->second : buildsettings::kCloudSignKey;
    s.kTimeHost0 = fill(h, buildsettings::kTimeHost0);
    s.kTimeHost1 = fill(h, buildsettings::kTimeHost1);
    s.kTimeHost2 = fill(h, buildsettings::kTimeHost2);
    s.kIPHost0 = fill(h, buildsettings::kIPHost0);
    s.kIPHost1 = fill(h, buildsettings::kIPHost1);
    s.kHttpCertificateFile = fill(h, buildsettings::kHttpCertificateFile);
    s.kAesDefaultKey = buildsettings::aesDefaultKey;
    s.kAesDefaultIV = buildsettings::aesDefaultIv;
    return s;
}

}  // namespace

const SdkSettings& SdkSettings::get() {
    Holder& h = holder();
    std::lock_guard<std::mutex> lock(h.mutex);
    if (!h.fixed) {
        h.fixed = new SdkSettings(build(h));
    }
    return *h.fixed;
}

bool SdkSettings::provide(const std::string& placeholder, const std::string& value) {
    Holder& h = holder();
    std::lock_guard<std::mutex> lock(h.mutex);
    if (h.fixed) {
        return false;
    }
    h.provided[placeholder] = value;
    return true;
}

}  // namespace nimbo
