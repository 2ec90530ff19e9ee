// What the bridge reads from Java's answers (the attribution and the login answer) and the purchase
// notifications of the billing façade's instance side; no JVM.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge/QXAdjust.h"
#include "bridge/QXFacebook.h"
#include "bridge/QXIAP.h"
#include "tests/support/EngineFixture.h"

namespace {

// Feeds literal JSON texts to the parsers of the attribution and the login answer, then drives the
// purchase notifications through engine frames. The parser tests are tables whose rows pair an
// input with the texts expected from it, and SCOPED_TRACE names the row that fails. The last test
// runs on the engine fixture: step() lets posted notifications go out, and the fixture's record of
// them is read back by name and in order.
TEST(BridgeRecords, AttributionReadsItsTextsAndAnythingElseAsEmpty) {
    struct Case {
        const char* json;
        const char* network;
        const char* adid;
    };
    const std::vector<Case> cases = {
        {"{}", "", ""},
        {"[1,2,3]", "", ""},
        {"not json", "", ""},
        {"{}x", "", ""},
        {"{\"network\":5,\"adid\":\"a-1\"}", "", "a-1"},
        {"{\"network\":\"Google Ads\",\"adid\":null}", "Google Ads", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        QXAdjust::Attribution a = QXAdjust::fromJson(c.json);
        EXPECT_EQ(a.network, c.network);
        EXPECT_EQ(a.adid, c.adid);
        // The joined text is empty only if all six fields are, so one comparison covers the fields
        // that no row sets.
        EXPECT_EQ(a.trackerToken + a.trackerName + a.campaign + a.adgroup + a.creative + a.clickLabel, "");
    }
    QXAdjust::Attribution full = QXAdjust::fromJson(
        "{\"tracker_token\":\"t\",\"tracker_name\":\"n\",\"network\":\"w\",\"campaign\":\"c\",\"adgroup\":"
        "\"g\","
        "\"creative\":\"r\",\"clickLabel\":\"l\",\"adid\":\"i\"}");
    // Each field holds its own letter, so a missing or swapped field changes the joined text.
    EXPECT_EQ(full.trackerToken + full.trackerName + full.network + full.campaign + full.adgroup +
                  full.creative + full.clickLabel + full.adid,
              "tnwcgrli");
    // Two characters are not parsed at all.
    EXPECT_EQ(QXAdjust::fromJson("{}").network, "");
}

TEST(BridgeRecords, LoginAnswerGivesTheTokenOrTheReasonItFailed) {
    struct Case {
        const char* answer;
        const char* user;
        const char* token;
        const char* err;
    };
    // A present err wins: the user and token stay empty even when the answer carries them. An err
    // that is not a string is kept as its JSON text, so 17 gives "17". Without err, a missing or
    // non-string token gives "null data", while text that is not a JSON object leaves all three
    // empty.
    const std::vector<Case> cases = {
        {"{\"userID\":\"u1\",\"tokenString\":\"tk\"}", "u1", "tk", ""},
        {"{\"err\":\"cancelled\",\"userID\":\"u1\",\"tokenString\":\"tk\"}", "", "", "cancelled"},
        {"{\"err\":17}", "", "", "17"},
        {"{\"err\":{\"code\":3}}", "", "", "{\"code\":3}"},
        {"{}", "", "", "null data"},
        {"{\"userID\":\"u1\",\"tokenString\":5}", "", "", "null data"},
        {"", "", "", "null data"},
        {nullptr, "", "", "null data"},
        {"not json", "", "", ""},
        {"null", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer ? c.answer : "(null)");
        QXFacebook::Token t(c.answer);
        EXPECT_EQ(t.userID, c.user);
        EXPECT_EQ(t.tokenString, c.token);
        EXPECT_EQ(t.err, c.err);
    }
}

TEST(BridgeRecords, LoginListenersEachGetTheirOwnToken) {
    std::vector<std::string> got;
    for (int i = 0; i < 2; ++i) {
        QXFacebook::sEventLogin.add([&got](QXFacebook::Token t) {
            got.push_back(t.userID + "/" + t.err);
            // Changing the parameter shows that it is a copy: with a shared token the second
            // listener would record "changed/" instead of "u1/".
            t.userID = "changed";
        });
    }
    QXFacebook::onLoginResult("{\"userID\":\"u1\",\"tokenString\":\"tk\"}");
    EXPECT_EQ(got, (std::vector<std::string>{"u1/", "u1/"}));
}

class PurchaseNotifications : public testsupport::EngineFixture {};

TEST_F(PurchaseNotifications, ArePostedAFrameLaterUnderTheLastProductId) {
    QXIAP* iap = QXIAP::getInstance();
    iap->productPurchaseSucceeded("kolibo.coin2");
    // The call only queues the notification; the count stays 0 until a frame has run.
    EXPECT_EQ(notificationCount("kolibo.coin2"), 0u);
    step();
    EXPECT_EQ(notificationCount("kolibo.coin2"), 1u);

    // These three calls add just two notifications, kolibo.coin5 once and the restore one. The
    // null product id adds no empty name.
    iap->productPurchaseFailed("kolibo.coin5");
    iap->productPurchaseSucceeded(nullptr);
    iap->productRestoreSucceeded();
    step();
    EXPECT_EQ(notificationsPosted(),
              (std::vector<std::string>{"kolibo.coin2", "kolibo.coin5", "IAP_RESTORE_NOTIFICATION"}));
    EXPECT_FALSE(iap->purchaseSucceeded("kolibo.coin5"));
}

}  // namespace
