// The shared helper's instance, its image-font labels, texts, numbers and board-cell lists, its times and
// dates, and its versions and store prices. The other members live in the ZTUtilities*.cpp files beside
// it, one concern each.

#include "toolkit/ZTUtilities.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/Calendar.h"
#include "app/ProgressRules.h"
#include "app/ServerTime.h"
#include "app/ZTUtils.h"
#include "bridge/QXPlugin.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RichText.h"
#include "sdk/core/StringUtil.h"
#include "sdk/stats/Sta.h"
#include "shop/IapMgr.h"
#include "toolkit/ImageFonts.h"
#include "toolkit/LocalizedMgr.h"
#include "toolkit/OVImageLabelSpriteFormated.h"

// Defined before kProcessState on purpose: statics in one source file are initialised in order of
// definition, so the string exists before the callback that clears it is registered.
std::string ZTUtilities::sTitleLanguages;
// The constant exists for its initialiser, which registers the callback during static
// initialisation. A new static switch that must return to its starting value belongs in the
// callback too.
const bool ZTUtilities::kProcessState =
    engine::ProcessState::add("ZTUtilities' switches", engine::ProcessState::Stage::Managers, [] {
        sTitleLanguages.clear();
        showInterAd = false;
    });

namespace {
engine::ProcessInstance<ZTUtilities> gInstance("ZTUtilities");
}  // namespace

ZTUtilities* ZTUtilities::getInstance() {
    // The lambda is written inside a member function, so it may call a constructor that is not
    // public.
    return gInstance.get([] { return new ZTUtilities(); });
}

ZTUtilities::~ZTUtilities() {
    RemoveBgAnims();
}

// --- image-font labels -------------------------------------------------------------------------------

// clang-format off
OVImageLabelSpriteFormated* ZTUtilities::font_white(FileType f, Alignment a) { return imagefonts::create(ImageFont::White, f, a); }
OVImageLabelSpriteFormated* ZTUtilities::font_green(FileType f, Alignment a) { return imagefonts::create(ImageFont::Green, f, a); }
OVImageLabelSpriteFormated* ZTUtilities::font_score(FileType f, Alignment a) { return imagefonts::create(ImageFont::Score, f, a); }
OVImageLabelSpriteFormated* ZTUtilities::font_white_L(FileType f, Alignment a) { return imagefonts::create(ImageFont::WhiteL, f, a); }
OVImageLabelSpriteFormated* ZTUtilities::font_fly_score(FileType f, Alignment a) { return imagefonts::create(ImageFont::FlyScore, f, a); }
// From here on the factories also hand m and r through to imagefonts::create; the five above call
// it without them.
OVImageLabelSpriteFormated* ZTUtilities::font_promotion_gens_number(FileType f, Alignment a, unsigned m, unsigned r) { return imagefonts::create(ImageFont::PromotionGems, f, a, m, r); }
OVImageLabelSpriteFormated* ZTUtilities::font_game_gems_number(FileType f, Alignment a, unsigned m, unsigned r) { return imagefonts::create(ImageFont::GameGems, f, a, m, r); }
OVImageLabelSpriteFormated* ZTUtilities::font_win_number(FileType f, Alignment a, unsigned m, unsigned r) { return imagefonts::create(ImageFont::Win, f, a, m, r); }
OVImageLabelSpriteFormated* ZTUtilities::font_scoreFactors_number(FileType f, Alignment a, unsigned m, unsigned r) { return imagefonts::create(ImageFont::ScoreFactors, f, a, m, r); }
OVImageLabelSpriteFormated* ZTUtilities::font_gk_number(FileType f, Alignment a, unsigned m, unsigned r) { return imagefonts::create(ImageFont::Gk, f, a, m, r); }
OVImageLabelSpriteFormated* ZTUtilities::font_coins_number(FileType f, Alignment a, unsigned m, unsigned r) { return imagefonts::create(ImageFont::Coins, f, a, m, r); }
OVImageLabelSpriteFormated* ZTUtilities::font_promotion_time_number(FileType f, Alignment a, unsigned m, unsigned r) { return imagefonts::create(ImageFont::PromotionTime, f, a, m, r); }
OVImageLabelSpriteFormated* ZTUtilities::font_promotion_num_number(FileType f, Alignment a, unsigned m, unsigned r) { return imagefonts::create(ImageFont::PromotionNum, f, a, m, r); }
OVImageLabelSpriteFormated* ZTUtilities::font_iap_number(FileType f, Alignment a, unsigned m, unsigned r) { return imagefonts::create(ImageFont::Iap, f, a, m, r); }
OVImageLabelSpriteFormated* ZTUtilities::toolReward_number(FileType f, Alignment a, unsigned m, unsigned r) { return imagefonts::create(ImageFont::ToolReward, f, a, m, r); }
OVImageLabelSpriteFormated* ZTUtilities::font_big_white_number(FileType f, Alignment a, unsigned m, unsigned r) { return imagefonts::create(ImageFont::BigWhite, f, a, m, r); }
OVImageLabelSpriteFormated* ZTUtilities::font_finish_Lwhite_number(FileType f, Alignment a, unsigned m, unsigned r) { return imagefonts::create(ImageFont::UIWhiteL, f, a, m, r); }
// Draws from ImageFont::UIGreen, a different entry from the ImageFont::Green behind font_green, so
// the two are not interchangeable.
OVImageLabelSpriteFormated* ZTUtilities::button_green_number(FileType f, Alignment a, unsigned m, unsigned r) { return imagefonts::create(ImageFont::UIGreen, f, a, m, r); }
// clang-format on

// --- texts and languages -------------------------------------------------------------------------------

engine::RichText* ZTUtilities::PresetRichText(float fontSize, int outlineSize) {
    // Returns null if the text object cannot be made, so callers have to check. Otherwise the
    // result holds a single white, outlined element with the placeholder text "RichText" and tag
    // 1, which a caller can use to tell it apart.
    engine::RichText* rich = engine::RichText::create();
    if (!rich) {
        return nullptr;
    }
    rich->setHorizontalAlignment(engine::TextHAlignment::Center);
    rich->setContentAdaptsToText(false);
    engine::RichTextElement element;
    element.tag = 1;
    element.color = engine::Color3B::white();
    element.opacity = 255;
    element.text = "RichText";
    // The font is read at the time of the call, so the element carries the file that LocalizedMgr
    // gave at that moment.
    element.fontFile = LocalizedMgr::getFont();
    element.fontSize = fontSize;
    element.outline = true;
    element.outlineColor = engine::Color4B(0, 0, 0, 255);
    element.outlineSize = outlineSize;
    // Carried and left off, as every rich text of the game has them.
    element.shadow = false;
    element.shadowColor = engine::Color4B(0, 0, 0, 255);
    element.shadowOffset = engine::Size(2.0f, -2.0f);
    element.shadowBlur = 0;
    element.glow = false;
    element.glowColor = engine::Color4B(255, 255, 255, 255);
    rich->pushBack(element);
    // Runs after the element is pushed, so that the layout includes it.
    rich->format();
    return rich;
}

void ZTUtilities::setOutline(engine::Label* label, const engine::Color4B& color, int width) {
    if (label) {
        label->setOutline(color, width);
    }
}

void ZTUtilities::setTitleLanguages(const std::string& languages) {
    sTitleLanguages = languages;
}

bool ZTUtilities::checkUsePic() {
    // A plain substring search, with no splitting into entries: the list "en,de" matches the code
    // "de", and so would "ende". Codes therefore need a separator that cannot form another code
    // with its neighbours. An empty list matches no language.
    return !sTitleLanguages.empty() &&
           sTitleLanguages.find(LocalizedMgr::getLanguageCode()) != std::string::npos;
}

int ZTUtilities::getAchievementFontSize() {
    static const std::map<std::string, int> kSizes = {{"es", 22}, {"pt", 24}, {"ru", 24}, {"de", 26},
                                                      {"fr", 26}, {"it", 26}, {"id", 26}, {"ms", 26}};
    // The lookup needs the exact code, so "pt" gives 24 while a longer form such as "pt-BR" would
    // fall through to 32, like every language not in the table.
    auto size = kSizes.find(LocalizedMgr::getLanguageCode());
    return size == kSizes.end() ? 32 : size->second;
}

// --- times and dates ----------------------------------------------------------------------------------

double ZTUtilities::getServerTime() {
    // This and the other time and date members only forward to servertime, calendar and ZTUtils. A
    // change of rule belongs there, where it also reaches code that calls those helpers directly.
    return servertime::now();
}

long ZTUtilities::localDateToUtcTime(long epoch, int hour, int minute, int second) {
    return calendar::localDateToUtcTime(epoch, hour, minute, second);
}

std::string ZTUtilities::GetTimeString(int seconds, bool withHours) {
    return ZTUtils::GetTimeString(seconds, withHours);
}

bool ZTUtilities::bSameDayWithUnixTimestamp(double a, double b) {
    return ZTUtils::IsSameDay(a, b);
}

nimbo::Sta::Date ZTUtilities::DateAddDays(const nimbo::Sta::Date& date, int days) {
    return calendar::DateAddDays(date, days);
}

int ZTUtilities::getMonthAllDay(int year, int month) {
    return calendar::getMonthAllDay(year, month);
}

// --- versions and the store ---------------------------------------------------------------------------

int ZTUtilities::ConvertVersionStringToNumber(const std::string& version) {
    return progress::ConvertVersionStringToNumber(version);
}

void ZTUtilities::GoToUpdate() {
    QXPlugin::gotoAppStore(nullptr);
}

std::string ZTUtilities::getIapPrice(const std::string& productId) {
    const std::map<std::string, std::string> prices = IapMgr::GetAllIapPrices();
    // find tells a missing product from a listed one without adding an entry. A product that is
    // not listed yields an empty string, so callers should be ready for a price without text.
    auto price = prices.find(productId);
    return price == prices.end() ? std::string() : price->second;
}

std::string ZTUtilities::getContryText(const std::string& price, bool asLetter) {
    // The dollar is tested first and ignores asLetter: "US$4.99" gives "$" either way.
    if (price.find('$') != std::string::npos) {
        return "$";
    }
    // The signs take several bytes in UTF-8, so they are kept as strings and searched as
    // substrings; a single char could not hold one. With asLetter, "€4.99" gives "o", otherwise
    // "€". The first match in table order wins, and a price with none of these signs gives an
    // empty string.
    const struct {
        const char* sign;
        const char* letter;
    } currencies[] = {{"￥", "r"}, {"€", "o"}, {"￡", "y"}};
    for (const auto& currency : currencies) {
        if (price.find(currency.sign) != std::string::npos) {
            return asLetter ? currency.letter : currency.sign;
        }
    }
    return "";
}

std::string ZTUtilities::getContryPriceText(const std::string& price) {
    // npos stands for "no digit found" until the loop meets one; a price without digits then ends
    // as an empty text and is logged with index -1.
    size_t first = std::string::npos;
    for (size_t i = 0; i < price.size(); ++i) {
        engine::Log::print("ZTUtilities curChar=%c", price[i]);
        // Compares single bytes, which is enough to skip a currency sign: no byte of a multi-byte
        // UTF-8 character falls between '0' and '9'.
        if (price[i] >= '0' && price[i] <= '9') {
            first = i;
            break;
        }
    }
    // Only what stands before the first digit is cut: "US$4.99" becomes "4.99", but "4,99 €" keeps
    // its sign at the end.
    const std::string text = first == std::string::npos ? std::string() : price.substr(first);
    engine::Log::print("ZTUtilities dindexdindex=%d",
                       first == std::string::npos ? -1 : static_cast<int>(first));
    engine::Log::print("ZTUtilities curStr=%s", text.c_str());
    return text;
}

// --- numbers and texts ----------------------------------------------------------------------------------

std::string ZTUtilities::getScoreString(int score, bool integerOnly) {
    // Negative scores take this path as well. The short forms begin at exactly 10000: 9999 stays
    // "9999", and 10000 becomes "10.00K" or, with integerOnly, "10K".
    if (score < 10000) {
        return std::to_string(score);
    }
    const float value = static_cast<float>(score);
    // The units are tested from the largest down, because each test has only a lower bound; with
    // millions first, two billion would print as "2000M".
    if (score >= 1000000000) {
        const float quotient = value / 1000000000.0f;
        return integerOnly ? nimbo::StringUtil::format("%dB", static_cast<int>(quotient))
                           : nimbo::StringUtil::format("%.3fB", static_cast<double>(quotient));
    }
    if (score >= 1000000) {
        const float quotient = value / 1000000.0f;
        // The cast to int cuts the fraction off instead of rounding: 1999000 gives "1M" with
        // integerOnly and "1.999M" without.
        return integerOnly ? nimbo::StringUtil::format("%dM", static_cast<int>(quotient))
                           : nimbo::StringUtil::format("%.3fM", static_cast<double>(quotient));
    }
    // Thousands carry two decimals where the larger units carry three: 12340 gives "12.34K".
    const float quotient = value / 1000.0f;
    return integerOnly ? nimbo::StringUtil::format("%dK", static_cast<int>(quotient))
                       : nimbo::StringUtil::format("%.2fK", static_cast<double>(quotient));
}

std::string ZTUtilities::convertIntToString(int value) {
    return std::to_string(value);
}

void ZTUtilities::SplitString(const std::string& text, std::vector<std::string>& out,
                              const std::string& separator) {
    ZTUtils::SplitString(text, out, separator);
}

std::string ZTUtilities::ReplaceString(const std::string& text, const std::string& from,
                                       const std::string& to) {
    // Either would search forever.
    if (from.empty() || to.find(from) != std::string::npos) {
        // The text comes back unchanged in these cases, so replacing "a" with "aa" has no effect.
        return text;
    }
    std::string out = text;
    // Each search starts again at the beginning, so a match formed by an earlier replacement is
    // replaced too: removing "ab" from "aabb" leaves "ab" first and then nothing, where a single
    // pass would stop at "ab".
    for (size_t at = out.find(from); at != std::string::npos; at = out.find(from)) {
        out.replace(at, from.size(), to);
    }
    return out;
}

float ZTUtilities::GetLinearValue(float x1, float y1, float x2, float y2, float x, bool clamp) {
    return ZTUtils::GetLinearValue(x1, y1, x2, y2, x, clamp);
}

std::string ZTUtilities::getToolResouseStr(int propId) {
    // Ids 2 and 4 take each other's icon numbers.
    static const char* const kIcons[] = {"Icon/tub1.png", "Icon/tub4.png", "Icon/tub3.png", "Icon/tub2.png",
                                         "Icon/tub5.png", "Icon/tub6.png", "Icon/tub7.png", "Icon/tub8.png"};
    // Ids count from 1 and the table from 0. The check keeps the index between 0 and 7; an id
    // outside 1 to 8 gets an empty path, which the caller has to handle.
    if (propId < 1 || propId > 8) {
        return "";
    }
    return kIcons[propId - 1];
}

// --- board-cell lists --------------------------------------------------------------------------------------

void ZTUtilities::sortIntVec2Vector(std::vector<IntVec2>& cells) {
    // The order is that of IntVec2's own less-than operator; isIntVec2VectorSame relies on it to
    // bring equal lists into the same sequence.
    std::sort(cells.begin(), cells.end());
}

bool ZTUtilities::isIntVec2VectorSame(std::vector<IntVec2>& a, std::vector<IntVec2>& b) {
    // Lists of different length cannot match, and they return here before either is reordered.
    if (a.size() != b.size()) {
        return false;
    }
    // Sorts the caller's own vectors, so after a comparison of equally long lists both stay
    // sorted; pass copies if the original order matters. Duplicates count: A, A, B and A, B, B
    // have the same length and the same distinct cells but compare as different.
    sortIntVec2Vector(a);
    sortIntVec2Vector(b);
    return a == b;
}
