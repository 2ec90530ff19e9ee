#include "app/TestSwitches.h"

#include <rapidjson/document.h>

#include "BuildSettings.h"
#include "app/ZTUtils.h"
#include "engine/base/ProcessState.h"
#include "engine/platform/FileUtils.h"

namespace testswitch {
namespace {

constexpr const char* kTestSwitchFile = "test.json";

rapidjson::Document& switches() {
    static rapidjson::Document* document = new rapidjson::Document();
    return *document;
}

// Read once per process, at the first question: a switch holds for the whole run.
[[maybe_unused]] const bool kRegistered = engine::ProcessState::add(
    "testswitch", engine::ProcessState::Stage::Managers, [] { switches().SetNull(); });

}  // namespace

bool IsTestMode(const std::string& name) {
    if (!buildsettings::allowTestSwitches) {
        return false;
    }
    rapidjson::Document& read = switches();
    if (read.IsNull()) {
        engine::FileUtils* files = engine::FileUtils::getInstance();
        if (files->fileExists(kTestSwitchFile)) {
            // A file that does not parse leaves the document null, so the next call reads it again.
            read = ZTUtils::GetJsonData(kTestSwitchFile, false);
            if (read.HasParseError()) {
                read.SetNull();
            }
        } else {
            read.SetObject();
        }
    }
    if (!read.IsObject()) {
        return false;
    }
    auto member = read.FindMember(name.c_str());
    return member != read.MemberEnd() && member->value.IsBool() && member->value.GetBool();
}

}  // namespace testswitch
