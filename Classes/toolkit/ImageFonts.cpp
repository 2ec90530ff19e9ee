/*
 * Makes labels that draw text with one picture for each character. A static table gives each
 * listed font a picture pattern for its digits and the pictures of its extra characters; create
 * makes the label, looks up the font and maps both onto it. mapDigits also works by itself on a
 * label and pattern from elsewhere.
 */
#include "toolkit/ImageFonts.h"

#include <string>
#include <vector>

#include "toolkit/OVImageLabelSpriteFormated.h"

namespace imagefonts {
namespace {

// A character other than a digit and its picture. Both pointers are to string literals in the
// table, so they stay valid for the whole run and nothing frees them.
struct Extra {
    // Held as a string, the form in which mapTextWithImageName is given its text.
    const char* character;
    const char* picture;
};

struct Font {
    ImageFont font;
    const char* digits;  // a picture name with one "%d"
    // Empty for a font that has digits alone, such as GameGems.
    std::vector<Extra> extras;
};

// clang-format off
const std::vector<Font>& fonts() {
    // Built once, on the first call, and shared from then on. The extras differ between fonts:
    // White has "K", "M" and "B", while Win has only "+". Check the font's entry before showing a
    // new character in it, because create maps nothing beyond what is listed here.
    static const std::vector<Font> kFonts = {
        {ImageFont::White, "merge/fonts/bai_%d.png",
         {{"+", "merge/fonts/bai_jia.png"}, {"-", "merge/fonts/bai_jian.png"}, {"x", "merge/fonts/bai_x.png"},
          {".", "merge/fonts/bai_dian.png"}, {":", "merge/fonts/bai_mh.png"}, {"K", "merge/fonts/bai_k.png"},
          {"M", "merge/fonts/bai_m.png"}, {"B", "merge/fonts/bai_b.png"}}},
        {ImageFont::Green, "merge/fonts/daily_%d.png",
         {{"+", "merge/fonts/daily_jia.png"}, {"-", "merge/fonts/daily_jian.png"}, {"x", "merge/fonts/daily_x.png"},
          {".", "merge/fonts/daily_dian.png"}, {":", "merge/fonts/daily_mh.png"}, {"K", "merge/fonts/daily_k.png"},
          {"M", "merge/fonts/daily_m.png"}, {"B", "merge/fonts/daily_b.png"}}},
        {ImageFont::Score, "merge/fonts/num_score_%d.png",
         {{"+", "merge/fonts/symbol_score_jia.png"}, {"-", "merge/fonts/symbol_score_jian.png"},
          {".", "merge/fonts/symbol_score_dian.png"}, {":", "merge/fonts/symbol_score_mh.png"},
          {"x", "merge/fonts/letter_score_x.png"}, {"K", "merge/fonts/letter_score_k.png"},
          {"M", "merge/fonts/letter_score_m.png"}, {"B", "merge/fonts/letter_score_b.png"}}},
        {ImageFont::WhiteL, "merge/fonts/whiteL_%d.png",
         {{"+", "merge/fonts/whiteL_jia.png"}, {"-", "merge/fonts/whiteL_jian.png"}, {"x", "merge/fonts/whiteL_x.png"},
          {".", "merge/fonts/whiteL_dian.png"}, {":", "merge/fonts/whiteL_mh.png"}, {"K", "merge/fonts/whiteL_K.png"},
          {"M", "merge/fonts/whiteL_M.png"}, {"B", "merge/fonts/whiteL_B.png"}}},
        {ImageFont::FlyScore, "kolibo/flyScore/flyScore_%d.png", {{"+", "kolibo/flyScore/flyScore_jia.png"}}},
        {ImageFont::PromotionGems, "UI/specialBuy/g_%d.png", {{"+", "UI/specialBuy/g_jia.png"}}},
        {ImageFont::GameGems, "UI/start/sz/%d.png", {}},
        {ImageFont::Win, "finish/win_%d.png", {{"+", "finish/win_jia.png"}}},
        {ImageFont::ScoreFactors, "kolibo/factorsNum/%d.png", {{"x", "kolibo/factorsNum/x.png"}}},
        {ImageFont::Gk, "ui_sz_%d.png", {}},
        {ImageFont::Coins, "ui_gold_%d.png", {}},
        {ImageFont::PromotionTime, "UI/specialBuy/time_%d.png",
         {{":", "UI/specialBuy/time_space.png"}, {".", "UI/specialBuy/time_dian.png"},
          {"$", "UI/specialBuy/time_gold.png"}}},
        {ImageFont::PromotionNum, "UI/iapnewshop/green_num/%d.png",
         {{"$", "UI/iapnewshop/green_num/s.png"}, {".", "UI/iapnewshop/green_num/dian.png"}}},
        {ImageFont::Iap, "UI/iapshop/x%d.png", {{".", "UI/iapshop/x.png"}, {"$", "UI/iapshop/x$.png"}}},
        {ImageFont::ToolReward, "UI/num/cm/cm%d.png", {{"+", "UI/num/cm/cmjia.png"}, {"x", "UI/num/cm/cmx.png"}}},
        {ImageFont::BigWhite, "UI/common/xg/xg_%d.png", {{"+", "UI/common/xg/xg_j.png"}, {"x", "UI/common/xg/xg_x.png"}}},
        {ImageFont::UIWhiteL, "UI/font/white_L%d.png", {{"+", "UI/font/white_Lj.png"}, {"=", "UI/font/white_Ld.png"}}},
        {ImageFont::UIWhiteMBold, "UI/font/white_M%d.png", {{"+", "UI/font/white_Mj.png"}, {"=", "UI/font/white_Md.png"}}},
        {ImageFont::UIGreen, "UI/font/green_%d.png",
         {{"x", "UI/font/green_x.png"}, {"%", "UI/font/green_fenhao.png"}, {"-", "UI/font/green_jian.png"}}},
        {ImageFont::UILightGreen, "UI/font/green1_%d.png",
         {{"+", "UI/font/green1_jia.png"}, {"%", "UI/font/green1_fenhao.png"}}},
        {ImageFont::BigNumber, "UI/specialBuy/b_%d.png",
         {{".", "UI/specialBuy/b_dd.png"}, {"$", "UI/specialBuy/b_q1.png"}, {"r", "UI/specialBuy/b_q2.png"},
          {"o", "UI/specialBuy/b_q3.png"}, {"y", "UI/specialBuy/b_q4.png"}}},
        {ImageFont::SmallNumber, "UI/specialBuy/s_%d.png",
         {{".", "UI/specialBuy/s_dd.png"}, {"$", "UI/specialBuy/s_q1.png"}, {"r", "UI/specialBuy/s_q2.png"},
          {"o", "UI/specialBuy/s_q3.png"}, {"y", "UI/specialBuy/s_q4.png"}}},
    };
    return kFonts;
}
// clang-format on

const Font* find(ImageFont font) {
    // The first match wins, so a second entry for the same font would not be reached. The pointer
    // leads into the static table and stays valid after the return.
    for (const Font& entry : fonts()) {
        if (entry.font == font) {
            return &entry;
        }
    }
    return nullptr;
}

}  // namespace

// A null pattern leaves the label as it was. A pattern without "%d" gives all ten digits the same
// picture.
void mapDigits(OVImageLabelSprite& label, const char* pattern) {
    if (pattern == nullptr) {
        return;
    }
    const std::string text = pattern;
    const size_t at = text.find("%d");
    for (char digit = '0'; digit <= '9'; ++digit) {
        // The digit needs its own terminator to be passed as a string.
        const char character[] = {digit, '\0'};
        // The digit is spliced in place of the first "%d", with no printf formatting. In
        // "UI/num/cm/cm%d.png" the mark is at 12, so for 7 the parts before 12 and from 14 on give
        // "UI/num/cm/cm7.png".
        const std::string picture =
            at == std::string::npos ? text : text.substr(0, at) + digit + text.substr(at + 2);
        label.mapTextWithImageName(character, picture.c_str());
    }
}

// The result is null only when the label itself cannot be made. The file type, alignment and two
// length arguments go to the label unchanged; the font decides only the pictures.
OVImageLabelSpriteFormated* create(ImageFont font, OVImageLabelSpriteFileType fileType,
                                   OVImageLabelSpriteTextAlignment alignment, unsigned maxLength,
                                   unsigned remainder) {
    OVImageLabelSpriteFormated* label =
        OVImageLabelSpriteFormated::create(fileType, alignment, maxLength, remainder);
    const Font* entry = find(font);
    // A font without an entry still yields a label, with no pictures mapped, so a non-null result
    // does not prove that the font was found.
    if (!label || !entry) {
        return label;
    }
    mapDigits(*label, entry->digits);
    // The extras are mapped after the digits, one call each; for a font without extras the loop
    // does nothing.
    for (const Extra& extra : entry->extras) {
        label->mapTextWithImageName(extra.character, extra.picture);
    }
    return label;
}

}  // namespace imagefonts
