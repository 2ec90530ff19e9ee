// The attribution, Firebase, social and share façades against the Java stand-ins.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "bridge/QXAdjust.h"
#include "bridge/QXFacebook.h"
#include "bridge/QXFirebase.h"
#include "bridge/QXShare.h"
#include "tests/support/jvm/JavaHarness.h"

namespace {

std::string attribution(const std::string& network, const std::string& adgroup, const std::string& creative) {
    return "\"{\\\"network\\\":\\\"" + network + "\\\",\\\"adgroup\\\":\\\"" + adgroup +
           "\\\",\\\"creative\\\":\\\"" + creative + "\\\"}\"";
}

TEST(SocialFacade, PayloadIsTheAdGroupForTheSocialAndSearchNetworksAndTheCreativeForOthers) {
    struct Case {
        const char* network;
        const char* adgroup;
        const char* creative;
        bool google;
        bool facebook;
        const char* payload;
    };
    // Network names match in any letter case and as part of a longer name, and "Unattributed"
    // counts as Facebook. Google and Facebook networks prefer the ad group and fall back to the
    // creative; other networks do the reverse. An empty network gives no payload even when both
    // texts are present.
    const std::vector<Case> cases = {
        {"Google Ads UAC", "group", "creative", true, false, "group"},
        {"GOOGLE", "", "creative", true, false, "creative"},
        {"Unattributed", "group", "creative", false, true, "group"},
        {"Instagram Installs", "", "", false, true, ""},
        {"facebook messenger", "", "c", false, true, "c"},
        {"ironSource", "group", "creative", false, false, "creative"},
        {"ironSource", "group", "", false, false, "group"},
        {"", "group", "creative", false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.network);
        // Without this the name kept from the first row would answer for all later ones.
        QXAdjust::sAttrNetwork.clear();
        jvm::answer("UnityAdjust", "adjustGetAttribution", attribution(c.network, c.adgroup, c.creative));
        EXPECT_EQ(QXAdjust::isGoogleNetwork(), c.google);
        EXPECT_EQ(QXAdjust::isFacebookNetwork(), c.facebook);
        EXPECT_EQ(QXAdjust::getPayload(), c.payload);
    }
}

TEST(SocialFacade, NetworkIsAskedWhileUnknownThenNeverAgain) {
    jvm::answerOnce("UnityAdjust", "adjustGetAttribution", "\"\"");
    jvm::answerOnce("UnityAdjust", "adjustGetAttribution", "\"{\\\"network\\\":5}\"");
    jvm::answer("UnityAdjust", "adjustGetAttribution", attribution("Organic", "", ""));
    // An empty answer and a network that is a number both leave the name unknown, so each question
    // goes to Java again until "Organic" arrives. The test counts on sAttrNetwork being empty when
    // it starts.
    EXPECT_EQ(QXAdjust::getAttrNetwork(), "");
    EXPECT_EQ(QXAdjust::getAttrNetwork(), "");
    EXPECT_EQ(QXAdjust::getAttrNetwork(), "Organic");
    jvm::answer("UnityAdjust", "adjustGetAttribution", attribution("Other", "", ""));
    EXPECT_EQ(QXAdjust::getAttrNetwork(), "Organic");
    // Four questions made three calls: the last was answered from the kept name, so the new answer
    // "Other" was not even fetched.
    EXPECT_EQ(jvm::take().size(), 3u);
}

TEST(SocialFacade, NullTextsStopFirebaseCallsBeforeJava) {
    struct Case {
        const char* name;
        std::function<bool()> call;  // true when the native answer is the neutral one
        size_t javaCalls;
    };
    // A null key gives false, 0, 0.0 or an empty text, not the caller's fallback: the long row
    // passes 9 and expects 0. For a text, a null fallback stops the call as well. The plain
    // "property" row expects one call, which shows that the zero counts of the others mean
    // something.
    const std::vector<Case> cases = {
        {"property without a name",
         [] {
             QXFirebase::setUserProperty(nullptr, "v");
             return true;
         },
         0},
        {"property without a value",
         [] {
             QXFirebase::setUserProperty("n", nullptr);
             return true;
         },
         0},
        {"property",
         [] {
             QXFirebase::setUserProperty("n", "v");
             return true;
         },
         1},
        {"bool without a key", [] { return !QXFirebase::getRemoteConfigBool(nullptr, true); }, 0},
        {"long without a key", [] { return QXFirebase::getRemoteConfigLong(nullptr, 9) == 0; }, 0},
        {"double without a key", [] { return QXFirebase::getRemoteConfigDouble(nullptr, 9.5) == 0.0; }, 0},
        {"text without a fallback", [] { return QXFirebase::getRemoteConfigString("k", nullptr).empty(); },
         0},
        {"text without a key", [] { return QXFirebase::getRemoteConfigString(nullptr, "f").empty(); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.call());
        EXPECT_EQ(jvm::take().size(), c.javaCalls);
    }
}

TEST(SocialFacade, FixedTextsOfTheFacadesAndTheIgnoredShareRectangle) {
    QXFacebook::login();
    QXFacebook::getMe();
    // The two shares differ only in the rectangle and the last flag, so equal recorded arguments
    // show that neither reaches Java.
    QXShare::viaOS("msg", "https://example.invalid/page", "", 0, 0, 10, 10, true);
    QXShare::viaOS("msg", "https://example.invalid/page", "", 5, 5, 99, 99, false);
    std::vector<jvm::JavaCall> calls = jvm::take();
    // This must stop the test on a wrong count, because the lines below index the calls.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].args, (jvm::JavaArgs{"[\"public_profile\"]"}));
    EXPECT_EQ(calls[1].method, "graphRequest");
    EXPECT_EQ(calls[1].args, (jvm::JavaArgs{"me", "{\"fields\":\"id,name,picture\"}"}));
    EXPECT_EQ(calls[2].args, (jvm::JavaArgs{"msg", "https://example.invalid/page", ""}));
    EXPECT_EQ(calls[3].args, calls[2].args);
}

}  // namespace
