#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Size.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/TextStyle.h"
#include "toolkit/OVImageLabelSprite.h"

class OVImageLabelSpriteFormated;

namespace engine {
class Label;
class NineSliceSprite;
class Ref;
class SkeletonNode;
class Sprite;
}  // namespace engine

// Resources and the label factory shared by the screens. Text labels are TTF labels in the current
// language's font (LocalizedMgr::getFont) of the localized text of a key, or system-font labels in
// "Helvetica-Bold"; a width of 0 means no line-width limit. The shadow arguments are accepted and not
// applied. Every node it returns is the caller's to add.
class UIResMgr {
public:
    // The box of the coin animation icon.
    static const engine::Size SIZE_COIN_SPINE;
    // The close button of a dialog frame.
    static constexpr int TAG_DIALOG_X = 1;
    // The title bar and the title of a dialog frame.
    static constexpr int TAG_DIALOG_TITLE_BAR = 2;
    static constexpr int TAG_DIALOG_TITLE = 3;
    // The ring of a level badge.
    static constexpr int TAG_BADGE_RING = 10;
    static constexpr const char* kSystemFont = "Helvetica-Bold";

    // --- Text labels ---------------------------------------------------------------------------------
    // Centred in a box of width × height (word wrap off), the text shrunk until it fits.
    static engine::Label* creatLabel(const std::string& key, int fontSize, const engine::Color4B& text,
                                     int width, int height);
    // As creatLabel, outlined when asked; centred vertically and horizontally only when asked (else
    // centred horizontally with the default vertical alignment).
    static engine::Label* creatTTFLabel(const std::string& key, int fontSize, const engine::Color4B& text,
                                        int width, int height, bool centre, bool outline,
                                        const engine::Color4B& outlineColour, int outlineWidth, bool shadow,
                                        const engine::Color4B& shadowColour,
                                        const engine::Size& shadowOffset);
    // Centred horizontally within the line width, outlined; no box, no shrinking.
    static engine::Label* creatFontLabel(const std::string& key, int fontSize, int width,
                                         const engine::Color4B& text, const engine::Color4B& outlineColour,
                                         int outlineWidth, const engine::Color4B& shadowColour,
                                         const engine::Size& shadowOffset);
    // As creatFontLabel, showing the text itself.
    static engine::Label* creatStringLabel(const std::string& text, int fontSize, int width,
                                           const engine::Color4B& textColour,
                                           const engine::Color4B& outlineColour, int outlineWidth,
                                           const engine::Color4B& shadowColour,
                                           const engine::Size& shadowOffset);
    // The text itself in the caller's font, aligned and within the line width.
    static engine::Label* creatWhiteBalckTTFLabel(const engine::FontConfig& font, const std::string& text,
                                                  engine::TextHAlignment alignment, int width,
                                                  const engine::Color4B& textColour);
    // The text in the system font, centred in its dimensions; the second colour is not applied.
    static engine::Label* creatSystemWhiteBalckTTFLabel(const std::string& text, int fontSize,
                                                        const engine::Size& dimensions,
                                                        const engine::Color4B& textColour,
                                                        const engine::Color4B& unused);
    // The text in the system font, aligned left and top, outlined; the third argument is not applied.
    static engine::Label* creatSystemLabel(const std::string& text, int fontSize, int unused,
                                           const engine::Color4B& textColour,
                                           const engine::Color4B& outlineColour, int outlineWidth,
                                           const engine::Color4B& shadowColour,
                                           const engine::Size& shadowOffset);
    // The text in the system font, aligned left and top; the third argument is not applied.
    static engine::Label* creatLanguageLabel(const std::string& text, int fontSize, int unused,
                                             const engine::Color4B& textColour);

    // --- Buttons -------------------------------------------------------------------------------------
    // A button over the nine-slice picture that calls the handler on touch-up-inside; nothing when the
    // picture is missing.
    static engine::ControlButton* createButton(const std::string& picture,
                                               const engine::ControlHandler& handler);
    // The caption every dialog button carries: the localized key, 38 points, white, in a box of 0.8 of
    // the button's size, centred at (0.5 × its width, textInbuttonPty_B × its height), outlined in
    // outline_color as wide as asked (0: no outline). Nothing for a null button.
    static engine::Label* addButtonCaption(engine::ControlButton* button, const std::string& key,
                                           int outlineWidth);
    // The caption of a continue offer's button: the localized key (or the text itself), 36 points,
    // white with outline and shadow, at `at` on the button, shrunk into `fitWidth` when that is above 0.
    static engine::Label* addOutlinedCaption(const std::string& key, engine::Node* button,
                                             const engine::Vec2& at, float fitWidth);
    // Switches off the button a handler was called for, so that it starts its flow once; nothing when
    // the sender is no button.
    static void disableButton(engine::Ref* sender);

    // --- Picture-font number labels --------------------------------------------------------------------
    // A formatted label of picture files; each digit maps to the pattern with its "%d" replaced by the
    // digit. No pattern maps nothing.
    static OVImageLabelSpriteFormated* creatNumberImageLabel(const char* pattern,
                                                             OVImageLabelSpriteTextAlignment alignment);
    static OVImageLabelSpriteFormated* creatLightGreenFontLabel(OVImageLabelSpriteTextAlignment alignment);
    static OVImageLabelSpriteFormated* creatWhiteLFontLabel(OVImageLabelSpriteTextAlignment alignment);
    static OVImageLabelSpriteFormated* creatWhiteMBoldFontLabel(OVImageLabelSpriteTextAlignment alignment);

    // --- Badge and decorations ---------------------------------------------------------------------------
    // The level badge: one of 40 badges, scaled, with one of 20 rings (a badge per 40 levels) at its
    // centre. A badge or ring picture that does not exist is left out (the texture cache says so); the
    // badge then is an empty sprite that still holds its ring.
    static engine::Sprite* createBadge(int level, float scale);
    // A light that turns by 60 degrees a second, forever.
    static engine::Sprite* createFXLight();
    // The coin skeleton at the scale, idling once and, unless still, glinting forever.
    static engine::SkeletonNode* createCoinSpine(float scale, bool still);

    // --- Dialog frames -----------------------------------------------------------------------------------
    // The standard frame at the screen's centre, with a hidden title bar, the localized title and, with
    // a target and a handler, a close button (tag TAG_DIALOG_X) at the small-frame offset. The first
    // argument and the flag have no effect.
    static engine::NineSliceSprite* createDialog(const char* unused, engine::Ref* target,
                                                 const engine::ControlHandler& handler,
                                                 const std::string& title);
    static engine::NineSliceSprite* createDialogB(const char* unused, engine::Ref* target,
                                                  const engine::ControlHandler& handler,
                                                  const std::string& title, bool flag);
    // The older frame: the title bar shows, lower, and the close button sits at the large-frame offset.
    static engine::NineSliceSprite* createDialogA(const char* unused, engine::Ref* target,
                                                  const engine::ControlHandler& handler,
                                                  const std::string& title, bool flag);
};

// A bare dialog frame at the screen's centre, with a title picture hanging from its top edge when one
// is named, and a close button (tag TAG_DIALOG_X) at the large-frame offset with a target and a
// handler. The size has no effect.
engine::NineSliceSprite* createDialogWithScale9Sprite(const char* titleImage, const engine::Size& size,
                                                      engine::Ref* target,
                                                      const engine::ControlHandler& handler);
