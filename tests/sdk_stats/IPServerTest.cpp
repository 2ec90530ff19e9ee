// The IP and country lookup against the loopback server's two IP routes: the built-in list, the
// reading of answers, the stored keys, the listener, and the text form of a service list.
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "sdk/config/AppConfigItem.h"
#include "sdk/config/AppConfigManagerAux.h"
#include "sdk/stats/IPServer.h"
#include "tests/sdk_stats/StatsTestSupport.h"
#include "tests/support/jvm/JavaHarness.h"

namespace {

using nimbo::IPServer;
using statstest::answer;
using statstest::StatsTest;

class IPServerTest : public StatsTest {
protected:
    void SetUp() override {
        StatsTest::SetUp();
        lookup()->setCallback([this](IPServer& service, bool ok) {
            heard_.push_back(ok);
            onLoop_ = onLoop_ && std::this_thread::get_id() == loop_;
            // The service's lock is not held while its listener runs.
            heardCountry_ = service.get("country");
        });
    }

    static IPServer* lookup() { return IPServer::getInstance(); }

    // The app configuration's "/api_ip".
    static void useServiceList(const std::string& text) {
        auto item = std::make_shared<nimbo::AppConfigItem>();
        item->setIPServers(text);
        nimbo::AppConfigManagerAux::getInstance().install(item);
    }

    // Runs one cycle to its end.
    void cycle() {
        lookup()->start();
        ASSERT_TRUE(statstest::pump([this] { return !heard_.empty() && !lookup()->isRunning(); }));
    }

    std::vector<std::string> targets() {
        std::vector<std::string> out;
        for (const loopback::Request& r : server().requests()) {
            out.push_back(std::string(r.listener == loopback::Listener::Tls ? "tls " : "plain ") + r.method +
                          " " + r.target);
        }
        return out;
    }

    std::vector<bool> heard_;
    std::string heardCountry_;
    bool onLoop_ = true;
    std::thread::id loop_ = std::this_thread::get_id();
};

TEST_F(IPServerTest, TheFirstServiceNamingACountryEndsTheCycle) {
    const std::string body = R"({"countryCode":"us","query":"203.0.113.5"})";
    server().script("GET", "/json", {answer(200, body)});
    cycle();
    EXPECT_EQ(targets(), std::vector<std::string>{"plain GET /json"});
    EXPECT_EQ(server().requests().front().header("User-Agent"), std::optional<std::string>("nimbo-test"));
    EXPECT_EQ(heard_, std::vector<bool>{true});
    EXPECT_TRUE(onLoop_);
    EXPECT_EQ(heardCountry_, "US");
    EXPECT_TRUE(lookup()->status());
    EXPECT_EQ(lookup()->get("country"), "US");
    EXPECT_EQ(lookup()->get("ip"), "203.0.113.5");
    EXPECT_EQ(lookup()->get("json"), body);
    EXPECT_EQ(lookup()->get(""), body);
    EXPECT_EQ(lookup()->last("country"), "US");
    EXPECT_EQ(lookup()->last("ip"), "203.0.113.5");
    EXPECT_EQ(lookup()->last("other"), body);

    // Asked again while a country is held, the cycle ends with its first answer, whatever it is.
    server().script("GET", "/json", {answer(500, "")});
    heard_.clear();
    cycle();
    EXPECT_EQ(heard_, std::vector<bool>{true});
    EXPECT_EQ(server().requests().size(), 2u);
    EXPECT_EQ(lookup()->get("country"), "US");
}

TEST_F(IPServerTest, AnAnswerWithoutACountryMovesOnToTheSecondServiceOverTls) {
    server().script("GET", "/json", {answer(200, R"({"query":"203.0.113.7"})")});
    const std::string second = R"({"country_code":"gb","ip":"203.0.113.8","query":"203.0.113.9"})";
    server().script("GET", "/json/", {answer(200, second)});
    cycle();
    EXPECT_EQ(targets(), (std::vector<std::string>{"plain GET /json", "tls GET /json/"}));
    EXPECT_TRUE(loopback::noOverlap(server().requests())) << "one request at a time";
    EXPECT_EQ(heard_, std::vector<bool>{true});
    EXPECT_EQ(lookup()->get("country"), "GB");
    EXPECT_EQ(lookup()->get("ip"), "203.0.113.8") << "\"/ip\" before \"/query\"";
    EXPECT_EQ(lookup()->last("json"), second);
}

TEST_F(IPServerTest, WhenEveryServiceFailsTheListenerHearsFalseAndEarlierKeysStay) {
    const std::string earlier = R"({"IPServer_COUNTRY_CODE":{"type":"string","value":"FR"},)"
                                R"("IPServer_IP":{"type":"string","value":"198.51.100.1"},)"
                                R"("IPServer_json":{"type":"string","value":"{\"countryCode\":\"FR\"}"}})";
    jvm::seedUserDefaults(earlier);
    const std::string storedBefore = jvm::userDefaults();
    server().script("GET", "/json", {answer(500, R"({"countryCode":"de"})")});
    server().script("GET", "/json/", {answer(200, "not json")});
    cycle();
    EXPECT_EQ(server().requests().size(), 2u);
    EXPECT_EQ(heard_, std::vector<bool>{false});
    EXPECT_FALSE(lookup()->isRunning());
    EXPECT_FALSE(lookup()->status());
    EXPECT_EQ(lookup()->get("country"), "");
    EXPECT_EQ(lookup()->last("country"), "FR");
    EXPECT_EQ(jvm::userDefaults(), storedBefore);

    // A new cycle starts again at the first service.
    server().reset();
    heard_.clear();
    cycle();
    EXPECT_EQ(targets(), (std::vector<std::string>{"plain GET /json", "tls GET /json/"}));
}

TEST_F(IPServerTest, AnAddressWithoutACountryIsStoredWithItsAnswer) {
    const std::string first = R"({"ip":"203.0.113.7"})";
    server().script("GET", "/json", {answer(200, first)});
    server().script("GET", "/json/", {answer(404, "")});
    cycle();
    EXPECT_EQ(heard_, std::vector<bool>{false});
    EXPECT_EQ(lookup()->get("ip"), "203.0.113.7");
    EXPECT_EQ(lookup()->get("json"), first);
    EXPECT_EQ(lookup()->last("ip"), "203.0.113.7");
    EXPECT_EQ(lookup()->last("json"), first);
    EXPECT_EQ(lookup()->last("country"), "");
}

TEST_F(IPServerTest, ValuesThatAreNotTextsCountAsAbsent) {
    server().script("GET", "/json",
                    {answer(200, R"({"countryCode":5,"country_code":"de","ip":7,"query":"203.0.113.9"})")});
    cycle();
    EXPECT_EQ(server().requests().size(), 1u);
    EXPECT_EQ(heard_, std::vector<bool>{true});
    EXPECT_EQ(lookup()->get("country"), "DE");
    EXPECT_EQ(lookup()->get("ip"), "203.0.113.9");
}

TEST_F(IPServerTest, AnswersOfTheWrongShapeNameNoCountryAndReportNothing) {
    server().script("GET", "/json/", {answer(404, "")});
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const struct {
        const char* name;
        std::string body;
    } shapes[] = {
        {"empty", ""},
        {"blanks", " \n"},
        {"not JSON", "nonsense"},
        {"null", "null"},
        {"array root", R"([{"countryCode":"US"}])"},
        {"number root", "7"},
        {"text root", R"("US")"},
        {"empty object", "{}"},
        {"country null", R"({"countryCode":null,"country_code":null})"},
        {"country a list", R"({"countryCode":["US"]})"},
        {"country an object", R"({"countryCode":{"code":"US"},"country_code":false})"},
        {"country a number beyond double", R"({"countryCode":1e400})"},
        {"truncated", R"({"countryCode":"US")"},
        {"bad bytes outside a text", "{\"countryCode\":\xff}"},
        {"nested deeper than the parser allows", deep},
    };
    for (const auto& shape : shapes) {
        server().script("GET", "/json", {answer(200, shape.body)});
        heard_.clear();
        cycle();
        EXPECT_EQ(heard_, std::vector<bool>{false}) << shape.name;
        EXPECT_EQ(lookup()->get("country"), "") << shape.name;
        EXPECT_EQ(lookup()->get("ip"), "") << shape.name;
    }
    EXPECT_EQ(server().count("GET", "/json"), std::size(shapes));
    EXPECT_EQ(lookup()->last("country"), "");
    EXPECT_TRUE(errors().empty());
}

TEST_F(IPServerTest, TheListenerIsCopiedBeforeItIsCalled) {
    int first = 0;
    int second = 0;
    lookup()->setCallback([&first, &second](IPServer& service, bool) {
        ++first;
        service.setCallback([&second](IPServer&, bool) { ++second; });
    });
    lookup()->start();
    ASSERT_TRUE(statstest::pump([&first] { return first == 1; }));
    EXPECT_EQ(second, 0);
    lookup()->start();
    ASSERT_TRUE(statstest::pump([&second] { return second == 1; }));
    EXPECT_EQ(first, 1);
    EXPECT_TRUE(static_cast<bool>(lookup()->getCallback()));
    lookup()->setCallback(nullptr);
    EXPECT_FALSE(static_cast<bool>(lookup()->getCallback()));
    lookup()->callback();  // no listener: nothing happens
}

TEST_F(IPServerTest, StopEndsTheCycleButTheAnswerInFlightStillCounts) {
    loopback::Answer slow = answer(200, R"({"countryCode":"US"})");
    slow.delayBeforeStatus = std::chrono::milliseconds(200);
    server().script("GET", "/json", {slow});
    lookup()->start();
    EXPECT_TRUE(lookup()->isRunning());
    lookup()->stop();
    EXPECT_FALSE(lookup()->isRunning());
    ASSERT_TRUE(statstest::pump([] { return lookup()->status(); }));
    EXPECT_EQ(heard_, std::vector<bool>{true});
    EXPECT_EQ(server().requests().size(), 1u);
}

TEST_F(IPServerTest, TheConfiguredListReplacesTheBuiltInOneForTheWholeProcess) {
    server().script("GET", "/geo", {answer(200, R"({"cc":"nl","countryCode":"US"})")});
    useServiceList(server().plainUrl("/geo") + ",cc");
    cycle();
    EXPECT_EQ(targets(), std::vector<std::string>{"plain GET /geo"});
    EXPECT_EQ(lookup()->get("country"), "NL") << "the configured field";

    // The list was built by the first start: a later setting waits for the next process.
    useServiceList(",off");
    heard_.clear();
    cycle();
    EXPECT_EQ(heard_, std::vector<bool>{true});
    EXPECT_EQ(server().requests().size(), 2u);
}

TEST_F(IPServerTest, AServiceOfAnotherSchemeFailsAndTheNextIsAsked) {
    useServiceList("telnet://127.0.0.1:1/json,countryCode," + server().plainUrl("/json") + ",countryCode");
    server().script("GET", "/json", {answer(200, R"({"countryCode":"se"})")});
    cycle();
    EXPECT_EQ(targets(), std::vector<std::string>{"plain GET /json"}) << "nothing leaves for telnet";
    EXPECT_EQ(heard_, std::vector<bool>{true});
    EXPECT_EQ(lookup()->get("country"), "SE");
}

TEST_F(IPServerTest, ASettingThatNamesNoServiceSwitchesTheLookupOffAtOnce) {
    std::thread::id heardOn;
    lookup()->setCallback([this, &heardOn](IPServer&, bool ok) {
        heard_.push_back(ok);
        heardOn = std::this_thread::get_id();
    });
    for (const char* setting : {",http://127.0.0.1/json", "off", "1"}) {
        useServiceList(setting);
        heard_.clear();
        lookup()->start();
        EXPECT_EQ(heard_, std::vector<bool>{false}) << setting << ": the listener hears it inside start";
        EXPECT_EQ(heardOn, std::this_thread::get_id()) << setting;
        EXPECT_FALSE(lookup()->isRunning()) << setting;
    }
    statstest::pumpFor(std::chrono::milliseconds(50));
    EXPECT_TRUE(server().requests().empty());
}

TEST(IPServerList, TheTextFormNamesServicesAndTheirCountryFields) {
    using Cfgs = std::vector<std::pair<std::string, std::string>>;
    const struct {
        const char* text;
        Cfgs endpoints;
    } cases[] = {
        {"http://a/json,countryCode", {{"http://a/json", "/countryCode"}}},
        {"https://a/json/", {{"https://a/json/", "/country_code"}}},
        {"http://a,https://b", {{"http://a", "/country_code"}, {"https://b", "/country_code"}}},
        // A field that begins with h, p or t is read as a URL.
        {"http://a,pays", {{"http://a", "/country_code"}, {"pays", "/country_code"}}},
        {"http://a,,,cc,junk,https://b,t",
         {{"http://a", "/cc"}, {"https://b", "/country_code"}, {"t", "/country_code"}}},
        {",http://a", {{"http://a", "/country_code"}}},
        {"country,code", {}},
        {"", {}},
    };
    for (const auto& c : cases) {
        Cfgs got;
        for (const IPServer::Cfg& cfg : IPServer::parse(c.text)) {
            got.emplace_back(cfg.url, cfg.pointer);
        }
        EXPECT_EQ(got, c.endpoints) << c.text;
    }
}

}  // namespace
