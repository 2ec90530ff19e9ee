#pragma once

#include <string>

// The install attribution (which network brought the player), attribution events and tracking URLs,
// from the Java side's attribution service (class UnityAdjust). Engine thread only.
class QXAdjust {
public:
    // The attribution answer's eight texts, each empty when absent or not a string.
    struct Attribution {
        std::string trackerToken;
        std::string trackerName;
        std::string network;
        std::string campaign;
        std::string adgroup;
        std::string creative;
        std::string clickLabel;
        std::string adid;
    };

    // The network once one is known; it never changes after that.
    static std::string sAttrNetwork;

    // A text shorter than 3 characters, or one that is not JSON, gives the empty record.
    static Attribution fromJson(const std::string& json);
    static Attribution getAttribution();
    static std::string getAttrNetwork();
    static bool isGoogleNetwork();
    // Facebook, Instagram, Messenger and unattributed installs.
    static bool isFacebookNetwork();
    // The campaign payload of a fresh attribution: for the two social networks the ad group (else the
    // creative), for the others the creative (else the ad group).
    static std::string getPayload();
    static bool isOrganic();
    static void trackEvent(const std::string& eventToken);
    static void trackUrl(const std::string& urlTemplate, const std::string& tracker,
                         const std::string& campaign, const std::string& adgroup,
                         const std::string& creative);
};
