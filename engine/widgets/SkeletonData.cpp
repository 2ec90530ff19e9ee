/*
 * Reads skeleton animations from JSON into a map of names, durations and time-ordered events.
 * init() finds the file, hands its text to parse() and stores the remaining fields only when that
 * succeeds; afterwards the lookups just read the map. A problem with the document as a whole fails
 * the load, while a malformed animation or event costs only itself and a warning.
 */
#include "engine/widgets/SkeletonData.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/Create.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {
namespace {

// The largest finite number stored under a "time" key anywhere in the value, walked with a list of
// its own rather than the call stack.
double largestTime(const rapidjson::Value& root) {
    // Starting at 0 means negative times never win, and an animation without times lasts 0. The
    // pointers stay valid because the document is not changed during the walk.
    double best = 0.0;
    std::vector<const rapidjson::Value*> pending{&root};
    while (!pending.empty()) {
        const rapidjson::Value& value = *pending.back();
        pending.pop_back();
        if (value.IsObject()) {
            for (auto it = value.MemberBegin(); it != value.MemberEnd(); ++it) {
                if (it->name == "time" && it->value.IsNumber() && std::isfinite(it->value.GetDouble())) {
                    best = std::max(best, it->value.GetDouble());
                }
                // Every member is followed, not only known keys, so a time nested at any depth
                // counts.
                pending.push_back(&it->value);
            }
        } else if (value.IsArray()) {
            for (const auto& item : value.GetArray()) {
                pending.push_back(&item);
            }
        }
    }
    return best;
}

}  // namespace

SkeletonData* SkeletonData::create(const std::string& jsonFile, const std::string& atlasFile, float scale) {
    return createObject<SkeletonData>(jsonFile, atlasFile, scale);
}

bool SkeletonData::init(const std::string& jsonFile, const std::string& atlasFile, float scale) {
    FileUtils* files = FileUtils::getInstance();
    // Checked apart from parsing, so that a missing file is reported as such and not as malformed.
    if (files->fullPath(jsonFile).empty()) {
        Log::error("Skeleton: \"%s\" not found", jsonFile.c_str());
        return false;
    }
    std::string error;
    if (!parse(files->readText(jsonFile), animations_, error)) {
        Log::error("Skeleton: \"%s\" is malformed: %s", jsonFile.c_str(), error.c_str());
        return false;
    }
    jsonFile_ = jsonFile;
    atlasFile_ = atlasFile;
    scale_ = scale;
    return true;
}

bool SkeletonData::parse(const std::string& json, std::map<std::string, Animation>& out, std::string& error) {
    rapidjson::Document document;
    if (!Json::parse(document, json, &error)) {
        return false;
    }
    if (!document.IsObject()) {
        error = "the document is not an object";
        return false;
    }
    auto animations = document.FindMember("animations");
    if (animations == document.MemberEnd() || !animations->value.IsObject()) {
        error = "no \"animations\" object";
        return false;
    }
    // Cleared only once the top-level shape is accepted, so on failure the map keeps what it held.
    out.clear();
    for (auto it = animations->value.MemberBegin(); it != animations->value.MemberEnd(); ++it) {
        if (!it->value.IsObject()) {
            Log::warning("Skeleton: animation \"%s\" is not an object and is skipped", it->name.GetString());
            continue;
        }
        Animation animation;
        animation.name = it->name.GetString();
        auto events = it->value.FindMember("events");
        if (events != it->value.MemberEnd() && events->value.IsArray()) {
            for (const auto& event : events->value.GetArray()) {
                if (!event.IsObject() || !event.HasMember("name") || !event["name"].IsString()) {
                    Log::warning("Skeleton: animation \"%s\" has an event without a name; it is skipped",
                                 animation.name.c_str());
                    continue;
                }
                // An event without "time" is at 0; one whose time is not a number has no time.
                auto at = event.FindMember("time");
                // A missing key gives time 0 and a string such as "0.4" gives no time; -1 passes
                // here but fails the range test below.
                const bool hasTime = at == event.MemberEnd() || at->value.IsNumber();
                const double time = at != event.MemberEnd() && hasTime ? at->value.GetDouble() : 0.0;
                if (hasTime && std::isfinite(time) && time >= 0.0) {
                    animation.events.push_back(Event{event["name"].GetString(), time});
                } else {
                    Log::warning(
                        "Skeleton: event \"%s\" of animation \"%s\" has no valid time; it is skipped",
                        event["name"].GetString(), animation.name.c_str());
                }
            }
        }
        // Stable, so events at the same time keep their file order: times 0.5, 0.2, 0.5 become 0.2
        // and then the two at 0.5 as written.
        std::stable_sort(animation.events.begin(), animation.events.end(),
                         [](const Event& a, const Event& b) { return a.time < b.time; });
        auto duration = it->value.FindMember("duration");
        if (duration != it->value.MemberEnd() && duration->value.IsNumber() &&
            std::isfinite(duration->value.GetDouble())) {
            // A negative duration becomes 0.
            animation.duration = std::max(duration->value.GetDouble(), 0.0);
        } else {
            if (duration != it->value.MemberEnd()) {
                Log::warning(
                    "Skeleton: animation \"%s\" has a \"duration\" that is not a number; it lasts "
                    "until its last time",
                    animation.name.c_str());
            }
            // The whole animation object is searched, so the time of a skipped event counts too: a
            // nameless event at 3 and a named one at 1 give a length of 3.
            animation.duration = largestTime(it->value);
        }
        // std::move is only a cast, so the name is still intact when it is used as the key. Of two
        // animation objects with the same name, the later one replaces the earlier.
        out[animation.name] = std::move(animation);
    }
    return true;
}

// The pointer leads into the map, so it holds only while this object lives and init() is not run
// again.
const SkeletonData::Animation* SkeletonData::findAnimation(const std::string& name) const {
    auto it = animations_.find(name);
    return it == animations_.end() ? nullptr : &it->second;
}

// The map yields the names in sorted order, not in the order of the file.
std::vector<std::string> SkeletonData::getAnimationNames() const {
    std::vector<std::string> names;
    for (const auto& entry : animations_) {
        names.push_back(entry.first);
    }
    return names;
}

}  // namespace engine
