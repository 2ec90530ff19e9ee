/*
 * Forwards the cross-promotion calls to OrvaneGameShow and adds a one-shot close callback for the
 * interstitial and the attribution reports of the more-games list. The callback waits in a static
 * between showInterstitial and onInterstitalDidClose. A report pairs one of the two URL templates
 * with the entry's tracker and creative in track.
 */
#include "shop/OcbMgr.h"

#include <utility>

#include "BuildSettings.h"
#include "bridge/QXAD.h"
#include "bridge/QXAdjust.h"
#include "bridge/QXSpread.h"
#include "engine/base/ProcessState.h"
#include "sdk/promo/OrvaneGameShow.h"

std::function<void()> OcbMgr::sInterstitialDidClose;
std::function<void(std::uint64_t, std::uint64_t)> OcbMgr::sMoreRefreshCallback;

namespace {

[[maybe_unused]] const bool kRegistered =
    engine::ProcessState::add("OcbMgr's callbacks", engine::ProcessState::Stage::Managers, [] {
        OcbMgr::sInterstitialDidClose = nullptr;
        OcbMgr::sMoreRefreshCallback = nullptr;
    });

// The device identifiers and the four values OcbMgr reports, as the host's placeholders.
constexpr char kTemplateQuery[] =
    "?campaign={campaign_macro}&adgroup={adgroup}&creative={creative}&idfa={idfa}&idfv={idfv}"
    "&gps_adid={gaid}&android_id={andid}";
// The ad group of every report: the more-games list.
constexpr char kMoreAdGroup[] = "more";

// An entry without a tracker sends nothing, since the tracker is a part of the URL's path in both
// templates.
void track(const std::string& urlTemplate, const nimbo::AppMoreItem& item) {
    if (item.getAdjustTracker().empty()) {
        return;
    }
    QXAdjust::trackUrl(urlTemplate, item.getAdjustTracker(), QXSpread::getAppPackage(), kMoreAdGroup,
                       item.getAdjustCreative());
}

}  // namespace

namespace {
engine::ProcessInstance<OcbMgr> gInstance("OcbMgr");
}  // namespace

OcbMgr* OcbMgr::getInstance() {
    return gInstance.get([] { return new OcbMgr(); });
}

void OcbMgr::cacheBanner() {
    OrvaneGameShow::cacheBanner();
}

void OcbMgr::cacheInterstitial() {
    OrvaneGameShow::cacheInterstitial();
}

bool OcbMgr::hasInterstitial() {
    return OrvaneGameShow::hasInterstitial();
}

void OcbMgr::showInterstitial(std::function<void()> onClose) {
    sInterstitialDidClose = std::move(onClose);
    QXAD::ocbShowInterstitial();
}

void OcbMgr::onInterstitalDidClose() {
    // Taken out before it is called, because the callback may itself call showInterstitial and
    // store a new one; clearing the static after the call would wipe that. A moved-from
    // std::function has no specified content, hence the explicit null.
    std::function<void()> close = std::move(sInterstitialDidClose);
    sInterstitialDidClose = nullptr;
    if (close) {
        close();
    }
}

bool OcbMgr::hasMoreItems(bool requireImages) {
    return OrvaneGameShow::hasMore(requireImages);
}

void OcbMgr::cacheMoreItems() {
    OrvaneGameShow::cacheMore();
}

std::vector<nimbo::AppMoreItem> OcbMgr::getMoreItems() {
    return OrvaneGameShow::getMore();
}

void OcbMgr::onMoreItemDidPresent(const nimbo::AppMoreItem& item) {
    track(impressionTemplate(), item);
}

void OcbMgr::onMoreItemDidClick(const nimbo::AppMoreItem& item) {
    // The report is handed over first, before the SDK acts on the tap.
    track(clickTemplate(), item);
    OrvaneGameShow::onMoreItemDidClick(item);
}

std::string OcbMgr::impressionTemplate() {
    return std::string("https://") + buildsettings::attributionImpressionHost + "/impression/{tracker}" +
           kTemplateQuery;
}

std::string OcbMgr::clickTemplate() {
    return std::string("https://") + buildsettings::attributionClickHost + "/{tracker}" + kTemplateQuery;
}
