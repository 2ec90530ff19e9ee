#include "remote/VoGameConfig.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "app/SafeNumbers.h"
#include "app/ZTUtils.h"
#include "bridge/QXAdjust.h"
#include "engine/base/Log.h"
#include "remote/VoS3.h"
#include "sdk/promo/OrvaneGameShow.h"

#define VOGAMECONFIG_DEFINE_Same(getter, kind) \
    VoSetting##kind VoGameConfig::getter() {   \
        return VoS3::getter();                 \
    }
#define VOGAMECONFIG_DEFINE_Rule(getter, kind)
#define VOGAMECONFIG_DEFINE_None(getter, kind)
#define VOGAMECONFIG_DEFINE(getter, key, kind, defaultValue, onGameConfig) \
    VOGAMECONFIG_DEFINE_##onGameConfig(getter, kind)
VO_GAME_SETTINGS(VOGAMECONFIG_DEFINE)
#undef VOGAMECONFIG_DEFINE

namespace {

// The entries of a bracketed list: the text without its first and last characters (whatever they
// are), split at ",". A text of fewer than 2 characters has none.
std::vector<std::string> listEntries(const std::string& list) {
    std::vector<std::string> entries;
    if (list.size() < 2) {
        return entries;
    }
    ZTUtils::SplitString(list.substr(1, list.size() - 2), entries, ",");
    return entries;
}

// The device's country code, upper case, as the country rules compare it.
std::string deviceCountry() {
    std::string code = OrvaneGameShow::getCountryCode();
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return code;
}

}  // namespace

bool VoGameConfig::GetISAuditedVersion() {
    return VoS3::GetISAuditedVersion() != 0;
}

int VoGameConfig::GetRate5StarInStoreProb() {
    return QXAdjust::isOrganic() ? 100 : VoS3::GetRate5StarInStoreProb();
}

int VoGameConfig::GetRateInStoreProb() {
    if (QXAdjust::isOrganic()) {
        return 100;
    }
    const std::string country = deviceCountry();
    // Entries are compared byte for byte: neither trimmed nor case-folded.
    for (const std::string& entry : listEntries(VoS3::GetRateInStoreCountry())) {
        std::vector<std::string> parts;
        ZTUtils::SplitString(entry, parts, ":");
        if (parts.size() < 2) {
            continue;
        }
        if (parts[0] == country) {
            return safenumbers::leadingInt(parts[1]);
        }
    }
    return VoS3::GetRateInStoreProb();
}

bool VoGameConfig::GetAutoShowRate() {
    const std::string country = deviceCountry();
    for (const std::string& entry : listEntries(VoS3::GetRateHiddenCountries())) {
        engine::Log::print("GetAutoShowRate country=%s,countryName=%s", country.c_str(), entry.c_str());
        const int compared = country < entry ? -1 : entry < country ? 1 : 0;
        engine::Log::print("GetAutoShowRate re=%d", compared);
        if (compared == 0) {
            return false;
        }
    }
    return true;
}
