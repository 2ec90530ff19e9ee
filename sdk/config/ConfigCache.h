#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sdk/config/RecordText.h"
#include "sdk/core/FileManager.h"
#include "sdk/core/JsonUtil.h"
#include "sdk/core/SdkSettings.h"
#include "sdk/core/StringUtil.h"

namespace nimbo {

// Where a configuration manager finds its record at start: the first of its candidate files that
// exists and holds a JSON object. A copy of another shape is passed over like a missing one (one that
// gives no document is reported by the record first); with none, the record keeps its defaults.
// `loaded`, when given, receives the index of the candidate read, or the number of candidates.
class ConfigCache {
public:
    struct Candidate {
        std::string path;
        bool scrambled;  // stored with the SDK's scrambler key
    };

    template <typename Item>
    static std::shared_ptr<const Item> load(const std::vector<Candidate>& candidates,
                                            size_t* loaded = nullptr) {
        auto item = std::make_shared<Item>();
        FileManager* files = FileManager::getInstance();
        if (loaded) {
            *loaded = candidates.size();
        }
        for (size_t i = 0; i < candidates.size(); ++i) {
            const Candidate& candidate = candidates[i];
            if (!files->isFileExist(candidate.path)) {
                continue;
            }
            const std::string text = read(candidate);
            if (RecordText::isObject(text)) {
                item->deserialize(text);
                if (loaded) {
                    *loaded = i;
                }
                return item;
            }
            nbjson::Document document;
            if (!JsonUtil::parse(document, text) || document.IsNull()) {
                Item refused;
                refused.deserialize(text);  // its report of a text that gives no document
            }
        }
        return item;
    }

    // The text of a candidate: unscrambled when it is stored scrambled.
    static std::string read(const Candidate& candidate) {
        FileManager* files = FileManager::getInstance();
        if (!candidate.scrambled) {
            return files->getStringFromFile(candidate.path);
        }
        const auto data = files->getDataFromFile(candidate.path);
        const std::string bytes = data ? std::string(data->begin(), data->end()) : std::string();
        return StringUtil::xorstr(bytes, SdkSettings::get().kS3EncryptedResKey);
    }
};

}  // namespace nimbo
