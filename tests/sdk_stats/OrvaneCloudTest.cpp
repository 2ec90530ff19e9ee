// The cloud-save façade as the app's Java part drives it, through the natives of the Java class
// OrvaneCloud and the five callbacks they install, against the loopback server: the app id, the
// identity in the stores, the refusals, the order of pushes, and saves that arrive and come back
// whole.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "sdk/core/UserDefaultManager.h"
#include "sdk/stats/OrvaneCloud.h"
#include "tests/sdk_stats/StatsTestSupport.h"
#include "tests/support/TempDir.h"
#include "tests/support/jvm/JavaHarness.h"

namespace {

using nimbo::Cloud;
using nimbo::OrvaneCloud;

// The scripted answers and the recorded requests are looked up by this one path, so the delays and
// the expectations of the push tests always concern the same endpoint.
constexpr char kPush[] = "/cloud/push_data";
// Long enough that no encrypted or random text of the data folder holds it by chance.
constexpr char kToken[] = "cloud-token-of-u1";
// Refusals are compared character for character, the blank after the comma included. Both texts
// carry errcode -2, so only "err" tells a missing app id or device id from a missing login.
const std::string kInvalid = "{\"errcode\":-2, \"err\":\"invalid params\"}";
const std::string kNotAuthorized = "{\"errcode\":-2, \"err\":\"not authorized!\"}";

// Calls a native of the Java class from a Java thread, as the app does.
void native(const std::string& method, const jvm::JavaArgs& args = {}) {
    // The native's return value is dropped here; isAuthorized() makes the same call itself because
    // it needs the returned text.
    jvm::callOn("cloud-caller", "OrvaneCloud", method, args);
}

// The texts the five Java callbacks got so far, in order, as "onCloudX text".
std::vector<std::string> heard() {
    // Peeking leaves the calls on record, so what this returns grows over the whole test until a
    // jvm::take(). Counts passed to until() are therefore totals: the second pull is awaited with
    // 2, not with 1 again.
    std::vector<std::string> out;
    for (const jvm::JavaCall& call : jvm::peek()) {
        // The harness records calls of other Java classes too. The class name and the single
        // argument pick out the callbacks, and the size check also keeps args[0] in range.
        if (call.cls == "OrvaneCloud" && call.args.size() == 1) {
            out.push_back(call.method + " " + call.args[0].text());
        }
    }
    return out;
}

// Strips the method name from the lines of heard(). The blank is part of the comparison, so a name
// matches only as a whole, and size() + 1 cuts off name and blank: "onCloudAuth {}" gives "{}".
std::vector<std::string> heardOf(const std::string& method) {
    std::vector<std::string> out;
    for (const std::string& line : heard()) {
        if (line.compare(0, method.size() + 1, method + " ") == 0) {
            out.push_back(line.substr(method.size() + 1));
        }
    }
    return out;
}

// Ticks the SDK loop until the callback has been called that many times.
bool until(const std::string& method, size_t count) {
    // Uses "at least", so a surplus callback does not fail here; tests that care compare the full
    // list afterwards. Callers assert the result before they index into heardOf(), which would
    // otherwise be too short.
    return statstest::pump([&] { return heardOf(method).size() >= count; });
}

// Gives the "data" text of a request, or "(none)" when the body is no JSON object or has no such
// text. A malformed push then shows up as a plain mismatch in a list instead of a crash. The text
// ends at its first zero byte, so saves compared through this must hold none.
std::string data(const loopback::Request& request) {
    if (!request.json || !request.json->IsObject() || !request.json->HasMember("data") ||
        !(*request.json)["data"].IsString()) {
        return "(none)";
    }
    return (*request.json)["data"].GetString();
}

// One entry for each push that reached the server, so a push that was dropped or refused is
// visible by its absence.
std::vector<std::string> pushedData() {
    std::vector<std::string> out;
    for (const loopback::Request& request : sdktest::server().requests("POST", kPush)) {
        out.push_back(data(request));
    }
    return out;
}

// Reads in binary mode, so the bytes are searched as they lie on disk. A file that cannot be
// opened reads as empty.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The files of the folder that hold the text as it is.
std::vector<std::string> filesHolding(const std::string& folder, const std::string& text) {
    // Goes through subfolders as well but returns bare file names. The order of a directory walk
    // is unspecified, so expectations should name at most one file or sort first.
    std::vector<std::string> out;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && readFile(entry.path()).find(text) != std::string::npos) {
            out.push_back(entry.path().filename().string());
        }
    }
    return out;
}

// The Java side's two stores read again from the folder, as a new process reads them.
void reopenStores(const std::string& folder) {
    // Only the Java stores are opened anew. What the native singletons hold in memory stays, which
    // is why a login without a secure store still counts after this call within one process.
    jvm::callStaticVoid("puzzle/harness/UserDefaults", "open", "(Ljava/lang/String;)V", {folder});
    jvm::callStaticVoid("puzzle/harness/SecureUserDefaults", "open", "(Ljava/lang/String;)V", {folder});
}

bool isAuthorized() {
    // The harness hands results back as text, so the Java boolean is compared with "true".
    return jvm::callOn("cloud-caller", "OrvaneCloud", "isAuthorized") == "true";
}

// Holds the answer back before its status goes out. The request stays in flight that long, which
// gives a test time to make more pushes behind it.
loopback::Answer slow(std::chrono::milliseconds delay) {
    loopback::Answer answer;
    answer.delayBeforeStatus = delay;
    return answer;
}

class OrvaneCloudTest : public statstest::StatsTest {
protected:
    // Started and logged in as the user "u1" with the token kToken.
    void loggedIn() {
        // The answer must be scripted before the login is sent, and the start must come before the
        // login, since without an app id authFacebook is refused. One onCloudAuth is on record
        // afterwards, so a test's next login is number 2.
        loopback::Answer login;
        login.body = std::string("{\"userid\":\"u1\",\"token\":\"") + kToken + "\"}";
        sdktest::server().script("POST", "/cloud/auth_facebook", {login});
        native("start", {"app1"});
        native("authFacebook", {"fb1", "tok1"});
        ASSERT_TRUE(until("onCloudAuth", 1));
        ASSERT_TRUE(isAuthorized());
    }
};

TEST_F(OrvaneCloudTest, TheFirstStartFixesTheAppIdAndAnotherStoredOneClearsTheIdentity) {
    jvm::seedUserDefaults(R"({"cloud_appid":{"type":"string","value":"app0"},)"
                          R"("cloud_userid":{"type":"string","value":"u0"},)"
                          R"("cloud_token":{"type":"string","value":"t0"}})");
    // The stored "app0" differs from "app1", so this start empties the user id and token that
    // belonged to the other app. The second start finds an app id in place and changes nothing.
    native("start", {"app1"});
    native("start", {"app2"});
    EXPECT_EQ(OrvaneCloud::getInstance()->getAppId(), "app1");
    EXPECT_FALSE(isAuthorized());
    EXPECT_EQ(jvm::callOn("cloud-caller", "OrvaneCloud", "isTokenExpired"), "false");
    // The plain store is read directly, not through the façade: the keys must still be there with
    // empty values, and the app id must already be the new one.
    rapidjson::Document store;
    store.Parse(jvm::userDefaults().c_str());
    EXPECT_EQ(std::string(store["cloud_appid"]["value"].GetString()), "app1");
    EXPECT_EQ(std::string(store["cloud_userid"]["value"].GetString()), "");
    EXPECT_EQ(std::string(store["cloud_token"]["value"].GetString()), "")
        << "the old token left the plain store";
    EXPECT_EQ(OrvaneCloud::getInstance()->getToken(), "");

    native("pullData");
    // The answer is "not authorized!" and not "invalid params" because the app id is known by now.
    // It is checked without until(), as a refusal is given during the call.
    EXPECT_EQ(heard(), (std::vector<std::string>{"onCloudPullData " + kNotAuthorized}));
}

TEST_F(OrvaneCloudTest, ATokenAnOlderReleaseLeftInThePlainStoreMovesToTheSecureStore) {
    jvm::seedUserDefaults(R"({"cloud_appid":{"type":"string","value":"app1"},)"
                          R"("cloud_userid":{"type":"string","value":"u1"},)"
                          R"("cloud_token":{"type":"string","value":"old-token"}})");
    // The app id equals the stored one, so the identity is kept, unlike in the case above. The
    // start itself moves the token; no login is needed for it.
    native("start", {"app1"});
    EXPECT_TRUE(isAuthorized());
    EXPECT_EQ(OrvaneCloud::getInstance()->getToken(), "old-token");
    // The search covers the whole data folder, so the token may neither remain in the plain store
    // nor lie unencrypted in another file.
    EXPECT_EQ(filesHolding(jvm::writableDir(), "old-token"), std::vector<std::string>{});
    native("pullData");
    ASSERT_TRUE(until("onCloudPullData", 1));
    const auto pull = sdktest::server().last("POST", "/cloud/pull_data");
    ASSERT_TRUE(pull);
    // Reading the token back is not enough: the request must carry the moved token too, or the
    // server would not know the user.
    EXPECT_NE(pull->content().find("\"token\":\"old-token\""), std::string::npos);
}

TEST_F(OrvaneCloudTest, AnEmptyStartClearsTheIdentityAndEveryRequestIsRefusedUntilAnAppIdComes) {
    jvm::seedUserDefaults(R"({"cloud_appid":{"type":"string","value":"app1"},)"
                          R"("cloud_userid":{"type":"string","value":"u1"}})");
    // These two calls are dropped in silence, although an app id and a user id are stored. The
    // stores count for nothing until a start has run.
    native("pullData");
    native("pullDeviceData", {"dev1"});
    EXPECT_EQ(heard(), std::vector<std::string>{}) << "before the start no callback is installed";

    native("start", {""});
    EXPECT_FALSE(isAuthorized());
    native("authFacebook", {"fb1", "tok1"});
    native("pullData");
    native("pushData", {"save", false});
    native("pullDeviceData", {"dev1"});
    native("pushDeviceData", {"dev1", "save"});
    // Five calls give five refusals in call order, with no pumping between. Each request has its
    // own callback, so a refusal wired to the wrong one fails here.
    EXPECT_EQ(heard(),
              (std::vector<std::string>{"onCloudAuth " + kInvalid, "onCloudPullData " + kInvalid,
                                        "onCloudPushData " + kInvalid, "onCloudPullDeviceData " + kInvalid,
                                        "onCloudPushDeviceData " + kInvalid}));
    // Refused requests must not reach the network at all.
    EXPECT_EQ(sdktest::server().requests().size(), 0u);

    // Empties the record, so the list below holds only what follows the second start.
    jvm::take();
    // An empty start does not use up the first start: "app2" is still accepted, and the errors
    // change accordingly.
    native("start", {"app2"});
    native("pullData");
    // Device saves need no login but do need a device id, so an empty one is "invalid params" even
    // with a valid app id.
    native("pushDeviceData", {"", "save"});
    EXPECT_EQ(heard(), (std::vector<std::string>{"onCloudPullData " + kNotAuthorized,
                                                 "onCloudPushDeviceData " + kInvalid}));
}

TEST_F(OrvaneCloudTest, DeviceSavesNeedNoLogin) {
    native("start", {"app1"});
    // Nothing is saved for "dev1" yet, and the reply then has an empty object as "data". After the
    // push the same member is a text, so a reader of the reply must accept both.
    native("pullDeviceData", {"dev1"});
    ASSERT_TRUE(until("onCloudPullDeviceData", 1));
    native("pushDeviceData", {"dev1", "level 3"});
    ASSERT_TRUE(until("onCloudPushDeviceData", 1));
    native("pullDeviceData", {"dev1"});
    // Waits for 2 because the first pull's callback still counts.
    ASSERT_TRUE(until("onCloudPullDeviceData", 2));
    EXPECT_EQ(heardOf("onCloudPullDeviceData"),
              (std::vector<std::string>{"{\"data\":{}}", "{\"data\":\"level 3\"}"}));
    EXPECT_EQ(heardOf("onCloudPushDeviceData"), std::vector<std::string>{"{}"});
    const auto push = sdktest::server().last("POST", "/cloud/device_push_data");
    ASSERT_TRUE(push);
    // The order of the members is part of the expectation, with the sign before the data, so
    // reordering them in the request fails here.
    EXPECT_EQ(push->memberOrder(), (std::vector<std::string>{"appid", "device_id", "sign", "data"}));
    EXPECT_EQ(data(*push), "level 3");
    EXPECT_NE(push->content().find("\"device_id\":\"dev1\""), std::string::npos);
}

TEST_F(OrvaneCloudTest, OfThreeQuickPushesTheFirstAndTheNewestAreSent) {
    loggedIn();
    // The first push is held for 400 ms, so the other two are made while it is in flight. Only one
    // push can wait: "second" takes the place and "third" replaces it.
    sdktest::server().script("POST", kPush, {slow(std::chrono::milliseconds(400)), loopback::Answer()});
    native("pushData", {"first", false});
    native("pushData", {"second", true});
    native("pushData", {"third", true});
    ASSERT_TRUE(until("onCloudPushData", 2));
    // Two results for three pushes: the replaced one gets no callback. The extra 300 ms give a
    // surplus push or result the time to show itself before the lists are compared.
    statstest::pumpFor(std::chrono::milliseconds(300));
    EXPECT_EQ(heardOf("onCloudPushData"), (std::vector<std::string>{"{}", "{}"}));
    EXPECT_EQ(pushedData(), (std::vector<std::string>{"first", "third"}));
    // The waiting push may go out only after the first has been answered. Overlapping pushes could
    // reach the server in the wrong order and leave the older save as the last one.
    EXPECT_TRUE(loopback::noOverlap(sdktest::server().requests("POST", kPush)));
    const auto third = sdktest::server().last("POST", kPush);
    // The flag must travel with its own save: "first" was pushed with false, "third" with true.
    EXPECT_NE(third->content().find("\"is_manual\":true"), std::string::npos);
    native("pullData");
    ASSERT_TRUE(until("onCloudPullData", 1));
    // The pull proves the outcome from the other side: the server holds the newest save.
    EXPECT_EQ(heardOf("onCloudPullData"), std::vector<std::string>{"{\"data\":\"third\"}"});
}

TEST_F(OrvaneCloudTest, AnEmptyOrUnreadablePushIsRefusedAtOnceAndTheWaitingOneStays) {
    loggedIn();
    sdktest::server().script("POST", kPush, {slow(std::chrono::milliseconds(400)), loopback::Answer()});
    native("pushData", {"first", false});
    native("pushData", {"waiting", false});
    native("pushData", {"", false});
    // A lone high surrogate is no valid UTF-16 and has no UTF-8 form, so the text counts as
    // unreadable and is refused like the empty one. This refusal carries the errcode alone,
    // without an "err" text.
    native("pushData", {jvm::JavaValue::units(u"ab\xD800"), false});
    EXPECT_EQ(heardOf("onCloudPushData"), (std::vector<std::string>{"{\"errcode\":-2}", "{\"errcode\":-2}"}))
        << "refused before the first has come back";
    // Four results are due: the two refusals heard already, then "first" and "waiting". Had a
    // refused push taken the waiting place, "waiting" would be missing from the server's list.
    ASSERT_TRUE(until("onCloudPushData", 4));
    EXPECT_EQ(pushedData(), (std::vector<std::string>{"first", "waiting"}));
}

TEST_F(OrvaneCloudTest, APushMadeInTheCallbackGoesAtOnceInPlaceOfTheWaitingOne) {
    loggedIn();
    sdktest::server().script("POST", kPush, {slow(std::chrono::milliseconds(300)), loopback::Answer()});
    OrvaneCloud* cloud = OrvaneCloud::getInstance();
    int results = 0;
    // This replaces the callback that the native start installed, so results are counted here and
    // not through heardOf(). Only the first result pushes again; otherwise each push would lead to
    // another without end.
    cloud->setPushDataCallback([cloud, &results](Cloud::Data) {
        if (++results == 1) {
            cloud->pushData({false, "from the callback"});
        }
    });
    cloud->pushData({false, "first"});
    // This push is waiting when the first result arrives. The one made inside the callback takes
    // over, so the callback must run before the waiting push is sent.
    cloud->pushData({false, "waiting"});
    ASSERT_TRUE(statstest::pump([&results] { return results >= 2; }));
    statstest::pumpFor(std::chrono::milliseconds(300));
    EXPECT_EQ(results, 2) << "the waiting push is dropped without a result";
    EXPECT_EQ(pushedData(), (std::vector<std::string>{"first", "from the callback"}));
    // The callback refers to the local "results", so it must be removed before the test returns; a
    // later push result would write to a dead variable.
    cloud->setPushDataCallback({});
}

TEST_F(OrvaneCloudTest, OnlyAFullLoginChangesTheStoredIdentity) {
    loggedIn();
    EXPECT_EQ(OrvaneCloud::getInstance()->getToken(), kToken);
    loopback::Answer failed;
    failed.status = 500;
    loopback::Answer errorReply;
    // The reply has a user id and a token like a good login, yet the mere presence of "errcode"
    // makes it an error, even with the value 0.
    errorReply.body = "{\"errcode\":0,\"userid\":\"u9\",\"token\":\"t9\"}";
    loopback::Answer newToken;
    newToken.body = "{\"userid\":\"u1\",\"token\":\"t2\"}";
    sdktest::server().script("POST", "/cloud/auth_facebook", {failed, errorReply, newToken});
    // Login 2 meets the status 500 and login 3 the error reply; login 1 was made by loggedIn().
    // After both, the old user id and token must still stand.
    for (size_t logins = 2; logins <= 3; ++logins) {
        native("authFacebook", {"fb1", "tok1"});
        ASSERT_TRUE(until("onCloudAuth", logins));
        EXPECT_EQ(OrvaneCloud::getInstance()->getUserId(), "u1");
        EXPECT_EQ(OrvaneCloud::getInstance()->getToken(), kToken);
    }
    native("authFacebook", {"fb1", "tok1"});
    ASSERT_TRUE(until("onCloudAuth", 4));
    EXPECT_EQ(OrvaneCloud::getInstance()->getToken(), "t2");
    // A failed status has no usable body, so the Java side gets the HTTP status as the errcode.
    // Index 1 is the second login, as the list starts with the one of loggedIn().
    EXPECT_EQ(heardOf("onCloudAuth")[1], "{\"errcode\":500}");
    EXPECT_EQ(heardOf("onCloudAuth")[2], errorReply.body)
        << "errcode 0 is an error reply, passed on as it came";
    const auto login = sdktest::server().last("POST", "/cloud/auth_facebook");
    EXPECT_NE(login->content().find("\"fb_userid\":\"fb1\",\"fb_token\":\"tok1\""), std::string::npos);
}

TEST_F(OrvaneCloudTest, TheTokenIsKeptEncryptedAndMaskedAndSurvivesTheStoresBeingReadAgain) {
    loggedIn();
    EXPECT_TRUE(nimbo::UserDefaultManager::getInstance()->hasSecureStore());
    EXPECT_EQ(filesHolding(jvm::writableDir(), kToken), std::vector<std::string>{});
    // The user id is no secret and stays readable in the plain store. The quotes belong to the
    // search text, so the "u1" at the end of kToken cannot match.
    EXPECT_EQ(filesHolding(jvm::writableDir(), "\"u1\""), std::vector<std::string>{"NBUserDefault.json"});
    // No record names the token but the login's reply itself, which goes to the Java side as it came.
    bool maskedWrite = false;
    for (const jvm::JavaCall& call : jvm::take()) {
        if (call.method == "onCloudAuth") {
            continue;
        }
        for (const jvm::JavaValue& arg : call.args) {
            // Covers the arguments of all recorded calls, so a token passed to a logging or store
            // call in the clear fails, whichever method it was.
            EXPECT_EQ(arg.text().find(kToken), std::string::npos) << call;
        }
        // The record shows "(secret)" in place of the stored value. The method name is tested
        // first, so args[1] is read only for the call that has a key and a value.
        maskedWrite =
            maskedWrite || (call.method == "setSecureStringForKey" && call.args[1].text() == "(secret)");
    }
    EXPECT_TRUE(maskedWrite);
    reopenStores(jvm::writableDir());
    EXPECT_TRUE(isAuthorized());
    EXPECT_EQ(OrvaneCloud::getInstance()->getToken(), kToken);
}

TEST_F(OrvaneCloudTest, WithoutASecureStoreTheTokenLivesInMemoryOnly) {
    // The redirect must come before the login, so that the older class is the one in use when the
    // token arrives.
    jvm::redirectToOlder(jvm::Role::Sdk, "NBUserDefault");
    loggedIn();
    EXPECT_FALSE(nimbo::UserDefaultManager::getInstance()->hasSecureStore());
    EXPECT_EQ(filesHolding(jvm::writableDir(), kToken), std::vector<std::string>{});
    reopenStores(jvm::writableDir());
    EXPECT_TRUE(isAuthorized()) << "still this process";
    // Without the secure store the write is not even tried, and the token does not fall back to
    // the plain store either.
    EXPECT_EQ(jvm::callsOf(jvm::take(), "NBUserDefault", "setSecureStringForKey").size(), 0u);
}

// The child of the restart case: logs in with the stores of CLOUD_CHILD_DIR, without the secure
// store when CLOUD_CHILD_OLDER is set, and ends.
TEST_F(OrvaneCloudTest, ChildLogsIn) {
    const char* folder = std::getenv("CLOUD_CHILD_DIR");
    // Run on its own or with the whole suite the variable is absent and the case skips itself, so
    // only the spawned process logs in here.
    if (!folder) {
        GTEST_SKIP() << "runs only as the child of the restart case";
    }
    // The class is swapped before the stores are opened and the login runs, as in the parent's
    // half of the test.
    if (std::getenv("CLOUD_CHILD_OLDER")) {
        jvm::redirectToOlder(jvm::Role::Sdk, "NBUserDefault");
    }
    reopenStores(folder);
    // A failed assertion in here gives the child a non-zero exit code, which is how the parent
    // learns of it.
    loggedIn();
}

TEST_F(OrvaneCloudTest, TheLoginOutlivesTheProcessOnlyInTheSecureStore) {
    // The same steps run twice, and only the expected login state differs: kept with the secure
    // store, gone without it.
    for (const bool older : {false, true}) {
        SCOPED_TRACE(older ? "an older Java side" : "with the secure store");
        testsupport::TempDir folder;
        std::vector<std::string> variables = {"CLOUD_CHILD_DIR=" + folder.path()};
        if (older) {
            variables.push_back("CLOUD_CHILD_OLDER=1");
        }
        const int child = statstest::spawnChild("OrvaneCloudTest.ChildLogsIn", variables);
        ASSERT_GT(child, 0);
        int status = 0;
        // The child must have ended before its folder is read, or its stores might still be half
        // written. A child killed by a signal has no exit code, hence WIFEXITED before
        // WEXITSTATUS.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        EXPECT_EQ(filesHolding(folder.path(), kToken), std::vector<std::string>{});

        // The parent must see the same Java side as its child had; with the secure store present
        // the round would not test an older one.
        if (older) {
            jvm::redirectToOlder(jvm::Role::Sdk, "NBUserDefault");
        }
        reopenStores(folder.path());
        // Uses the app id that the child logged in with, since a different one would clear the
        // identity and hide what is being tested.
        native("start", {"app1"});
        EXPECT_EQ(isAuthorized(), !older);
        // Undoes the redirect so that it does not outlast its round.
        jvm::restoreClasses();
    }
}

TEST_F(OrvaneCloudTest, AMebibyteSaveArrivesByteExactAndComesBackUnchanged) {
    loggedIn();
    // Mixes characters of two, three and four UTF-8 bytes with quotes, a backslash and control
    // characters, which JSON must escape. The blank after \x1f is needed: without it the "e" of
    // "end" would be read as another hex digit.
    const std::string piece = "\xc3\xa9\xe4\xb8\xad\xf0\x9f\x98\x80 \"quoted\" back\\slash \n\t\x01\x1f end;";
    std::string save;
    // Each piece is followed by the size reached before it, so no two pieces are equal and a lost
    // or swapped block is noticed. The piece has 39 bytes, so the suffixes begin 0, 40, 81, and
    // the loop ends at 1048576 bytes or just above.
    while (save.size() < (1u << 20)) {
        save += piece + std::to_string(save.size());
    }
    native("pushData", {save, true});
    ASSERT_TRUE(until("onCloudPushData", 1));
    EXPECT_EQ(heardOf("onCloudPushData"), std::vector<std::string>{"{}"});
    const auto push = sdktest::server().last("POST", kPush);
    ASSERT_TRUE(push && push->json);
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both texts of a mebibyte on a
    // failure.
    EXPECT_TRUE(data(*push) == save) << "the save arrived changed";
    EXPECT_EQ(push->header("Content-Encoding"), std::optional<std::string>("gzip"));

    native("pullData");
    ASSERT_TRUE(until("onCloudPullData", 1));
    rapidjson::Document reply;
    const std::string text = heardOf("onCloudPullData")[0];
    reply.Parse(text.c_str(), text.size());
    ASSERT_TRUE(reply.IsObject() && reply.HasMember("data") && reply["data"].IsString());
    // The string is built with its length, so a zero byte that crept in would count as a
    // difference and not cut the text short.
    EXPECT_TRUE(std::string(reply["data"].GetString(), reply["data"].GetStringLength()) == save)
        << "the save came back changed";
}

}  // namespace
