#include "shop/OcbMgr.h"

#include <utility>

std::function<void()> OcbMgr::sInterstitialDidClose;
std::function<void(std::uint64_t, std::uint64_t)> OcbMgr::sMoreRefreshCallback;

void OcbMgr::onInterstitalDidClose() {
    std::function<void()> close = std::move(sInterstitialDidClose);
    sInterstitialDidClose = nullptr;
    if (close) {
        close();
    }
}
