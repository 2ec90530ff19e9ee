// The cloud-save client against the loopback server: the five requests as they arrive, the replies
// as results, the device signature, and the result text the Java side gets.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "sdk/core/SdkSettings.h"
#include "sdk/stats/Cloud.h"
#include "tests/sdk/SdkTestSupport.h"

namespace {

using nimbo::Cloud;

constexpr char kSignKey[] = "k3y";

// What one operation gave: its result, whether the callback ran before the operation returned, and
// how many times it ran.
template <typename Result>
struct Outcome {
    Result result;
    bool atOnce = false;
    int calls = 0;
};

// Runs the operation with a callback that keeps its result, then ticks the SDK loop until it came.
template <typename Result, typename Operation>
Outcome<Result> run(Operation operation) {
    auto outcome = std::make_shared<Outcome<Result>>();
    auto returned = std::make_shared<bool>(false);
    operation([outcome, returned](Result result) {
        outcome->result = std::move(result);
        outcome->atOnce = !*returned;
        ++outcome->calls;
    });
    *returned = true;
    EXPECT_TRUE(sdktest::pumpUntil([outcome] { return outcome->calls > 0; }));
    sdktest::pumpUntil([] { return false; }, std::chrono::milliseconds(20));
    EXPECT_EQ(outcome->calls, 1) << "every operation calls back exactly once";
    return *outcome;
}

Outcome<Cloud::AuthData> login() {
    return run<Cloud::AuthData>(
        [](Cloud::AuthCallback done) { Cloud::getInstance()->authFacebook("app1", "fb1", "tok1", done); });
}

Outcome<Cloud::Data> pull() {
    return run<Cloud::Data>(
        [](Cloud::DataCallback done) { Cloud::getInstance()->pullData("app1", "u1", "t1", done); });
}

Outcome<Cloud::Data> push(const std::string& data, bool manual = false) {
    return run<Cloud::Data>([&](Cloud::DataCallback done) {
        Cloud::getInstance()->pushData("app1", "u1", "t1", data, manual, done);
    });
}

Outcome<Cloud::Data> devicePull(const std::string& deviceId, const std::string& sign) {
    return run<Cloud::Data>([&](Cloud::DataCallback done) {
        Cloud::getInstance()->pullDeviceData("app1", deviceId, sign, done);
    });
}

Outcome<Cloud::Data> devicePush(const std::string& deviceId, const std::string& sign,
                                const std::string& data) {
    return run<Cloud::Data>([&](Cloud::DataCallback done) {
        Cloud::getInstance()->pushDeviceData("app1", deviceId, sign, data, done);
    });
}

class CloudTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The first case of a process fixes the settings; every case asks for the same key.
        nimbo::SdkSettings::provide("kCloudSignKey", kSignKey);
        server().installCannedDefaults();
        server().reset();
    }

    loopback::Server& server() { return sdktest::server(); }

    loopback::Request only(const std::string& path) {
        const auto requests = server().requests("POST", "/cloud" + path);
        EXPECT_EQ(requests.size(), 1u) << path;
        return requests.empty() ? loopback::Request() : requests.back();
    }
};

// Each member's JSON type letter ('s' text, 'b' boolean), in body order.
std::string memberTypes(const loopback::Request& request) {
    std::string types;
    if (request.json && request.json->IsObject()) {
        for (auto m = request.json->MemberBegin(); m != request.json->MemberEnd(); ++m) {
            types += m->value.IsString() ? 's' : m->value.IsBool() ? 'b' : '?';
        }
    }
    return types;
}

std::string compact(const loopback::Request& request) {
    if (!request.json) {
        return "(no JSON)";
    }
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    request.json->Accept(writer);
    return buffer.GetString();
}

std::string member(const loopback::Request& request, const char* name) {
    if (!request.json || !request.json->IsObject() || !request.json->HasMember(name)) {
        return "(none)";
    }
    const auto& value = (*request.json)[name];
    return value.IsString() ? value.GetString()
           : value.IsBool() ? (value.GetBool() ? "true" : "false")
                            : "(?)";
}

TEST_F(CloudTest, TheFiveRequestsAreCompactBodiesOfTextsInTheServersOrder) {
    login();
    pull();
    push("{\"level\":3}", true);
    devicePull("d\xc3\xa9", "");
    devicePush("dev2", "given sign", "save 2");

    struct Expected {
        const char* path;
        std::vector<std::string> members;
        const char* types;
        bool gzip;
    };
    const Expected expected[] = {
        {"/auth_facebook", {"appid", "fb_userid", "fb_token"}, "sss", false},
        {"/pull_data", {"appid", "userid", "token"}, "sss", false},
        {"/push_data", {"appid", "userid", "token", "data", "is_manual"}, "ssssb", true},
        {"/device_pull_data", {"appid", "device_id", "sign"}, "sss", false},
        {"/device_push_data", {"appid", "device_id", "sign", "data"}, "ssss", true},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.path);
        const loopback::Request request = only(e.path);
        EXPECT_EQ(request.listener, loopback::Listener::Tls);
        EXPECT_EQ(request.memberOrder(), e.members);
        EXPECT_EQ(memberTypes(request), e.types);
        EXPECT_EQ(request.content(), compact(request)) << "compact";
        EXPECT_FALSE(request.header("Content-Type")) << "no content type of any kind";
        std::vector<std::string> ownHeaders;
        for (const auto& header : request.headers) {
            if (header.first == "Content-Encoding" || header.first == "Content-Length") {
                ownHeaders.push_back(header.first + ": " + header.second);
            }
        }
        if (e.gzip) {
            ASSERT_TRUE(request.inflated) << "the body is gzip";
            EXPECT_EQ(ownHeaders,
                      (std::vector<std::string>{"Content-Encoding: gzip",
                                                "Content-Length: " + std::to_string(request.body.size())}));
        } else {
            EXPECT_FALSE(request.inflated);
            EXPECT_EQ(ownHeaders,
                      (std::vector<std::string>{"Content-Length: " + std::to_string(request.body.size())}))
                << "only the transport's length";
        }
    }
    EXPECT_EQ(member(only("/push_data"), "data"), "{\"level\":3}");
    EXPECT_EQ(member(only("/push_data"), "is_manual"), "true");
    EXPECT_EQ(member(only("/device_push_data"), "sign"), "given sign") << "a given sign is sent unchanged";
    // Path, app id and device id, each byte combined with the key's and written in hex; the two bytes
    // of the é give results of 0x80 and more, written as sign-extended 32-bit values.
    EXPECT_EQ(member(only("/device_pull_data"), "sign"),
              "44571c1d5a1ae6c91e5f153457181f52181b4348ffffffff0ffffffd0");
    EXPECT_EQ(Cloud::getInstance()->signUrl("/device_pull_data", "app1", "d\xc3\xa9"),
              member(only("/device_pull_data"), "sign"));
}

TEST_F(CloudTest, AResultKnownBeforeSendingArrivesAtOnceOnTheCallingThread) {
    const std::thread::id caller = std::this_thread::get_id();
    for (const auto& outcome : {push(""), devicePush("dev1", "", "")}) {
        EXPECT_TRUE(outcome.atOnce);
        EXPECT_EQ(outcome.result.errcode, -2);
        EXPECT_EQ(outcome.result.err, "");
        EXPECT_EQ(outcome.result.toString(), "{\"errcode\":-2}");
    }
    EXPECT_EQ(std::this_thread::get_id(), caller);
    EXPECT_EQ(server().requests().size(), 0u) << "nothing was sent";
    EXPECT_FALSE(pull().atOnce) << "an answer comes on the SDK loop";
}

// One reply of the server and the result it must give.
struct Reply {
    const char* name;
    const char* route;  // "/auth_facebook", "/pull_data" or "/push_data"
    int status;
    std::string body;
    int errcode;
    std::string err;
    std::string identity;  // login: "userid/token"; pull and push: the data
    bool bodyKept;         // the result's body is the reply
};

TEST_F(CloudTest, RepliesBecomeResults) {
    const std::string large = std::to_string(2147483648LL);
    const Reply replies[] = {
        {"a login", "/auth_facebook", 200, R"({"userid":"u1","token":"t1"})", 0, "", "u1/t1", true},
        {"a user id that is a number", "/auth_facebook", 200, R"({"userid":7,"token":"t1"})", 1000, "", "/",
         true},
        {"an empty token", "/auth_facebook", 200, R"({"userid":"u1","token":""})", 1000, "", "u1/", true},
        {"errcode 0 is an error reply", "/auth_facebook", 200, R"({"errcode":0,"userid":"u1","token":"t1"})",
         0, "", "/", true},
        {"an error reply", "/auth_facebook", 200, R"({"err":"x","errcode":7})", 7, "x", "/", true},
        {"err without a code", "/pull_data", 200, R"({"err":"x","data":{"a":1}})", -2, "x", "", true},
        {"err that is no text", "/pull_data", 200, R"({"err":5,"errcode":3})", 3, "", "", true},
        {"a real code", "/pull_data", 200, R"({"errcode":1.5})", -2, "", "", true},
        {"a code as a text", "/pull_data", 200, R"({"errcode":"7"})", -2, "", "", true},
        {"a code beyond 32 bits", "/push_data", 200, "{\"errcode\":" + large + "}", -2, "", "", true},
        {"an empty login reply", "/auth_facebook", 200, "", -1, "", "/", false},
        {"an empty pull reply", "/pull_data", 200, "", 0, "", "", false},
        {"an empty push reply", "/push_data", 200, "", 0, "", "", false},
        {"null", "/auth_facebook", 200, "null", -1, "", "/", false},
        {"no JSON", "/pull_data", 200, "<html>", -1, "", "", false},
        {"data as an object", "/pull_data", 200, R"({ "data" : { "b" : [1, "x"], "a" : {} } })", 0, "",
         R"({"b":[1,"x"],"a":{}})", true},
        {"data as an array", "/pull_data", 200, R"({"data":[1]})", 0, "", "", true},
        {"data as a text", "/push_data", 200, R"({"data":"hello"})", 0, "", "", true},
        {"a root that is an array", "/push_data", 200, "[1]", 0, "", "", true},
        {"a server error", "/pull_data", 500, R"({"data":{"a":1}})", 500, "", "", false},
    };
    for (const Reply& reply : replies) {
        SCOPED_TRACE(reply.name);
        loopback::Answer answer;
        answer.status = reply.status;
        answer.body = reply.body;
        server().script("POST", std::string("/cloud") + reply.route, {answer});
        Cloud::Response result;
        std::string identity;
        if (std::string(reply.route) == "/auth_facebook") {
            const Cloud::AuthData auth = login().result;
            result = auth;
            identity = auth.userid + "/" + auth.token;
        } else {
            const Cloud::Data data =
                std::string(reply.route) == "/pull_data" ? pull().result : push("x").result;
            result = data;
            identity = data.data;
        }
        EXPECT_EQ(result.errcode, reply.errcode);
        EXPECT_EQ(result.err, reply.err);
        EXPECT_EQ(identity, reply.identity);
        EXPECT_EQ(result.body, reply.bodyKept ? reply.body : "");
    }
}

TEST_F(CloudTest, ADroppedConnectionGivesTheTransfersCodeAndText) {
    loopback::Answer dropped;
    dropped.close = loopback::Answer::Close::NoAnswer;
    server().script("POST", "/cloud/pull_data", {dropped});
    const Cloud::Data result = pull().result;
    EXPECT_GT(result.errcode, 0);
    EXPECT_LT(result.errcode, 100) << "a transfer library's code, not a status";
    EXPECT_FALSE(result.err.empty());
    EXPECT_EQ(result.toString(),
              "{\"errcode\":" + std::to_string(result.errcode) + ", \"err\":\"" + result.err + "\"}");
}

TEST(CloudResponse, TheTextForJavaIsTheErrorFormOrTheServersReply) {
    struct Case {
        int errcode;
        std::string err;
        std::string body;
        std::string text;
    };
    const Case cases[] = {
        {-2, "", "{\"a\":1}", "{\"errcode\":-2}"},
        {7, "say \"no\"\\\n\x01", "", "{\"errcode\":7, \"err\":\"say \\\"no\\\"\\\\\\n\\u0001\"}"},
        {0, "x", "", "{\"errcode\":0, \"err\":\"x\"}"},
        {0, "", "", "{}"},
        {0, "", "1", "{}"},
        {0, "", "{}", "{}"},
        {0, "", "{\"userid\":\"u1\"}", "{\"userid\":\"u1\"}"},
    };
    for (const Case& c : cases) {
        Cloud::Data result;
        result.errcode = c.errcode;
        result.err = c.err;
        result.body = c.body;
        result.data = "{\"kept\":1}";
        EXPECT_EQ(result.toString(), c.text);
    }
}

// Without a signing key the device requests would carry their inputs in the clear as the "sign":
// nothing is sent. This case gives the empty key before the settings are fixed.
TEST(CloudWithoutSigningKey, DeviceRequestsAreNotSent) {
    if (!nimbo::SdkSettings::provide("kCloudSignKey", "")) {
        GTEST_SKIP() << "the settings were fixed by an earlier case of this process";
    }
    sdktest::server().installCannedDefaults();
    sdktest::server().reset();
    for (const auto& outcome : {devicePull("dev1", ""), devicePush("dev1", "", "save")}) {
        EXPECT_TRUE(outcome.atOnce);
        EXPECT_EQ(outcome.result.errcode, -2);
        EXPECT_EQ(outcome.result.err, "");
    }
    EXPECT_EQ(sdktest::server().requests().size(), 0u);
    EXPECT_EQ(devicePull("dev1", "given").result.errcode, 0) << "a given sign needs no key";
}

}  // namespace
