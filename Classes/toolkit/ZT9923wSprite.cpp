/*
 * Builds a badge of letter sprites and animates it with actions that run without further calls.
 * Both creates store the three values first and then call buildLetters, which loads the images,
 * starts the ripples and places the letters from the stored radius and delay. The create without
 * arguments goes on to buildButton, which adds the button behind the letters and scales the whole
 * node in. A tap plays a sound and hands over to QXSpread.
 */
#include "toolkit/ZT9923wSprite.h"

#include <cmath>
#include <string>

#include "bridge/QXSpread.h"
#include "engine/actions/Delay.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Create.h"
#include "engine/platform/AudioPlayer.h"
#include "engine/widgets/ImageMenuItem.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/Sprite.h"

namespace {

constexpr float kPi = 3.14159265358979f;
// Letters overlap: each advances the line by this share of its width.
constexpr float kAdvance = 0.8f;
constexpr float kRippleGap = 0.1f;

}  // namespace

ZT9923wSprite* ZT9923wSprite::create() {
    return engine::createObjectBuiltBy<ZT9923wSprite>([](ZT9923wSprite& badge) {
        if (!badge.init()) {
            return false;
        }
        // Set before buildLetters, which reads the radius and the delay once; the setters store a
        // new value but do not lay the letters out again.
        badge.offsetAlpha_ = 0.0f;
        badge.radius_ = 72.0f;
        badge.startDelay_ = 1.4f;
        badge.buildLetters();
        badge.buildButton();
        return true;
    });
}

ZT9923wSprite* ZT9923wSprite::create(float offsetAlpha, float radius, float startDelay) {
    return engine::createObjectBuiltBy<ZT9923wSprite>([&](ZT9923wSprite& badge) {
        if (!badge.init()) {
            return false;
        }
        badge.offsetAlpha_ = offsetAlpha;
        badge.radius_ = radius;
        badge.startDelay_ = startDelay;
        badge.buildLetters();
        return true;
    });
}

bool ZT9923wSprite::init() {
    return Node::init();
}

const engine::Size& ZT9923wSprite::getContentSize() const {
    // Returned by reference, so the empty size has to outlive the call.
    static const engine::Size kNone;
    return button_ != nullptr ? button_->getContentSize() : kNone;
}

void ZT9923wSprite::buildLetters() {
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    std::vector<float> widths;
    float sum = 0.0f;
    for (int i = 1; i <= kLetters; ++i) {
        engine::Sprite* letter = engine::Sprite::create("9923w/" + std::to_string(i) + ".png");
        if (letter == nullptr) {
            // A letter whose image is missing is left out of both vectors, so letters_[i] and
            // widths[i] stay a pair.
            continue;
        }
        letter->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        // Unseen until its first ripple, which ends at scale 1.
        letter->setScale(0.0f);
        addChild(letter);
        letters_.push_back(letter);
        widths.push_back(letter->getContentSize().width);
        sum += widths.back();
    }
    const float line = kAdvance * sum;

    // Each letter ripples once a cycle of D + 1.1 s, a tenth of a second after the one before it.
    float delay = startDelay_;
    // The last pause makes up for the first, which keeps all cycles equally long. With a start
    // delay of 1.4 the ninth letter waits 2.2 s, ripples for 0.2 s and waits 0.1 s: 2.5 s, like
    // the first.
    for (engine::Sprite* letter : letters_) {
        letter->runAction(engine::RepeatForever::create(engine::Sequence::create(
            {engine::Delay::create(delay), engine::ScaleTo::create(0.1f, 2.0f),
             engine::ScaleTo::create(0.1f, 1.0f), engine::Delay::create(startDelay_ + 0.9f - delay)})));
        delay += kRippleGap;
    }

    // Radius 0 needs its own branch, as the arc divides by the radius.
    if (radius_ == 0.0f) {
        float t = 0.0f;
        for (size_t i = 0; i < letters_.size(); ++i) {
            letters_[i]->setPosition(engine::Vec2(t - line / 2.0f + widths[i] / 2.0f, 0.0f));
            t += kAdvance * widths[i];
        }
        return;
    }
    // Along the top of a circle round the node's origin, read from left to right.
    const float span = line / radius_;
    // Angle of the line's right end; theta starts at the left end, first + span, and falls. Nine
    // letters 20 wide at radius 72 give a line of 144 and a span of 2 radians; the first letter
    // stands at about 2.43 radians, turned by about -49 degrees, and each next one 0.22 radians
    // further right.
    const float first = kPi / 2.0f - span / 2.0f;
    float s = 0.0f;
    for (size_t i = 0; i < letters_.size(); ++i) {
        s +=
            i == 0 ? widths[0] / (2.0f * radius_) : kAdvance * (widths[i - 1] + widths[i]) / (2.0f * radius_);
        const float theta = first + span - s;
        letters_[i]->setPosition(engine::Vec2(radius_ * std::cos(theta), radius_ * std::sin(theta)));
        letters_[i]->setRotation((kPi / 2.0f - theta) * 180.0f / kPi);
    }
}

void ZT9923wSprite::buildButton() {
    engine::ImageMenuItem* item = engine::ImageMenuItem::create(
        "9923w/ui_start.png", "9923w/ui_start1.png", [this](engine::Ref* sender) { open9923wClick(sender); });
    if (item != nullptr) {
        item->setPosition(engine::Vec2(0.0f, 0.0f));
        engine::Menu* menu = engine::Menu::create({item});
        menu->setPosition(engine::Vec2(0.0f, 0.0f));
        addChild(menu, -1);
        button_ = item;
    }
    // Scales the letters too, as they are children. The growth ends after 1.4 s, just when the
    // first letter starts to ripple with the default delay.
    setScale(0.0f);
    runAction(engine::Sequence::create({engine::Delay::create(1.0f), engine::ScaleTo::create(0.2f, 1.0f),
                                        engine::ScaleTo::create(0.2f, 0.8f)}));
}

void ZT9923wSprite::open9923wClick(engine::Ref* /*sender*/) {
    engine::AudioPlayer::getInstance()->playDirect("sub_button.mp3");
    QXSpread::open9923wUrl();
}
