/*
 * Reads the install attribution from Java as JSON, turns it into a record of texts and classifies
 * the network by words in its name. The network name is cached once it is non-empty, while
 * getAttribution asks Java again on each call. getPayload combines the two: campaign fields from a
 * new record, classification from the cached name.
 */
#include "bridge/QXAdjust.h"

#include <rapidjson/document.h>

#include <algorithm>

#include "app/Json.h"
#include "bridge/JavaBoundary.h"
#include "engine/base/Json.h"
#include "engine/base/ProcessState.h"
#include "sdk/core/StringUtil.h"

std::string QXAdjust::sAttrNetwork;

namespace {
// Clears the cached network, so the next getAttrNetwork asks Java again.
[[maybe_unused]] const bool kRegistered = engine::ProcessState::add(
    "QXAdjust's network", engine::ProcessState::Stage::Managers, [] { QXAdjust::sAttrNetwork.clear(); });
}  // namespace

namespace {

// Only the text is lowered, so the words must be given in lower case. Matching is by substring:
// "Google Ads" matches "google", and an empty text matches none of the words used here.
bool lowerContainsAny(const std::string& text, std::initializer_list<const char*> words) {
    const std::string lower = nimbo::StringUtil::tolower(text.c_str());
    return std::any_of(words.begin(), words.end(),
                       [&lower](const char* w) { return lower.find(w) != std::string::npos; });
}

}  // namespace

QXAdjust::Attribution QXAdjust::fromJson(const std::string& json) {
    Attribution a;
    // Even "{}" is only 2 characters long and returns here without being parsed.
    if (json.size() < 3) {
        return a;
    }
    rapidjson::Document doc;
    if (!engine::Json::parse(doc, json)) {
        return a;
    }
    a.trackerToken = ov::Json::stringValue("/tracker_token", doc, "");
    a.trackerName = ov::Json::stringValue("/tracker_name", doc, "");
    a.network = ov::Json::stringValue("/network", doc, "");
    a.campaign = ov::Json::stringValue("/campaign", doc, "");
    a.adgroup = ov::Json::stringValue("/adgroup", doc, "");
    a.creative = ov::Json::stringValue("/creative", doc, "");
    // This key is in camel case, unlike "/tracker_token" and "/tracker_name".
    a.clickLabel = ov::Json::stringValue("/clickLabel", doc, "");
    a.adid = ov::Json::stringValue("/adid", doc, "");
    return a;
}

QXAdjust::Attribution QXAdjust::getAttribution() {
    return fromJson(adjustGetAttributionJNI());
}

std::string QXAdjust::getAttrNetwork() {
    // An empty answer is not kept as final: each call asks again until a network name arrives.
    if (sAttrNetwork.empty()) {
        sAttrNetwork = getAttribution().network;
    }
    return sAttrNetwork;
}

bool QXAdjust::isGoogleNetwork() {
    return lowerContainsAny(getAttrNetwork(), {"google"});
}

bool QXAdjust::isFacebookNetwork() {
    return lowerContainsAny(getAttrNetwork(), {"facebook", "instagram", "messenger", "unattributed"});
}

std::string QXAdjust::getPayload() {
    Attribution a = getAttribution();
    // Without a network the payload is empty, even if the record has a creative or an ad group.
    if (a.network.empty()) {
        return std::string();
    }
    // With ad group "A" and creative "B", a Facebook or Google network gives "A" and any other
    // gives "B". If the preferred text is empty the other is used, and if both are empty so is the
    // result.
    if (isGoogleNetwork() || isFacebookNetwork()) {
        return a.adgroup.empty() ? a.creative : a.adgroup;
    }
    return a.creative.empty() ? a.adgroup : a.creative;
}

bool QXAdjust::isOrganic() {
    return adjustIsOrganicJNI();
}

void QXAdjust::trackEvent(const std::string& eventToken) {
    adjustTrackEventJNI(eventToken.c_str());
}

void QXAdjust::trackUrl(const std::string& urlTemplate, const std::string& tracker,
                        const std::string& campaign, const std::string& adgroup,
                        const std::string& creative) {
    adjustTrackUrlJNI(urlTemplate.c_str(), tracker.c_str(), campaign.c_str(), adgroup.c_str(),
                      creative.c_str());
}
