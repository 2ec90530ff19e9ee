// The static helpers: JSON from assets (plain and scrambled), weighted choice, label fitting, the
// window-ratio factor and the text, number and time tools.

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "app/ZTUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "engine/widgets/Label.h"
#include "sdk/core/StringUtil.h"
#include "sdk/stats/Sta.h"
#include "tests/support/JsonParseCases.h"
#include "tests/support/LogLines.h"
#include "tests/support/TempDir.h"

namespace {

using testsupport::logLinesWith;

class ZTUtilsJson : public ::testing::Test {
protected:
    // Paths such as jsons/table.txt are looked up below the asset root, so each test reads only
    // the files it wrote itself.
    void SetUp() override { engine::FileUtils::getInstance()->setAssetRoot(assets_.path()); }

    // As a member it exists before SetUp asks for its path.
    testsupport::TempDir assets_;
};

// The table lines the resource key up with itself, so its scrambled form holds a run of NUL bytes.
TEST_F(ZTUtilsJson, TableScrambledWithTheResourceKeyReadsBack) {
    const std::string key = buildsettings::kS3EncryptedResKey;
    // The padding below is counted in whole key lengths, so the key's length is checked first.
    ASSERT_EQ(key.size(), 15u);
    // A quote or a backslash would need escaping inside the JSON string, and the key would then no
    // longer stand there as it is.
    ASSERT_EQ(key.find_first_of("\"\\"), std::string::npos);
    const std::string head = R"({"rows": [[1, 2], [3]], "pad": ")";
    // The key has to start at a multiple of its own length to meet itself in the XOR. The head is
    // 32 characters and three keys are 45, so 13 fillers put it at offset 45.
    const std::string plain = head + std::string(3 * key.size() - head.size(), 'x') + key + R"("})";
    const std::string scrambled = nimbo::StringUtil::xorstr(plain, key);
    // A byte XORed with itself is 0, which gives 15 NUL bytes in a row. A reader that treats the
    // file as a C string would stop there.
    ASSERT_NE(scrambled.find(std::string(key.size(), '\0')), std::string::npos);
    assets_.write("jsons/table.txt", scrambled);

    rapidjson::Document table = ZTUtils::GetJsonData("jsons/table.txt", true);
    ASSERT_TRUE(table.IsObject());
    EXPECT_EQ(table["rows"][0][1].GetInt(), 2);
    // Skips the 13 fillers (45 - 32), which leaves the key.
    EXPECT_EQ(std::string(table["pad"].GetString()).substr(3 * key.size() - head.size()), key);

    // Written back scrambled, it reads the same.
    rapidjson::Document again = ZTUtils::GetJsonDataFromStr(ZTUtils::GetJsonString(table, true), true);
    EXPECT_TRUE(again == table);
    // A part of a document can be written too, and the text is compact, without the spaces of the
    // source.
    EXPECT_EQ(ZTUtils::GetJsonString(table["rows"], false), "[[1,2],[3]]");
}

TEST_F(ZTUtilsJson, TablesThatDoNotReadBackGiveANullDocumentWithTheirError) {
    const std::string plain = R"({"rows": [[1, 2], [3]]})";
    assets_.write("jsons/other-key.txt", nimbo::StringUtil::xorstr(plain, "another-key-123"));
    assets_.write("jsons/plain.txt", plain);
    assets_.write("jsons/scrambled.txt", nimbo::StringUtil::xorstr(plain, buildsettings::kS3EncryptedResKey));
    // Four ways to fail: scrambled with another key, plain but read as scrambled, scrambled but
    // read as plain, and no file at all. All end the same way for the caller.
    const struct {
        const char* path;
        bool scrambled;
    } cases[] = {
        {"jsons/other-key.txt", true},
        {"jsons/plain.txt", true},
        {"jsons/scrambled.txt", false},
        {"jsons/missing.txt", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // Cleared for each case, so the counts below belong to this file alone.
        engine::Log::clear();
        rapidjson::Document document = ZTUtils::GetJsonData(c.path, c.scrambled);
        EXPECT_TRUE(document.IsNull());
        EXPECT_TRUE(document.HasParseError());
        EXPECT_EQ(logLinesWith(c.path), 1u);
        EXPECT_EQ(logLinesWith(buildsettings::kS3EncryptedResKey), 0u) << "the key is never logged";
    }
}

TEST(ZTUtilsJsonText, TextsThatAreNotJsonGiveANullDocumentWithTheirError) {
    // The parser is strict: no trailing commas, second root, comments or single quotes. 2e308 is
    // well-formed but above the largest double, about 1.8e308, so it fails as well.
    for (const char* text :
         {"", "{\"a\": 1,}", "[1, 2,]", "{} {}", "// note\n{}", "{'a': 1}", "{\"t\": 2e308}"}) {
        SCOPED_TRACE(text);
        rapidjson::Document document = ZTUtils::GetJsonDataFromStr(text, false);
        EXPECT_TRUE(document.IsNull());
        EXPECT_TRUE(document.HasParseError());
    }
    EXPECT_TRUE(ZTUtils::GetJsonDataFromStr("[]", false).IsArray());

    // A value holding an infinity gives no text rather than cut-off JSON.
    rapidjson::Document huge = ZTUtils::GetJsonDataFromStr("{\"best\": 12}", false);
    ASSERT_TRUE(huge.IsObject());
    // Parsing can't bring in an infinity, as the 2e308 above shows, so it is added by hand.
    huge.AddMember("t", std::numeric_limits<double>::infinity(), huge.GetAllocator());
    engine::Log::clear();
    EXPECT_EQ(ZTUtils::GetJsonString(huge, false), "");
    EXPECT_EQ(logLinesWith("not finite"), 1u);
    // The expected text has no space after the colon, because it is written compactly before it is
    // scrambled.
    EXPECT_EQ(ZTUtils::GetJsonString(ZTUtils::GetJsonDataFromStr("{\"best\": 12}", false), true),
              nimbo::StringUtil::xorstr("{\"best\":12}", buildsettings::kS3EncryptedResKey));

    // A table nested 300,000 deep (a damaged or hostile text) is an error like any other.
    rapidjson::Document deep = ZTUtils::GetJsonDataFromStr(testsupport::nestedJson(300000), false);
    EXPECT_TRUE(deep.IsNull());
    EXPECT_TRUE(deep.HasParseError());
}

TEST(ZTUtilsRandomIndex, ChoosesByWeightAndNeverAZeroOrNegativeWeight) {
    engine::Random* random = engine::Random::getInstance();
    // Draws r = 1 + output mod 4 for the weights 0, 3, 0, 1 (total 4).
    random->script({0, 1, 2, 3, 7});
    // The weights add up to 3 at index 1 and to 4 at index 3. The outputs 0, 1 and 2 give r = 1, 2
    // and 3 and choose index 1; 3 and 7 both give r = 4 and choose index 3.
    const std::vector<int> weights = {0, 3, 0, 1};
    std::vector<int> chosen;
    for (int i = 0; i < 5; ++i) {
        chosen.push_back(ZTUtils::randomIndex(weights));
    }
    EXPECT_EQ(chosen, (std::vector<int>{1, 1, 1, 3, 3}));

    // A negative weight lowers the total but is never chosen: total 2, r = 2 lands on index 1.
    random->script({1});
    EXPECT_EQ(ZTUtils::randomIndex({-1, 3}), 1);

    // The pointer forms copy count weights.
    const int fixed[] = {0, 0, 5, 9};
    // One array is const and the other is not, so both kinds of pointer are tried. A count of 3
    // leaves the 9 out: the total is 5, r = 1, and the two zeros are passed over to index 2.
    int loose[] = {0, 0, 5, 9};
    random->script({0, 0});
    EXPECT_EQ(ZTUtils::randomIndex(fixed, 3), 2);
    EXPECT_EQ(ZTUtils::randomIndex(loose, 3), 2);

    // Weights whose total passes the int range still choose a positive one.
    random->clearScript();
    // The total is 4294967294, twice INT_MAX, so it must be summed in something wider than int;
    // wrapped to -2 it would count as no positive total.
    const int huge = ZTUtils::randomIndex({INT_MAX, INT_MAX, 0});
    EXPECT_TRUE(huge == 0 || huge == 1);
}

// The answer 0 is also a valid index, so a caller who must know whether anything was chosen has to
// check the weights itself.
TEST(ZTUtilsRandomIndex, WithoutAPositiveTotalItIsZeroAndDrawsNothing) {
    engine::Random* random = engine::Random::getInstance();
    // The count of outputs must not move: a draw spent on nothing would shift the whole sequence
    // that follows.
    const uint64_t drawn = random->outputsDrawn();
    EXPECT_EQ(ZTUtils::randomIndex(std::vector<int>{}), 0);
    EXPECT_EQ(ZTUtils::randomIndex({0, 0}), 0);
    EXPECT_EQ(ZTUtils::randomIndex({-5, 3}), 0);
    const int weights[] = {4, 4};
    EXPECT_EQ(ZTUtils::randomIndex(weights, 0), 0);
    EXPECT_EQ(ZTUtils::randomIndex(static_cast<const int*>(nullptr), 2), 0);
    EXPECT_EQ(random->outputsDrawn(), drawn);
}

TEST(ZTUtilsLabels, ShrinkToTheRoomAndNeverGrow) {
    engine::Label* label = engine::Label::createWithSystemFont("Score 12345", "Helvetica-Bold", 40.0f);
    const engine::Size size = label->getContentSize();
    ASSERT_GT(size.width, 0.0f);
    ASSERT_GT(size.height, 0.0f);
    // Half the width gives 0.5 and a quarter of the height 0.25; any room larger than the text is
    // held at 1.
    const struct {
        float width;
        float height;  // 0: fit the width
        float scale;
    } cases[] = {
        {size.width / 2, 0.0f, 0.5f},   {size.width, 0.0f, 1.0f},  {size.width * 1.5f, 0.0f, 1.0f},
        {0.0f, size.height / 4, 0.25f}, {0.0f, size.height, 1.0f}, {0.0f, size.height * 2, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width + c.height);
        // An old scale of 0.3 must have no effect on the result. If the fit measured the scaled
        // label, half the width would not come out as 0.5.
        label->setScale(0.3f);
        if (c.height > 0.0f) {
            ZTUtils::ScaleLabelH(label, c.height);
        } else {
            ZTUtils::ScaleLabel(label, c.width);
        }
        EXPECT_FLOAT_EQ(label->getScaleX(), c.scale);
        EXPECT_FLOAT_EQ(label->getScaleY(), c.scale);
    }
    ZTUtils::ScaleLabel(nullptr, 10.0f);
    ZTUtils::ScaleLabelH(nullptr, 10.0f);
}

TEST(ZTUtilsWindow, RatioFactorAndSafeTopFollowTheWindow) {
    // The helpers take the window from the director's view, so the test sets its own and resizes
    // it for each case.
    engine::View* view = engine::View::create("test");
    engine::Director::getInstance()->setView(view);
    // The factor runs in straight lines over height / width: a at 4:3 (1.333), b at 16:9 (1.778),
    // c at the tall end, held beyond both. The last case has the ratio 1.5556, halfway between a
    // and b, so it gives (10 + 20) / 2 = 15.
    const struct {
        float width;
        float height;
        float factor;  // of (a, b, c) = (10, 20, 40)
    } cases[] = {
        {900.0f, 1600.0f, 20.0f},                                // 16:9
        {1200.0f, 1600.0f, 10.0f},                               // 4:3
        {1600.0f, 1600.0f, 10.0f},                               // squarer still: held at a
        {750.0f, 1624.0f, 40.0f},     {500.0f, 1600.0f, 40.0f},  // taller still: held at c
        {1000.0f, 1555.5556f, 15.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height / c.width);
        view->setFrameSize(engine::Size(c.width, c.height));
        EXPECT_NEAR(ZTUtils::GetRatioFactor(10.0f, 20.0f, 40.0f), c.factor, 1e-3);
    }

    view->setFrameSize(engine::Size(750.0f, 1624.0f));
    EXPECT_EQ(ZTUtils::GetSafeHeightTop(), 0.0f);
    // The safe area begins 68 above the bottom and is 1512 high, so it ends at 1580 and leaves
    // 1624 - 1580 = 44 at the top. The 68 below don't count.
    view->setSafeAreaRect(engine::Rect(0.0f, 68.0f, 750.0f, 1512.0f));
    EXPECT_FLOAT_EQ(ZTUtils::GetSafeHeightTop(), 44.0f);
}

// The game clock at a fixed time, in the zone the case asks for.
class ZTUtilsCalendar : public ::testing::Test {
protected:
    // Clock source and zone hold for the whole process, so both are put back for the tests that
    // follow.
    void TearDown() override {
        nimbo::Sta::setClockSource(nullptr);
        setZone("UTC");
    }
    static void setClock(int64_t seconds) {
        // The clock source answers in microseconds.
        nimbo::Sta::setClockSource([seconds] { return seconds * 1000000; });
    }
    static void setZone(const char* zone) {
        setenv("TZ", zone, 1);
        // The C library takes up a changed TZ for certain only after tzset.
        tzset();
    }
};

TEST_F(ZTUtilsCalendar, SameDayIsTheLocalCalendarDay) {
    const double lastSecond = 1715903999.0;  // 16 May 2024, 23:59:59 UTC
    EXPECT_FALSE(ZTUtils::IsSameDay(lastSecond, lastSecond + 1));
    // 86399 seconds before the last second is 00:00:00 of the same day, so both ends of the day
    // are covered.
    EXPECT_TRUE(ZTUtils::IsSameDay(lastSecond - 86399, lastSecond));
    // In Tokyo the day turns nine hours earlier.
    setZone("Asia/Tokyo");
    // Tokyo is nine hours ahead: 23:59:59 UTC is 08:59:59 on the 17th there, and the next second
    // belongs to the same day. Nine hours earlier the pair lies on either side of Tokyo's
    // midnight.
    EXPECT_TRUE(ZTUtils::IsSameDay(lastSecond, lastSecond + 1));
    EXPECT_FALSE(ZTUtils::IsSameDay(lastSecond - 9 * 3600, lastSecond - 9 * 3600 + 1));
}

TEST_F(ZTUtilsCalendar, LocalDatesBecomeTimeStampsWithFieldsRollingOver) {
    setClock(1715947200);                                                          // 17 May 2024, 12:00 UTC
    // February 2020 has 29 days, so the 30th becomes 1 March.
    EXPECT_EQ(ZTUtils::LocalDateToTimeStamp(2020, 2, 30, 0, 0, 0), 1583020800L);   // 1 March 2020
    EXPECT_EQ(ZTUtils::LocalDateToTimeStamp(2024, 5, 17, 25, 0, 0), 1715994000L);  // 18 May, 01:00
    EXPECT_EQ(ZTUtils::GetTodayRemainSeconds(), 43200);
    setClock(1715990399);  // 23:59:59
    // The last second of the day still counts as one remaining; at noon it is half a day, 43200.
    EXPECT_EQ(ZTUtils::GetTodayRemainSeconds(), 1);
}

// A winter midnight asked for in summer keeps winter time: the date's own daylight-saving state.
TEST_F(ZTUtilsCalendar, TimeStampsTakeTheDatesOwnDaylightSavingTime) {
    setZone("Europe/Berlin");
    setClock(1751371200);  // 1 July 2025, 12:00 UTC, summer time in Berlin
    // Berlin is one hour ahead of UTC in January, so its midnight is 23:00 UTC on 31 December.
    // With July's two hours the stamp would be 3600 lower and fall on 31 December in Berlin too.
    const long midnight = ZTUtils::LocalDateToTimeStamp(2025, 1, 1, 0, 0, 0);
    EXPECT_EQ(midnight, 1735686000L);
    const nimbo::Sta::Date date = nimbo::Sta::localDate(midnight);
    EXPECT_EQ(date.day, 1);
    EXPECT_EQ(date.hour, 0);
    EXPECT_EQ(ZTUtils::LocalDateToTimeStamp(2025, 7, 1, 0, 0, 0), 1751320800L);
}

TEST(ZTUtilsText, PrefixesSuffixesPiecesAndDigits) {
    EXPECT_TRUE(ZTUtils::IsStartWith("Icon/tub1.png", "icon/", true));
    EXPECT_FALSE(ZTUtils::IsStartWith("Icon/tub1.png", "icon/", false));
    // A prefix longer than the text is a plain no and must not read past the end.
    EXPECT_FALSE(ZTUtils::IsStartWith("ab", "abc", false));
    EXPECT_TRUE(ZTUtils::IsEndWith("bg1.PNG", ".png", true));
    EXPECT_FALSE(ZTUtils::IsEndWith("bg1.PNG", ".png", false));
    EXPECT_FALSE(ZTUtils::IsEndWith("g", ".png", true));

    // Empty pieces at the start and in the middle are kept, while the one after a last delimiter
    // is dropped: "a,b,,c," gives four pieces, not five. An empty text gives none, and an empty
    // delimiter leaves the text whole.
    const struct {
        const char* text;
        const char* delimiter;
        std::vector<std::string> pieces;
    } splits[] = {
        {"a,b,,c,", ",", {"a", "b", "", "c"}}, {",a", ",", {"", "a"}}, {"abc", ",", {"abc"}}, {"", ",", {}},
        {"1::2::", "::", {"1", "2"}},          {"a,b", "", {"a,b"}},
    };
    for (const auto& c : splits) {
        SCOPED_TRACE(c.text);
        // The vector starts with an entry to show that pieces are appended and nothing is cleared.
        std::vector<std::string> out = {"kept"};
        ZTUtils::SplitString(c.text, out, c.delimiter);
        std::vector<std::string> expected = {"kept"};
        expected.insert(expected.end(), c.pieces.begin(), c.pieces.end());
        EXPECT_EQ(out, expected);
    }

    // Two delimiters side by side are both taken out.
    EXPECT_EQ(ZTUtils::DeleteSubString("a--b----c", "--"), "abc");
    EXPECT_EQ(ZTUtils::DeleteSubString("abc", ""), "abc");
    // The lowest int has no positive counterpart, so its digits can't be had by simply negating it
    // as an int.
    EXPECT_TRUE(ZTUtils::IsNumberContainDigit(-2147483647 - 1, 8));
    // Zero has one digit, which a loop that runs only while the number is not 0 would miss.
    EXPECT_TRUE(ZTUtils::IsNumberContainDigit(0, 0));
    EXPECT_FALSE(ZTUtils::IsNumberContainDigit(123, 4));
    // Only 0 to 9 are digits: 12 is refused although 123 begins with it.
    EXPECT_FALSE(ZTUtils::IsNumberContainDigit(123, 12));
    EXPECT_FALSE(ZTUtils::IsNumberContainDigit(-1, -1));
}

TEST(ZTUtilsText, TimeAndScoreTexts) {
    // Hours appear from 3600 seconds on, or earlier when asked for. They are not cut to two
    // digits, so 360000 seconds read 100:00:00, and a negative time reads as zero.
    const struct {
        int seconds;
        bool withHours;
        const char* text;
    } times[] = {
        {-5, false, "00:00"},      {59, false, "00:59"},   {3599, false, "59:59"},
        {3600, false, "01:00:00"}, {59, true, "00:00:59"}, {360000, false, "100:00:00"},
    };
    for (const auto& c : times) {
        EXPECT_EQ(ZTUtils::GetTimeString(c.seconds, c.withHours), c.text) << c.seconds;
    }
    // The whole form cuts and the other rounds to two places: 12345 gives 12K or 12.35K, and
    // 999999 stays at 999K rather than turning into 1000K. Negative scores are written out in
    // full.
    const struct {
        int score;
        bool whole;
        const char* text;
    } scores[] = {
        {9999, false, "9999"},     {12345, false, "12.35K"},  {12345, true, "12K"},
        {999999, true, "999K"},    {2500000, false, "2.50M"}, {1000000000, true, "1B"},
        {INT_MAX, false, "2.15B"}, {-20000, false, "-20000"},
    };
    for (const auto& c : scores) {
        EXPECT_EQ(ZTUtils::GetScoreString(c.score, c.whole), c.text) << c.score;
    }
    EXPECT_FLOAT_EQ(ZTUtils::GetLinearValue(0.0f, 10.0f, 10.0f, 20.0f, 5.0f, false), 15.0f);
    // With the flag off the line runs on past its end: 15 gives 25, not 20.
    EXPECT_FLOAT_EQ(ZTUtils::GetLinearValue(0.0f, 10.0f, 10.0f, 20.0f, 15.0f, false), 25.0f);
    EXPECT_FLOAT_EQ(ZTUtils::GetLinearValue(0.0f, 20.0f, 10.0f, 10.0f, 15.0f, true), 10.0f);
    // Seconds are read first, so the later milliseconds can't be behind them; if a second turns
    // between the two calls, they are one ahead.
    const int64_t seconds = ZTUtils::GetTimeSinceEpoch(TimePrecision::Seconds);
    const int64_t millis = ZTUtils::GetTimeSinceEpoch(TimePrecision::Milliseconds);
    EXPECT_GE(millis / 1000, seconds);
    EXPECT_LE(millis / 1000, seconds + 1);
}

}  // namespace
