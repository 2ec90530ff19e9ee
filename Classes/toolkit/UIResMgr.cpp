#include "toolkit/UIResMgr.h"

#include "engine/widgets/Label.h"
#include "toolkit/LocalizedMgr.h"

const engine::Size UIResMgr::SIZE_COIN_SPINE(86.0f, 86.0f);

namespace {

// A TTF label of the key's text in the current language's font, centred within the line width.
engine::Label* localizedLabel(const std::string& key, int fontSize, int width, const engine::Color4B& text) {
    engine::FontConfig font;
    font.fontFilePath = LocalizedMgr::getFont();
    font.fontSize = static_cast<float>(fontSize);
    engine::Label* label =
        engine::Label::createWithFont(font, LocalizedMgr::getLocalizedString(key),
                                      engine::TextHAlignment::Center, static_cast<float>(width));
    if (label) {
        label->setTextColor(text);
    }
    return label;
}

}  // namespace

engine::Label* UIResMgr::creatLabel(const std::string& key, int fontSize, const engine::Color4B& text,
                                    int width, int height) {
    return creatTTFLabel(key, fontSize, text, width, height, true, false, engine::Color4B(), 0, false,
                         engine::Color4B(), engine::Size());
}

engine::Label* UIResMgr::creatTTFLabel(const std::string& key, int fontSize, const engine::Color4B& text,
                                       int width, int height, bool centre, bool outline,
                                       const engine::Color4B& outlineColour, int outlineWidth, bool,
                                       const engine::Color4B&, const engine::Size&) {
    engine::Label* label = localizedLabel(key, fontSize, width, text);
    if (!label) {
        return nullptr;
    }
    label->setWrap(false);
    label->setDimensions(static_cast<float>(width), static_cast<float>(height));
    label->setOverflow(engine::Label::Overflow::Shrink);
    if (outline) {
        label->setOutline(outlineColour, outlineWidth);
    }
    if (centre) {
        label->setAlignment(engine::TextHAlignment::Center, engine::TextVAlignment::Center);
    }
    return label;
}

engine::Label* UIResMgr::creatFontLabel(const std::string& key, int fontSize, int width,
                                        const engine::Color4B& text, const engine::Color4B& outlineColour,
                                        int outlineWidth, const engine::Color4B&, const engine::Size&) {
    engine::Label* label = localizedLabel(key, fontSize, width, text);
    if (label) {
        label->setOutline(outlineColour, outlineWidth);
    }
    return label;
}
