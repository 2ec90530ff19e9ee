// The strings files of the interface languages ("xdata/<code>.json"), checked where they live in the
// source tree: every file carries the English keys in the English order, each text is a non-empty
// string with the placeholders of its English text, every {fmt} text formats with the arguments the
// code passes, and texts stay inside the boxes the screens draw them in, measured by the engine's label
// metric.

#include <fmt/args.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/widgets/TextMetric.h"

namespace {

const char* const kCodes[] = {"en", "ja", "ko", "zh-Hant", "zh-Hans", "es", "de", "pt",
                              "ru", "fr", "it", "id",      "ms",      "vi", "th", "pt-BR"};

// Texts the code formats with {fmt}, and sample arguments of the kinds it passes (counts, a
// percent text, a trophy name).
const std::map<std::string, std::vector<std::string>> kFormatTexts = {
    {"round_tips", {"3"}},
    {"round_score_tips", {"3"}},
    {"target_round_tips", {"12"}},
    {"win_round_tips", {"85%"}},
    {"dailygoal_goals_4", {"100"}},
    {"finish_daily_get_trophy", {"Gold"}},
    {"daily_desc", {"12", "31", "8", "Gold"}},
};

// Texts the code uses as printf formats, with the conversions it fills in, in order.
const std::map<std::string, std::vector<std::string>> kPrintfTexts = {
    {"email_title", {"%s", "%s"}},  // app name, then app version
};

struct Document {
    rapidjson::Document json;
    std::string error;
};

Document load(const std::string& code) {
    Document doc;
    std::ifstream in(std::string(PUZZLE_ASSET_DIR) + "/xdata/" + code + ".json", std::ios::binary);
    if (!in) {
        doc.error = "cannot open the file";
        return doc;
    }
    std::stringstream bytes;
    bytes << in.rdbuf();
    const std::string text = bytes.str();
    doc.json.Parse(text.c_str(), text.size());
    if (doc.json.HasParseError())
        doc.error = std::string("offset ") + std::to_string(doc.json.GetErrorOffset()) + ": " +
                    rapidjson::GetParseError_En(doc.json.GetParseError());
    else if (!doc.json.IsObject())
        doc.error = "the root is not an object";
    return doc;
}

const Document& english() {
    static const Document doc = load("en");
    return doc;
}

std::string text(const Document& doc, const std::string& key) {
    auto it = doc.json.FindMember(key.c_str());
    return it != doc.json.MemberEnd() && it->value.IsString() ? it->value.GetString() : std::string();
}

// --- placeholders ---

struct Fields {
    std::set<int> indices;  // the {N} fields
    bool stray = false;     // a brace that is neither doubled nor part of a {N} field
};

Fields formatFields(const std::string& s) {
    Fields f;
    for (size_t i = 0; i < s.size(); ++i) {
        if ((s[i] == '{' || s[i] == '}') && i + 1 < s.size() && s[i + 1] == s[i]) {
            ++i;
        } else if (s[i] == '{') {
            size_t j = i + 1;
            while (j < s.size() && s[j] >= '0' && s[j] <= '9')
                ++j;
            if (j == i + 1 || j >= s.size() || s[j] != '}') {
                f.stray = true;
                continue;
            }
            f.indices.insert(std::stoi(s.substr(i + 1, j - i - 1)));
            i = j;
        } else if (s[i] == '}') {
            f.stray = true;
        }
    }
    return f;
}

// Conversions other than the literal "%%", in order; a lone "%" at the end counts as one.
std::vector<std::string> printfConversions(const std::string& s) {
    std::vector<std::string> out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '%')
            continue;
        if (i + 1 < s.size() && s[i + 1] == '%') {
            ++i;
            continue;
        }
        out.push_back(s.substr(i, 2));
        ++i;
    }
    return out;
}

std::string formatted(const std::string& format, const std::vector<std::string>& args) {
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    for (const auto& a : args)
        store.push_back(a);
    return fmt::vformat(format, store);
}

// --- the engine's text metric ---
// Texts are laid out by the metric every label uses (engine/widgets/TextMetric); what this test asks
// on top is that a word is never split between two of its characters.

using engine::TextMetric;

std::u32string decode(const std::string& s) {
    return TextMetric::decode(s);
}

struct Layout {
    std::vector<std::u32string> lines;
    std::vector<double> widths;  // at the size laid out
    bool brokenWord = false;     // a word had to be split between two of its characters
};

// Lines as the engine breaks them. A line that ends where the next begins, with no space consumed
// between them and no wide character starting the next, split a word. A width of 0 breaks only at
// "\n".
Layout layOut(const std::u32string& s, double size, double width) {
    Layout out;
    const auto lines = TextMetric::layout(s, static_cast<float>(size), static_cast<float>(width));
    for (size_t i = 0; i < lines.size(); ++i) {
        out.lines.push_back(s.substr(lines[i].begin, lines[i].end - lines[i].begin));
        out.widths.push_back(lines[i].width);
        if (i + 1 < lines.size() && lines[i].end == lines[i + 1].begin &&
            !TextMetric::isWide(s[lines[i + 1].begin])) {
            out.brokenWord = true;
        }
    }
    return out;
}

// Width of one line in units of the font size.
double span(const std::u32string& line) {
    const auto lines = TextMetric::layout(line, 1.0f, 0.0f);
    return lines.empty() ? 0.0 : lines.front().width;
}

bool fits(const std::u32string& s, int size, double width, double height, bool wraps) {
    // The engine's slack: a text exactly as wide as its box fits.
    constexpr double kSlack = 1e-3;
    const Layout layout = layOut(s, size, wraps ? width : 0);
    if (layout.brokenWord)
        return false;
    if (height > 0 && static_cast<double>(layout.lines.size()) * size > height)
        return false;
    for (double w : layout.widths)
        if (width > 0 && w > width + kSlack)
            return false;
    return true;
}

// The size a shrinking label ends up drawn at: the largest whole size that fits, 0 when none does.
int fittedSize(const std::u32string& s, int size, double width, double height, bool wraps) {
    for (int used = size; used > 0; --used)
        if (fits(s, used, width, height, wraps))
            return used;
    return 0;
}

// --- boxes ---

enum class Flow { Line, Wrap };      // one line, or wrapped at the width
enum class Size { Fixed, Shrinks };  // drawn at its size, or shrunk until it fits

// A shrinking label may shrink, but not below this share of its size: smaller it no longer reads
// as the same kind of text as its neighbours.
constexpr double kLeastShrink = 0.6;

struct Box {
    const char* shown;  // the text as the screen composes it: <key> stands for a text
    int size;
    double width;   // 0: no limit
    double height;  // 0: no limit
    Flow flow;
    Size fit;
    const char* languages;  // "" for all; "ru fr" for only these; "-ru fr" for all but these
};

// Boxes from the screens' layouts in design units (750 wide; the board is 654 wide).
const Box kBoxes[] = {
    // Tip dialog: a font label that wraps and does not shrink, centred on a 580 x 560 panel; three
    // lines of rules run 10 units past its 580 x 100 box on either side, onto the panel.
    {"<how_to_play>", 40, 580, 120, Flow::Wrap, Size::Fixed, ""},
    {"<commontip_novideo>", 40, 580, 100, Flow::Wrap, Size::Fixed, ""},
    {"<freecoins_congratulations>", 50, 372, 60, Flow::Line, Size::Shrinks, ""},
    {"<guide_title1_0>", 35, 200, 0, Flow::Line, Size::Shrinks, ""},
    {"<stat_time_title>", 30, 150, 0, Flow::Line, Size::Shrinks, ""},
    {"<target_round_tips>", 45, 360, 0, Flow::Line, Size::Shrinks, ""},
    {"<target_title>", 36, 230, 0, Flow::Line, Size::Shrinks, ""},
    {"<finish_score1>", 36, 230, 0, Flow::Line, Size::Shrinks, ""},
    // In-game bar: Russian and French titles are smaller and may take two lines.
    {"<game_score>", 18, 200, 40, Flow::Line, Size::Shrinks, "-ru fr"},
    {"<game_score>", 14, 120, 40, Flow::Wrap, Size::Fixed, "ru fr"},
    {"<score_besttoday>", 18, 140, 40, Flow::Line, Size::Shrinks, "-ru fr"},
    {"<score_bestweek>", 18, 140, 40, Flow::Line, Size::Shrinks, "-ru fr"},
    {"<score_bestmonth>", 18, 140, 40, Flow::Line, Size::Shrinks, "-ru fr"},
    {"<score_bestyear>", 18, 140, 40, Flow::Line, Size::Shrinks, "-ru fr"},
    {"<score_bestall>", 18, 140, 40, Flow::Line, Size::Shrinks, "-ru fr"},
    {"<score_besttoday>", 14, 100, 40, Flow::Wrap, Size::Fixed, "ru fr"},
    {"<score_bestweek>", 14, 100, 40, Flow::Wrap, Size::Fixed, "ru fr"},
    {"<score_bestmonth>", 14, 100, 40, Flow::Wrap, Size::Fixed, "ru fr"},
    {"<score_bestyear>", 14, 100, 40, Flow::Wrap, Size::Fixed, "ru fr"},
    {"<score_bestall>", 14, 100, 40, Flow::Wrap, Size::Fixed, "ru fr"},
    {"<start_player>", 24, 170, 32, Flow::Line, Size::Shrinks, ""},
    {"<start_lv>800", 24, 170, 45, Flow::Line, Size::Shrinks, ""},
    {"<button_new_game>", 24, 120, 30, Flow::Line, Size::Shrinks, ""},
    {"<finish_bestd> 99999", 45, 290, 0, Flow::Line, Size::Shrinks, ""},
    {"<upgrade_upgrade>", 50, 366, 72, Flow::Line, Size::Shrinks, ""},
    {"<upgrade_reach>", 35, 430, 94, Flow::Line, Size::Shrinks, ""},
    {"<exit_pause>", 50, 750, 0, Flow::Line, Size::Fixed, ""},
    {"<prize_lucky>", 40, 360, 0, Flow::Line, Size::Shrinks, ""},
    {"<prize_watch>", 30, 675, 0, Flow::Wrap, Size::Fixed, ""},
    {"<hint_title>", 48, 366, 60, Flow::Line, Size::Shrinks, ""},
    {"<hint_tips>", 40, 520, 0, Flow::Wrap, Size::Fixed, ""},
    {"<button_buy>", 40, 220, 0, Flow::Line, Size::Shrinks, ""},
    {"<button_free>", 40, 240, 0, Flow::Line, Size::Shrinks, ""},
    {"<guide_finish>", 60, 600, 0, Flow::Wrap, Size::Fixed, ""},
    {"<guide_replay>", 40, 525, 0, Flow::Line, Size::Shrinks, ""},
    {"<no_more_match>", 76, 730, 80, Flow::Line, Size::Shrinks, ""},
    {"<rescue_continue1>", 36, 280, 0, Flow::Line, Size::Shrinks, ""},
    {"<rescue_continue>", 56, 640, 0, Flow::Line, Size::Shrinks, ""},
    {"<daily_ziti>", 42, 320, 0, Flow::Line, Size::Shrinks, ""},
    {"<update_updatenow_1> 200 <update_updatenow_2>", 40, 560, 120, Flow::Wrap, Size::Shrinks, ""},
    {"<update_thanksfor>", 32, 480, 0, Flow::Wrap, Size::Fixed, "-ko"},
    {"<update_thanksfor>", 32, 460, 0, Flow::Wrap, Size::Fixed, "ko"},
    {"<game_best>", 48, 750, 0, Flow::Line, Size::Fixed, ""},
    {"<endreward_youget_1> x36 <endreward_youget_2>", 30, 700, 120, Flow::Wrap, Size::Shrinks, ""},
    {"<freecoin_thanksforvideo>", 42, 491, 125, Flow::Line, Size::Shrinks, ""},
    {"<start_album>", 25, 92, 28, Flow::Line, Size::Shrinks, ""},
    {"<star_or>", 45, 120, 45, Flow::Line, Size::Shrinks, ""},
    {"<starbox_needinfo_1> 12 <starbox_needinfo_2>", 32, 600, 120, Flow::Wrap, Size::Shrinks, "-ms ru"},
    {"<starbox_needinfo_1> 12 <starbox_needinfo_2>", 32, 660, 120, Flow::Wrap, Size::Shrinks, "ms"},
    {"<starbox_needinfo_1> 12 <starbox_needinfo_2>", 32, 650, 120, Flow::Wrap, Size::Shrinks, "ru"},
    {"<choose_card>", 48, 675, 0, Flow::Wrap, Size::Fixed, ""},
    {"<share_shhua_1> 50 <share_shhua_2>", 40, 570, 160, Flow::Wrap, Size::Shrinks, ""},
    {"<start_onsale>", 24, 110, 0, Flow::Line, Size::Shrinks, ""},
    {"<start_games>", 24, 110, 0, Flow::Line, Size::Shrinks, ""},
    {"<daily_challenge>", 30, 150, 40, Flow::Line, Size::Shrinks, ""},
    {"<daily_challenge>", 50, 350, 60, Flow::Line, Size::Shrinks, ""},
    {"<rank_title>", 30, 150, 40, Flow::Line, Size::Shrinks, ""},
    {"<activity_title5>", 36, 160, 0, Flow::Line, Size::Shrinks, ""},
    {"<activity_title5> 99.9K", 28, 200, 0, Flow::Line, Size::Shrinks, ""},
    {"<activity_title7>", 36, 160, 0, Flow::Line, Size::Shrinks, ""},
    {"<rank_name>", 34, 180, 40, Flow::Line, Size::Shrinks, ""},
    {"<activity_title2>", 50, 364, 0, Flow::Line, Size::Shrinks, ""},
    {"<activity_title3>", 50, 364, 0, Flow::Line, Size::Shrinks, ""},
    {"<activity_rank_tips1>", 30, 595, 110, Flow::Wrap, Size::Shrinks, ""},
    {"<activity_rank_tips2>", 30, 595, 110, Flow::Wrap, Size::Shrinks, ""},
    {"<activity_card_tips2>", 30, 595, 110, Flow::Wrap, Size::Shrinks, ""},
    {"<activity_card_tips3>", 30, 595, 110, Flow::Wrap, Size::Shrinks, ""},
    {"<exit_exitgame>", 42, 600, 0, Flow::Wrap, Size::Fixed, "-es de"},
    {"<exit_exitgame>", 36, 600, 0, Flow::Wrap, Size::Fixed, "es de"},
    {"<rates_reteus>", 34, 460, 120, Flow::Wrap, Size::Shrinks, "-ko de fr pt ru ms vi pt-BR id"},
    {"<rates_reteus>", 30, 460, 120, Flow::Wrap, Size::Shrinks, "ko de fr pt ru ms vi pt-BR"},
    {"<rates_reteus>", 26, 460, 120, Flow::Wrap, Size::Shrinks, "id"},
    {"<dailygoal_daily>", 36, 314, 40, Flow::Line, Size::Shrinks, ""},
    {"<button_go>", 38, 158, 52, Flow::Line, Size::Shrinks, ""},
    {"<start_language_current>", 30, 454, 38, Flow::Line, Size::Shrinks, ""},
    {"<start_language_recommend>", 30, 454, 38, Flow::Line, Size::Shrinks, ""},
    {"<start_language_other>", 30, 454, 38, Flow::Line, Size::Shrinks, ""},
    {"<start_language>", 35, 200, 0, Flow::Line, Size::Shrinks, ""},
    {"<challenge_title>", 30, 160, 0, Flow::Line, Size::Shrinks, ""},
    {"<activity_title0>", 30, 160, 0, Flow::Line, Size::Shrinks, ""},
    {"<activity_card_tips5>", 40, 560, 110, Flow::Wrap, Size::Shrinks, ""},
    // The activity guide's page text: 28 in English, 40 elsewhere, in 0.88 of its frame by 150.
    {"<activity_card_guide1>", 40, 616, 150, Flow::Wrap, Size::Shrinks, "-en"},
    {"<activity_card_guide1>", 28, 616, 150, Flow::Wrap, Size::Shrinks, "en"},
    {"<activity_card_guide2>", 40, 616, 150, Flow::Wrap, Size::Shrinks, "-en"},
    {"<activity_card_guide2>", 28, 616, 150, Flow::Wrap, Size::Shrinks, "en"},
    {"<activity_card_guide3>", 40, 616, 150, Flow::Wrap, Size::Shrinks, "-en"},
    {"<activity_card_guide3>", 28, 616, 150, Flow::Wrap, Size::Shrinks, "en"},
    {"<activity_rank_guide1>", 40, 616, 150, Flow::Wrap, Size::Shrinks, "-en"},
    {"<activity_rank_guide1>", 28, 616, 150, Flow::Wrap, Size::Shrinks, "en"},
    {"<activity_rank_guide2>", 40, 616, 150, Flow::Wrap, Size::Shrinks, "-en"},
    {"<activity_rank_guide2>", 28, 616, 150, Flow::Wrap, Size::Shrinks, "en"},
    {"<activity_rank_guide3>", 40, 616, 150, Flow::Wrap, Size::Shrinks, "-en"},
    {"<activity_rank_guide3>", 28, 616, 150, Flow::Wrap, Size::Shrinks, "en"},
    // The postcard dialog: the locked postcard's cover, the reward's tip and the green button.
    {"<activity_card_tips4>", 36, 468, 110, Flow::Wrap, Size::Shrinks, ""},
    {"<activity_card_tips1>", 30, 560, 110, Flow::Wrap, Size::Shrinks, ""},
    {"<button_start>", 46, 240, 80, Flow::Line, Size::Shrinks, ""},
    {"<activity_card_button1>", 46, 240, 80, Flow::Line, Size::Shrinks, ""},
    {"<activity_card_button2>", 46, 240, 80, Flow::Line, Size::Shrinks, ""},
    {"<button_continue>", 46, 240, 80, Flow::Line, Size::Shrinks, ""},
    {"<activity_times>", 32, 700, 0, Flow::Line, Size::Fixed, ""},
    {"<onsale_price>$19.99", 30, 171, 30, Flow::Line, Size::Shrinks, ""},
    // The free-coins message (smaller in Japanese), the more-games slot's button and title, the timed
    // offer's title.
    {"<prize_watch>", 38, 522, 121.6, Flow::Wrap, Size::Shrinks, "-ja"},
    {"<prize_watch>", 34, 522, 108.8, Flow::Wrap, Size::Shrinks, "ja"},
    {"<button_free>", 38, 165, 64, Flow::Line, Size::Shrinks, ""},
    {"<games_moregames>", 44, 240, 0, Flow::Line, Size::Shrinks, ""},
    {"<specialBuy_SO>", 50, 320, 0, Flow::Line, Size::Shrinks, ""},
    {"<iapnewshop_removeads>", 48, 280, 0, Flow::Line, Size::Shrinks, ""},
    {"<finish_ChallengeWin>", 48, 730, 0, Flow::Line, Size::Shrinks, ""},
    {"<finish_ChallengeFail>", 48, 730, 0, Flow::Line, Size::Shrinks, ""},
    {"<chart_month_9> 30", 30, 170, 0, Flow::Line, Size::Shrinks, ""},
    // The activities' names: on the hall's postcard icon, and in a collection row.
    {"<activity_name_garden>", 30, 150, 40, Flow::Line, Size::Shrinks, ""},
    {"<activity_name_garden>", 28, 240, 0, Flow::Line, Size::Shrinks, ""},
    {"<activity_name_seaside>", 30, 150, 40, Flow::Line, Size::Shrinks, ""},
    {"<activity_name_seaside>", 28, 240, 0, Flow::Line, Size::Shrinks, ""},
    {"<activity_name_forest>", 30, 150, 40, Flow::Line, Size::Shrinks, ""},
    {"<activity_name_forest>", 28, 240, 0, Flow::Line, Size::Shrinks, ""},
    {"<activity_name_oldtown>", 30, 150, 40, Flow::Line, Size::Shrinks, ""},
    {"<activity_name_oldtown>", 28, 240, 0, Flow::Line, Size::Shrinks, ""},
    {"<activity_name_cup>", 30, 150, 40, Flow::Line, Size::Shrinks, ""},
    {"<activity_name_cup>", 28, 240, 0, Flow::Line, Size::Shrinks, ""},
    {"<activity_name_league>", 30, 150, 40, Flow::Line, Size::Shrinks, ""},
    {"<activity_name_league>", 28, 240, 0, Flow::Line, Size::Shrinks, ""},
};

bool appliesTo(const char* languages, const std::string& code) {
    std::string list = languages;
    if (list.empty())
        return true;
    const bool except = list[0] == '-';
    std::istringstream words(except ? list.substr(1) : list);
    for (std::string w; words >> w;)
        if (w == code)
            return !except;
    return except;
}

// The box's text in a language; <key> parts that are {fmt} texts are formatted with their samples.
std::string compose(const Document& doc, const std::string& shown) {
    std::string out;
    for (size_t i = 0; i < shown.size();) {
        const size_t open = shown.find('<', i);
        if (open == std::string::npos) {
            out += shown.substr(i);
            break;
        }
        const size_t close = shown.find('>', open);
        out += shown.substr(i, open - i);
        const std::string key = shown.substr(open + 1, close - open - 1);
        const std::string t = text(doc, key);
        auto sample = kFormatTexts.find(key);
        out += sample == kFormatTexts.end() ? t : formatted(t, sample->second);
        i = close + 1;
    }
    return out;
}

// --- the tests ---

class LanguageFile : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        ASSERT_TRUE(english().error.empty()) << "en.json: " << english().error;
        doc_ = load(GetParam());
        ASSERT_TRUE(doc_.error.empty()) << GetParam() << ".json: " << doc_.error;
    }
    Document doc_;
};

TEST_P(LanguageFile, HoldsTheEnglishKeysInTheirOrderAsNonEmptyStrings) {
    std::vector<std::string> keys, englishKeys;
    for (const auto& m : doc_.json.GetObject()) {
        keys.emplace_back(m.name.GetString());
        EXPECT_TRUE(m.value.IsString() && m.value.GetStringLength() > 0)
            << m.name.GetString() << " is not a non-empty string";
    }
    for (const auto& m : english().json.GetObject())
        englishKeys.emplace_back(m.name.GetString());
    const std::set<std::string> have(keys.begin(), keys.end()), want(englishKeys.begin(), englishKeys.end());
    for (const auto& k : want)
        EXPECT_TRUE(have.count(k)) << "missing " << k;
    for (const auto& k : have)
        EXPECT_TRUE(want.count(k)) << "not in English: " << k;
    EXPECT_EQ(keys.size(), have.size()) << "a key appears twice";
    if (have == want && keys.size() == englishKeys.size()) {
        EXPECT_EQ(keys, englishKeys) << "keys are not in the English order";
    }
}

TEST_P(LanguageFile, KeepsThePlaceholdersOfEnglishAndFormats) {
    for (const auto& m : english().json.GetObject()) {
        const std::string key = m.name.GetString();
        const std::string t = text(doc_, key);
        if (auto f = kFormatTexts.find(key); f != kFormatTexts.end()) {
            const Fields fields = formatFields(t);
            EXPECT_FALSE(fields.stray) << key << ": a brace that is not doubled: " << t;
            EXPECT_EQ(fields.indices, formatFields(m.value.GetString()).indices) << key << ": " << t;
            try {
                formatted(t, f->second);
            } catch (const fmt::format_error& e) {
                ADD_FAILURE() << key << ": " << e.what() << ": " << t;
            }
        } else if (auto p = kPrintfTexts.find(key); p != kPrintfTexts.end()) {
            EXPECT_EQ(printfConversions(t), p->second) << key << ": " << t;
        } else {
            EXPECT_EQ(t.find_first_of("{}%"), std::string::npos) << key << " holds a placeholder: " << t;
        }
    }
}

TEST_P(LanguageFile, TextsFitTheirBoxes) {
    const std::string code = GetParam();
    for (const Box& box : kBoxes) {
        if (!appliesTo(box.languages, code))
            continue;
        const std::string shown = compose(doc_, box.shown);
        const std::u32string s = decode(shown);
        const bool wraps = box.flow == Flow::Wrap;
        const int least =
            box.fit == Size::Fixed ? box.size : static_cast<int>(std::ceil(box.size * kLeastShrink));
        const int used = fittedSize(s, box.size, box.width, box.height, wraps);
        EXPECT_GE(used, least) << box.shown << " at " << box.size << " in " << box.width << " x "
                               << box.height << (wraps ? " (wrapped)" : "") << ": \"" << shown
                               << "\" fits only at " << used << ", the least is " << least;
    }
}

std::string languageName(const ::testing::TestParamInfo<const char*>& info) {
    std::string name = info.param;
    for (char& c : name)
        if (c == '-')
            c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, LanguageFile, ::testing::ValuesIn(kCodes), languageName);

// English is what every language is compared with: it must carry exactly the fields the code fills.
TEST(EnglishTexts, CarryTheFieldsTheCodeFills) {
    ASSERT_TRUE(english().error.empty()) << english().error;
    for (const auto& [key, args] : kFormatTexts) {
        std::set<int> all;
        for (int i = 0; i < static_cast<int>(args.size()); ++i)
            all.insert(i);
        EXPECT_EQ(formatFields(text(english(), key)).indices, all) << key;
    }
    for (const auto& [key, conversions] : kPrintfTexts)
        EXPECT_EQ(printfConversions(text(english(), key)), conversions) << key;
    for (const Box& box : kBoxes)
        for (const char* p = box.shown; (p = std::strchr(p, '<')) != nullptr; ++p) {
            const std::string key(p + 1, std::strchr(p, '>'));
            EXPECT_FALSE(text(english(), key).empty()) << "a box names an unknown key: " << key;
        }
}

// The checks above are only as good as the measure and the split-word rule: pin both to the engine's
// own examples.
TEST(TextMetric, MeasuresAndBreaksLikeTheEngine) {
    EXPECT_DOUBLE_EQ(span(decode("Hello")) * 40, 100);
    EXPECT_DOUBLE_EQ(span(decode("数字ペア")) * 40, 160);
    EXPECT_DOUBLE_EQ(span(decode("ที่นี่")) * 40, 40);  // vowel and tone marks take no room
    EXPECT_EQ(fittedSize(decode("0123456789"), 40, 150, 0, false), 30);

    const Layout words = layOut(decode("Tap two equal numbers"), 20, 100);
    ASSERT_EQ(words.lines.size(), 3u);
    EXPECT_EQ(words.lines[1], U"equal");
    EXPECT_FALSE(words.brokenWord);
    const Layout wide = layOut(decode("数字をタップ"), 40, 160);
    EXPECT_EQ(wide.lines.size(), 2u);
    EXPECT_FALSE(wide.brokenWord) << "a line may break before any wide character";
    EXPECT_TRUE(layOut(decode("Unbreakable"), 20, 100).brokenWord);
    EXPECT_EQ(layOut(decode("one\ntwo"), 20, 0).lines.size(), 2u);
}

}  // namespace
