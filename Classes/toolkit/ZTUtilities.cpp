#include "toolkit/ZTUtilities.h"

#include <tuple>

#include "BuildSettings.h"
#include "app/GameDataService.h"
#include "app/SafeNumbers.h"
#include "engine/platform/AudioPlayer.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "sdk/stats/Sta.h"
#include "toolkit/ZTUtils.h"

namespace {
constexpr const char* kTestSwitchFile = "test.json";
constexpr int kBlocksPerMaterial = 15;
}  // namespace

ZTUtilities* ZTUtilities::getInstance() {
    static ZTUtilities* instance = new ZTUtilities();
    return instance;
}

int ZTUtilities::playEffect(const std::string& file) {
    if (!engine::KeyValueStore::getInstance()->getBool("PLAY_SOUND", true)) {
        return 0;
    }
    return engine::AudioPlayer::getInstance()->playSound(file, false, 1.0f, 0.0f, 1.0f);
}

void ZTUtilities::stopEffect(int id) {
    engine::AudioPlayer::getInstance()->stopSound(id);
}

bool ZTUtilities::IsTestMode(const std::string& name) {
    if (!buildsettings::allowTestSwitches) {
        return false;
    }
    rapidjson::Document& switches = getInstance()->testSwitches_;
    if (switches.IsNull()) {
        engine::FileUtils* files = engine::FileUtils::getInstance();
        if (files->fileExists(kTestSwitchFile)) {
            // A file that does not parse leaves the document null, so the next call reads it again.
            switches = ZTUtils::GetJsonData(kTestSwitchFile, false);
            if (switches.HasParseError()) {
                switches.SetNull();
            }
        } else {
            switches.SetObject();
        }
    }
    if (!switches.IsObject()) {
        return false;
    }
    auto member = switches.FindMember(name.c_str());
    return member != switches.MemberEnd() && member->value.IsBool() && member->value.GetBool();
}

bool ZTUtilities::bPastDays(double first, double second) {
    nimbo::Sta::Date a = nimbo::Sta::localDate(safenumbers::toSeconds(first));
    nimbo::Sta::Date b = nimbo::Sta::localDate(safenumbers::toSeconds(second));
    return std::tie(b.year, b.month, b.day) > std::tie(a.year, a.month, a.day);
}

int ZTUtilities::getMaterUnlockBlocksNum(int material) {
    if (material == 0) {
        return kBlocksPerMaterial;
    }
    GameDataService* data = GameDataService::getGameInstance();
    int unlocked = 0;
    for (int block = 0; block < kBlocksPerMaterial; ++block) {
        unlocked += data->getMaterialBlocksIdUnlock(material, block) ? 1 : 0;
    }
    return unlocked;
}
