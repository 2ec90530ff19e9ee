/*
 * Chooses the language of the interface and answers lookups of texts, fonts and asset variants for
 * it. The static lists set at start-up decide which codes count as offered; the single instance
 * holds the parsed texts of one language. A lookup goes from the stored or device language to a
 * strings file, which is read once and kept until the language changes. The lists have to be set
 * before the first lookup, because setting them later does not reload texts.
 */
#include "toolkit/LocalizedMgr.h"

#include <stdexcept>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "sdk/core/DeviceInfoManager.h"
#include "sdk/core/JsonUtil.h"

std::string LocalizedMgr::sLanguages;
std::string LocalizedMgr::sLocalizedStringPath;
std::string LocalizedMgr::m_defaltLanguage = "en";
std::map<std::string, std::string> LocalizedMgr::sFonts;
// Used for asset files only; texts fall back straight to the default language.
const std::map<std::string, std::string> LocalizedMgr::sLanguageFallbacks = {
    {"pt-BR", "pt"},
    {"pt-PT", "pt"},
};
// The lists start-up sets; the texts are read again at the first lookup of a fresh instance.
const bool LocalizedMgr::kProcessState =
    engine::ProcessState::add("LocalizedMgr's lists", engine::ProcessState::Stage::Managers, [] {
        // These values must match the initial ones above, so that a reset equals a fresh start.
        sLanguages.clear();
        sLocalizedStringPath.clear();
        m_defaltLanguage = "en";
        sFonts.clear();
    });

namespace {

constexpr const char* kTag = "LocalizedMgr";
// Shorter files cannot hold a member.
constexpr size_t kLeastStringsFileSize = 3;

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

}  // namespace

namespace {
engine::ProcessInstance<LocalizedMgr> gInstance("LocalizedMgr");
}  // namespace

LocalizedMgr* LocalizedMgr::getInstance() {
    return gInstance.get([] { return new LocalizedMgr(); });
}

// A short code is also found inside a longer one: "pt" is found in a list that holds only "pt-BR".
// The empty code is found in any list.
bool LocalizedMgr::foundInList(const std::string& code) {
    return contains(sLanguages, code);
}

void LocalizedMgr::setLanguages(const std::string& list, const std::string& folder) {
    sLanguages = list;
    sLocalizedStringPath = folder;
    // An empty folder stays empty, as a lone "/" would turn the relative paths into absolute ones.
    if (!folder.empty() && folder.back() != '/') {
        sLocalizedStringPath += '/';
    }
}

void LocalizedMgr::setDefaultLanguages(const std::string& code) {
    m_defaltLanguage = code;
}

void LocalizedMgr::setFont(const std::string& code, const std::string& file) {
    sFonts[code] = file;
}

// With kGameFonts set and "en" as the default, "ja" has no entry and gets the font of "en".
std::string LocalizedMgr::getFont() {
    auto font = sFonts.find(getLanguageCode());
    if (font == sFonts.end()) {
        font = sFonts.find(m_defaltLanguage);
    }
    return font == sFonts.end() ? std::string() : font->second;
}

// The code is stored unchecked; currentLanguageCode later decides whether it has texts. An empty
// code drops the choice, and the device's language counts again.
void LocalizedMgr::setPreferredLanguage(const std::string& code) {
    engine::KeyValueStore* store = engine::KeyValueStore::getInstance();
    store->setString(kPreferredLanguageKey, code);
    (void)store->flush();
    // Only after the store is written, since the reload reads the choice back from it.
    getInstance()->reloadLocalizedStrings();
}

std::string LocalizedMgr::getPreferredLanguage() {
    return engine::KeyValueStore::getInstance()->getString(kPreferredLanguageKey, "");
}

std::string LocalizedMgr::getLanguage() {
    nimbo::DeviceInfoManager* device = nimbo::DeviceInfoManager::getInstance();
    const std::string tag = device->getLanguageTag();
    // A listed tag such as "pt-BR" is kept whole; an unlisted one such as "de-AT" gives way to the
    // device's plain language code.
    std::string lang = tag.empty() || foundInList(tag) ? tag : device->getLanguageCode();
    // The markers are searched in the full tag because lang may already be cut to the plain code.
    // "zh-CN" gives "zh-Hans" and "zh-TW" gives "zh-Hant"; when the list lacks "zh-Hans", every
    // Chinese tag gives "zh-Hant".
    if (contains(lang, "zh")) {
        if (foundInList("zh-Hans")) {
            for (const char* marker : kSimplifiedChineseMarkers) {
                if (contains(tag, marker)) {
                    return "zh-Hans";
                }
            }
        }
        return "zh-Hant";
    }
    // Java's older locale code for Indonesian.
    if (lang == "in") {
        lang = "id";
    }
    return lang;
}

// A stored choice is returned without a look at the list, so callers that need an offered language
// test it themselves. The result is empty when there is neither a choice nor a device language.
std::string LocalizedMgr::getLanguageCode() {
    std::string preferred = getPreferredLanguage();
    if (!preferred.empty()) {
        return preferred;
    }
    std::string device = getLanguage();
    return device.empty() || foundInList(device) ? device : m_defaltLanguage;
}

std::string LocalizedMgr::getRecommendLanguage() {
    std::string device = getLanguage();
    // The default needs its own test because the list leaves it out. With default "en", a device
    // in "en" gives "en" and one in an unlisted language gives "".
    if (device == m_defaltLanguage) {
        return m_defaltLanguage;
    }
    return device.empty() || foundInList(device) ? device : std::string();
}

std::string LocalizedMgr::currentLanguageCode() {
    std::string code = getLanguageCode();
    // The default code is normally not in the list, so it takes the last return, without a check
    // that its file exists.
    if ((code.empty() || foundInList(code)) &&
        engine::FileUtils::getInstance()->fileExists(localizedStringFilePath(code))) {
        return code;
    }
    return m_defaltLanguage;
}

std::string LocalizedMgr::localizedStringFilePath(const std::string& code) {
    return sLocalizedStringPath + code + ".json";
}

void LocalizedMgr::reloadLocalizedStrings() {
    std::string next = currentLanguageCode();
    if (next == currentLanguage_) {
        return;
    }
    // Dropped before the read, which can return early without touching strings_; otherwise the
    // texts of the previous language would stay on show.
    if (!currentLanguage_.empty()) {
        strings_ = rapidjson::Document();
    }
    // Set before the read, which builds its path from it, and kept when the read fails, so later
    // lookups do not try the file again each time.
    currentLanguage_ = next;
    readLocalizedStrings();
}

bool LocalizedMgr::readLocalizedStrings() {
    const std::string path = localizedStringFilePath(currentLanguage_);
    engine::FileUtils* files = engine::FileUtils::getInstance();
    if (!files->fileExists(path)) {
        engine::Log::tagged(engine::LogLevel::Warning, kTag, "no strings file %s: every text shows its key",
                            path.c_str());
        return false;
    }
    const std::string text = files->readText(path);
    if (text.size() < kLeastStringsFileSize) {
        engine::Log::tagged(engine::LogLevel::Warning, kTag,
                            "strings file %s is empty: every text shows its key", path.c_str());
        return false;
    }
    std::string error;
    if (!engine::Json::parse(strings_, text, &error)) {
        engine::Log::tagged(engine::LogLevel::Error, kTag,
                            "strings file %s does not parse (%s): every text shows its key", path.c_str(),
                            error.c_str());
        strings_ = rapidjson::Document();
        return false;
    }
    if (!strings_.IsObject()) {
        // Any other root would answer pointers such as "/0" with texts that are no keys.
        engine::Log::tagged(engine::LogLevel::Error, kTag,
                            "strings file %s is not a JSON object: every text shows its key", path.c_str());
        strings_ = rapidjson::Document();
        return false;
    }
    return true;
}

std::string LocalizedMgr::localizedString(const std::string& key) {
    if (currentLanguage_.empty()) {
        reloadLocalizedStrings();
    }
    const std::string pointer = "/" + key;
    if (!nimbo::JsonUtil::contains(pointer, strings_)) {
        return key;
    }
    try {
        return nimbo::JsonUtil::stringValue(pointer, strings_);
    } catch (const std::runtime_error&) {
        // A member that holds no text shows its key, like a missing one.
        return key;
    }
}

std::string LocalizedMgr::getLocalizedString(const std::string& key) {
    return getInstance()->localizedString(key);
}

std::string LocalizedMgr::localizedAndroidString(const std::string& key) {
    return "@string/" + key;
}

std::string LocalizedMgr::localizedFilePath(const std::string& path, const std::string& code) {
    std::string variant = path;
    const size_t dot = path.rfind('.');
    if (dot == std::string::npos) {
        variant += "-" + code;
    } else {
        // "img/logo.png" with "ja" becomes "img/logo-ja.png".
        variant.insert(dot, "-" + code);
    }
    return engine::FileUtils::getInstance()->fileExists(variant) ? variant : std::string();
}

std::string LocalizedMgr::getLocalizedFile(const std::string& path) {
    if (path.empty()) {
        return path;
    }
    // Uses the interface language and not currentLanguageCode, so a variant is found even when
    // that language has no strings file.
    const std::string code = getLanguageCode();
    if (!code.empty() && !foundInList(code)) {
        return path;
    }
    std::string variant = localizedFilePath(path, code);
    if (!variant.empty()) {
        return variant;
    }
    // For "pt-BR", "logo-pt-BR.png" is tried first, then "logo-pt.png", then the plain file.
    auto fallback = sLanguageFallbacks.find(code);
    if (fallback != sLanguageFallbacks.end() && (fallback->second.empty() || foundInList(fallback->second))) {
        variant = localizedFilePath(path, fallback->second);
        if (!variant.empty()) {
            return variant;
        }
    }
    return path;
}
