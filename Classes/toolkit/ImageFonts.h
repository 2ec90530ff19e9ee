#pragma once

#include "toolkit/OVImageLabelSprite.h"

class OVImageLabelSpriteFormated;

// The picture fonts of the game's numbers, one table of digit pictures and extra characters. The
// image-font factories of ZTUtilities and UIResMgr build their labels from it.
enum class ImageFont {
    White,
    Green,
    Score,
    WhiteL,
    FlyScore,
    PromotionGems,
    GameGems,
    Win,
    ScoreFactors,
    Gk,
    Coins,
    PromotionTime,
    PromotionNum,
    Iap,
    ToolReward,
    BigWhite,
    UIWhiteL,
    UIWhiteMBold,
    UIGreen,
    UILightGreen,
    // The level-up dialog's big and small numbers.
    BigNumber,
    SmallNumber,
};

namespace imagefonts {

// A new formatted image-font label with the font's digits and extra characters mapped; nothing when
// the label cannot be made.
OVImageLabelSpriteFormated* create(ImageFont font, OVImageLabelSpriteFileType fileType,
                                   OVImageLabelSpriteTextAlignment alignment, unsigned maxLength = 0,
                                   unsigned remainder = 0);

// Maps each digit 0 to 9 to the pattern with its first "%d" replaced by the digit. The pattern is used
// as text, never as a format, so a stray "%s" in it cannot read what is not there.
void mapDigits(OVImageLabelSprite& label, const char* pattern);

}  // namespace imagefonts
