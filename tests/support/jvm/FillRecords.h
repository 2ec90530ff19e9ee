/*
 * Listens in on the statistics recorder for the length of a case and turns each event it reports
 * into one line of text. The constructor registers a callback that appends to a shared list,
 * take() empties that list, and the destructor unregisters. A mutex guards the list, since events
 * and take() may come from different threads. The recorder is a singleton with one callback set
 * here, so two of these objects should not live at once.
 */
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "sdk/stats/Sta.h"

namespace testsupport {

// The fill records the statistics recorder is handed (path, then the members that tell the fill), while
// the case lives.
class FillRecords {
public:
    FillRecords() {
        // The callback holds its own share of the list, so a call still running while this object
        // goes has somewhere to write.
        std::shared_ptr<Heard> heard = heard_;
        nimbo::Sta::getInstance()->setEventCallback([heard](const char* path, const char* json) {
            rapidjson::Document record;
            record.Parse(json);
            std::string text = path;
            for (const char* name : {"mode", "sdk_id", "ad_id", "event_id", "is_show"}) {
                // A body that is not a JSON object leaves just the path; an absent member is left
                // out, so the text reads like "path mode=x is_show=true".
                const auto member = record.IsObject() ? record.FindMember(name) : record.MemberEnd();
                if (!record.IsObject() || member == record.MemberEnd()) {
                    continue;
                }
                const rapidjson::Value& value = member->value;
                text += std::string(" ") + name + "=" +
                        (value.IsString() ? value.GetString()
                         : value.IsBool() ? (value.GetBool() ? "true" : "false")
                         : value.IsInt()  ? std::to_string(value.GetInt())
                                          : "?");
            }
            std::lock_guard<std::mutex> lock(heard->mutex);
            heard->records.push_back(text);
            return true;
        });
    }
    ~FillRecords() { nimbo::Sta::getInstance()->setEventCallback(nullptr); }
    FillRecords(const FillRecords&) = delete;
    FillRecords& operator=(const FillRecords&) = delete;

    // Returns the records in order of arrival and leaves the list empty, so a second call gives
    // only what came since.
    std::vector<std::string> take() {
        std::lock_guard<std::mutex> lock(heard_->mutex);
        std::vector<std::string> taken;
        taken.swap(heard_->records);
        return taken;
    }

private:
    struct Heard {
        std::mutex mutex;
        std::vector<std::string> records;
    };
    std::shared_ptr<Heard> heard_ = std::make_shared<Heard>();
};

}  // namespace testsupport
