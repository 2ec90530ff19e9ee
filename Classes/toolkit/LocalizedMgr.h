#pragma once

#include <map>
#include <string>

#include <rapidjson/document.h>

#include "app/DirectStoreKeys.h"

// Parts of a device language tag that mean simplified Chinese, tried in this order.
inline constexpr const char* kSimplifiedChineseMarkers[] = {"zh-Hans", "zh-CN"};

// The language of the interface and everything that depends on it: texts, per-language asset variants
// and the font. The language is the player's stored choice, else the device's language when the game
// has it, else the default. Texts are loaded lazily by the first lookup. Engine thread only.
//
// "Found in the list" means a plain substring search in the configured list, not a comparison with its
// items: before `setLanguages` only the empty code is found.
class LocalizedMgr {
public:
    // What start-up configures: the languages besides the default, the folder of the strings files and
    // the languages that have a font of their own.
    static constexpr const char* kGameLanguages = "ja,ko,zh-Hant,zh-Hans,es,de,pt,ru,fr,it,id,ms,vi,th,pt-BR";
    static constexpr const char* kStringsFolder = "xdata";
    struct FontEntry {
        const char* code;
        const char* file;
    };
    static constexpr FontEntry kGameFonts[] = {
        {"en", "fonts/vistaBold.ttf"},
        {"ko", "fonts/SourceHanSansKR-Bold.ttf"},
        {"vi", "fonts/FrancoisOne-Regular.ttf"},
        {"th", "fonts/tahomabd.ttf"},
    };
    static constexpr const char* kPreferredLanguageKey = directkeys::kPreferredLanguage.text;

    static LocalizedMgr* getInstance();

    // The comma-separated codes besides the default, and the strings folder ("/" is appended when
    // missing).
    static void setLanguages(const std::string& list, const std::string& folder);
    static void setDefaultLanguages(const std::string& code);
    static void setFont(const std::string& code, const std::string& file);
    // The font of the interface language, else the default language's, else "" (the caller's default).
    static std::string getFont();

    // Stores the choice, flushes the store and loads that language's texts when they change.
    static void setPreferredLanguage(const std::string& code);
    static std::string getPreferredLanguage();

    // The device's language mapped to a code of the game (zh-* to zh-Hans or zh-Hant, "in" to "id").
    static std::string getLanguage();
    // The stored choice, else the device's language when found in the list, else the default.
    static std::string getLanguageCode();
    // The device's language when the game offers it, else "".
    static std::string getRecommendLanguage();
    // The language whose texts are loaded: the interface language when its strings file exists,
    // else the default.
    static std::string currentLanguageCode();
    static std::string localizedStringFilePath(const std::string& code);

    void reloadLocalizedStrings();
    // Whether the strings file of the current language parsed as an object.
    bool readLocalizedStrings();
    // The text of the key, or the key itself when the strings lack it (or hold no text there). The key
    // is read as a JSON pointer without escaping: "a/b" is member "b" of member "a", and a key with a
    // "~" is an invalid pointer, so it reads as missing.
    std::string localizedString(const std::string& key);

    static std::string getLocalizedString(const std::string& key);
    // A reference to a string resource of the Java side.
    static std::string localizedAndroidString(const std::string& key);
    // The path with "-<code>" before its last "." (or at its end) when that file exists, else "".
    static std::string localizedFilePath(const std::string& path, const std::string& code);
    // The variant of an asset for the interface language, else for its fallback language, else the
    // path itself. The default language has no variants.
    static std::string getLocalizedFile(const std::string& path);

    LocalizedMgr(const LocalizedMgr&) = delete;
    LocalizedMgr& operator=(const LocalizedMgr&) = delete;

private:
    LocalizedMgr() = default;

    static bool foundInList(const std::string& code);

    static std::string sLanguages;
    static std::string sLocalizedStringPath;
    static std::string m_defaltLanguage;
    static std::map<std::string, std::string> sFonts;
    static const std::map<std::string, std::string> sLanguageFallbacks;
    // Its reset with the process state (the instance's own is beside its getInstance).
    static const bool kProcessState;

    std::string currentLanguage_;
    rapidjson::Document strings_;
};
