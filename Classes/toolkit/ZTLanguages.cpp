/*
 * Loads the strings file into a map the first time the instance is asked for, and answers lookups
 * from that map. Parsing cuts the text into entries at semicolons and each entry into pieces at
 * double quotes, then picks key and value by their position among the pieces.
 */
#include "toolkit/ZTLanguages.h"

#include <utility>
#include <vector>

#include "engine/base/ProcessState.h"
#include "engine/platform/FileUtils.h"

namespace ZTSupports {

namespace {

ZTLanguages* gInstance = nullptr;

// The pointer is nulled as the instance is deleted, so the next curLanguages call builds and loads
// a new one. Pointers obtained earlier must not be kept across this reset.
[[maybe_unused]] const bool kRegistered =
    engine::ProcessState::add("ZTSupports::ZTLanguages", engine::ProcessState::Stage::Managers,
                              [] { delete std::exchange(gInstance, nullptr); });

// The pieces of an entry between its double quotes, empty pieces left out.
std::vector<std::string> piecesOf(const std::string& entry) {
    std::vector<std::string> pieces;
    size_t start = 0;
    // The start may equal the size after a closing quote at the very end; that pass finds no
    // quote, adds nothing and breaks.
    while (start <= entry.size()) {
        const size_t quote = entry.find('"', start);
        const size_t end = quote == std::string::npos ? entry.size() : quote;
        if (end > start) {
            pieces.push_back(entry.substr(start, end - start));
        }
        if (quote == std::string::npos) {
            break;
        }
        start = quote + 1;
    }
    return pieces;
}

}  // namespace

ZTLanguages* ZTLanguages::curLanguages() {
    if (gInstance == nullptr) {
        gInstance = new ZTLanguages();
        gInstance->load();
    }
    return gInstance;
}

const char* ZTLanguages::fileFor(engine::LanguageType language) {
    return language == engine::LanguageType::Japanese ? "jp.txt" : "en.txt";
}

std::map<std::string, std::string> ZTLanguages::parse(const std::string& text) {
    std::map<std::string, std::string> entries;
    size_t at = text.find('"');
    while (at != std::string::npos) {
        // The first semicolon after the opening quote ends the entry, even inside a value, so a
        // value cannot contain one. A last entry without a semicolon runs to the end of the text.
        const size_t semicolon = text.find(';', at);
        const std::string entry =
            text.substr(at, semicolon == std::string::npos ? std::string::npos : semicolon - at);
        const std::vector<std::string> pieces = piecesOf(entry);
        // The entry "play"="Start" gives the pieces play, = and Start, so the value is piece 2.
        // With an empty value only two pieces remain and the entry is skipped.
        if (pieces.size() >= 3) {
            entries[pieces[0]] = pieces[2];
        }
        if (semicolon == std::string::npos) {
            break;
        }
        at = text.find('"', semicolon + 1);
    }
    return entries;
}

void ZTLanguages::load() {
    // Asked again on each load, so a reset also follows a changed device language.
    language_ = engine::Application::getCurrentLanguage();
    const std::string file = fileFor(language_);
    engine::FileUtils* files = engine::FileUtils::getInstance();
    strings_ = files->fileExists(file) ? parse(files->readText(file)) : std::map<std::string, std::string>();
}

void ZTLanguages::resetCurrentLanguage() {
    strings_.clear();
    load();
}

std::string ZTLanguages::valueForString(const std::string& key) {
    auto found = strings_.find(key);
    if (found == strings_.end()) {
        strings_.emplace(key, std::string());
        return key;
    }
    return found->second.empty() ? key : found->second;
}

}  // namespace ZTSupports
