#pragma once

#include <map>
#include <string>

#include "engine/scene/Application.h"

namespace ZTSupports {

// The framework's strings file in the device language: "jp.txt" for Japanese, "en.txt" otherwise, a
// sequence of "key"="value"; entries. A key with no value reads as itself. One instance, read when it
// is made and again on resetCurrentLanguage.
class ZTLanguages {
public:
    static ZTLanguages* curLanguages();

    // The value, or the key itself when it has none (a missing key is then kept with an empty value).
    std::string valueForString(const std::string& key);
    // Empties the table and reads the strings file again.
    void resetCurrentLanguage();

    engine::LanguageType getLanguage() const { return language_; }
    // The strings file of a language.
    static const char* fileFor(engine::LanguageType language);
    // The entries of a strings file's text; an entry without a value is left out, a later one for a
    // key replaces an earlier one. Entries are read whole, however long.
    static std::map<std::string, std::string> parse(const std::string& text);

private:
    ZTLanguages() = default;
    void load();

    engine::LanguageType language_ = engine::LanguageType::English;
    std::map<std::string, std::string> strings_;
};

}  // namespace ZTSupports
