#pragma once

#include <string>

// The last banner request of the ads façade, kept so that a paused banner can be shown again.
struct BannerData {
    bool visible = false;  // a banner is wanted on screen
    bool flag = false;     // the flag of the last show operation, handed to Java again on resume
    bool hBanner = false;  // the last show was the kind-1 banner
    std::string placement;
};
