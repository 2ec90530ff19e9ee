// The shared helper's themed backgrounds: the picture of the player's theme and its animated
// decorations (leaves, rain, glows, a night sky, a swaying light), with their tables, and the other
// background builders.

#include <array>
#include <string>

#include "app/GameDataService.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ParticleSystem.h"
#include "engine/widgets/Sprite.h"
#include "sdk/core/StringUtil.h"
#include "toolkit/LeafSprite.h"
#include "toolkit/MeteorSprite.h"
#include "toolkit/PointLightSprite.h"
#include "toolkit/RainSprite.h"
#include "toolkit/ZTBgLayer.h"
#include "toolkit/ZTUtilities.h"

namespace {

// Positions are kept as shares so that one table serves every window size; the at function below
// turns them into points.
struct Place {
    float x, y;  // shares of the window
};
struct Star {
    Place at;
    float scale;
};

// Rain: the kinds in the order they are made, and the speed range of each kind.
constexpr std::array<int, 6> kRainKinds = {1, 1, 2, 2, 3, 3};
struct SpeedRange {
    int kind, low, high;
};
// The ranges do not overlap, so a drop of a higher kind is faster than one of a lower kind: kind 3
// starts at 1600 while kind 2 ends at 1400. A kind used in kRainKinds needs a row here to get a
// speed from CreateRain.
constexpr std::array<SpeedRange, 3> kRainSpeeds = {{{1, 800, 1000}, {2, 1200, 1400}, {3, 1600, 1800}}};

// The index picks the picture as well as the place: entry 0 goes with guang1.png and entry 3 with
// guang4.png, so a reordered or longer table needs pictures to match.
constexpr std::array<Place, 4> kGlows = {{{0.15f, 0.8f}, {0.25f, 0.2f}, {0.73f, 0.76f}, {0.95f, 0.55f}}};

constexpr std::array<Star, 15> kStars = {{
    {{0.24f, 0.64f}, 1.2f},
    {{0.46f, 0.85f}, 1.3f},
    {{0.51f, 0.89f}, 1.0f},
    {{0.62f, 0.87f}, 1.0f},
    {{0.62f, 0.82f}, 0.8f},
    {{0.72f, 0.78f}, 1.3f},
    {{0.79f, 0.74f}, 1.0f},
    {{0.90f, 0.71f}, 1.2f},
    {{0.08f, 0.83f}, 1.1f},
    {{0.13f, 0.72f}, 0.9f},
    {{0.32f, 0.89f}, 1.2f},
    {{0.48f, 0.62f}, 0.7f},
    {{0.80f, 0.738f}, 0.7f},
    {{0.72f, 0.61f}, 1.1f},
    {{0.91f, 0.87f}, 1.0f},
}};

constexpr int kLeaves = 4;
constexpr int kMeteors = 2;
constexpr int kSwayingLightZ = 5;

double u() {
    return engine::Random::getInstance()->unit();
}

int between(int low, int high) {
    return engine::Random::getInstance()->intInRange(low, high);
}

// Forever: out over d, a pause, back to the opacity over d, a pause.
engine::Action* blinking(float d, uint8_t opacity) {
    // With d at 2 one cycle lasts 2 + 0.15 + 2 + 0.15 = 4.3 seconds. The return fade goes to the
    // opacity passed in, not to the one the node started with, so a star created brighter than
    // that settles at the lower peak from its first cycle on.
    return engine::RepeatForever::create(
        engine::Sequence::create({engine::FadeTo::create(d, 0), engine::Delay::create(0.15f),
                                  engine::FadeTo::create(d, opacity), engine::Delay::create(0.15f)}));
}

// On a window of 1000 by 500 the place {0.15, 0.8} becomes the point (150, 400).
engine::Vec2 at(const Place& place, const engine::Size& window) {
    return engine::Vec2(place.x * window.width, place.y * window.height);
}

}  // namespace

// Repeated calls do not pile up decorations, because each one clears the tracked set before it
// builds another. That set belongs to the helper and not to the layer, so refreshing a second
// layer also takes the decorations off the first.
void ZTUtilities::RefreshBg(ZTBgLayer* layer, bool) {
    if (!layer) {
        return;
    }
    const int theme = GameDataService::getGameInstance()->getCurrentGameBg();
    // A theme whose picture does not ship keeps the current one.
    layer->setBackground(nimbo::StringUtil::format("bg/bg%d.jpg", theme));
    // This has to come before the switch, since it empties bgAnimations_ and would otherwise
    // remove the new decorations too. It also precedes the test mode return, so that mode shows
    // the plain picture with no leftovers.
    RemoveBgAnims();
    if (IsTestMode("SpecialVideo")) {
        return;
    }
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    // Adding to the layer and recording in bgAnimations_ belong together: a decoration that is
    // only added would survive the next theme change. Null is accepted, so callers can pass a
    // factory's result straight in.
    auto keep = [this, layer](engine::Node* decoration) {
        if (decoration) {
            layer->addChild(decoration);
            bgAnimations_.pushBack(decoration);
        }
    };
    switch (theme) {
        case 1:
            for (int k = 0; k < kLeaves; ++k) {
                LeafSprite* leaf = LeafSprite::create("bgAnim/1/yezi1.png");
                if (!leaf) {
                    continue;
                }
                for (int n = 1; n <= 4; ++n) {
                    leaf->getTextureNames().push_back(nimbo::StringUtil::format("bgAnim/1/yezi%d.png", n));
                }
                leaf->initPara(1, 0.4f, engine::Vec2(0.12f, 0.8f), 6.0f, true);
                // The jitter is multiplied by k, so the first leaf gets exactly 1.5 seconds and
                // later ones vary more. For k = 3 the base is 6 seconds and the jitter runs from
                // -1.875 to 2.25, giving 4.125 to 8.25.
                leaf->setDelaTime(static_cast<float>(k + 1) * 1.5f +
                                  static_cast<float>(k) * 0.0125f * static_cast<float>(between(-50, 60)));
                keep(leaf);
                leaf->playAnimation();
            }
            break;
        case 2: {
            // Drawn once, outside the loop, so that all the drops share one slant between -10 and
            // 10.
            const int tilt = between(0, 20) - 10;
            for (int kind : kRainKinds) {
                keep(CreateRain(kind, static_cast<float>(tilt)));
            }
            break;
        }
        case 3:
            for (size_t i = 0; i < kGlows.size(); ++i) {
                engine::Sprite* glow = engine::Sprite::create(
                    nimbo::StringUtil::format("bgAnim/3/guang%d.png", static_cast<int>(i) + 1));
                if (!glow) {
                    continue;
                }
                glow->setPosition(at(kGlows[i], window));
                // Each glow draws its own fade time of 2 to 4 seconds, which keeps the glows from
                // pulsing in step.
                glow->runAction(blinking(static_cast<float>(2.0 + 2.0 * u()), 255));
                keep(glow);
            }
            break;
        case 4:
            for (const Star& star : kStars) {
                engine::Sprite* sprite = engine::Sprite::create("bgAnim/4/xing.png");
                if (!sprite) {
                    continue;
                }
                sprite->setPosition(at(star.at, window));
                sprite->setScale(star.scale);
                // Fades last 1 to 5 seconds, and the peak opacity drawn next is at least 100, so
                // even the faintest star comes back into view.
                const float d = static_cast<float>(1.0 + 4.0 * u());
                sprite->runAction(blinking(d, static_cast<uint8_t>(between(100, 255))));
                keep(sprite);
            }
            for (int j = 0; j < kMeteors; ++j) {
                const double fine = engine::Random::getInstance()->unitFromTwoOutputs();
                // Multiplying by j gives the first meteor 0 and the second a value between 6 and
                // 8.
                keep(MeteorSprite::create("bgAnim/4/liuxing.png", 45.0f,
                                          static_cast<float>((6.0 + 2.0 * fine) * j)));
            }
            break;
        case 5: {
            // The light hangs on the background sprite rather than on the layer, so its position
            // is measured in the picture's own size and not in the window's. Without that sprite
            // there is nothing to attach to and no light is made.
            engine::Sprite* background = layer->getBackgroundSprite();
            engine::Sprite* light = background ? engine::Sprite::create("bgAnim/5/guang.png") : nullptr;
            if (!light) {
                break;
            }
            const engine::Size size = background->getContentSize();
            light->setAnchorPoint(engine::Vec2(0.05f, 0.95f));
            // This lies just outside the top left corner: a picture of 1000 by 500 puts it at
            // (-100, 550).
            light->setPosition(engine::Vec2(-0.1f * size.width, 1.1f * size.height));
            // RotateTo takes absolute angles, so the swing between 20 and -20 degrees does not
            // drift however often it repeats. A full cycle takes 16.6 seconds.
            light->runAction(engine::RepeatForever::create(engine::Sequence::create(
                {engine::RotateTo::create(8.0f, 20.0f), engine::Delay::create(0.3f),
                 engine::RotateTo::create(8.0f, -20.0f), engine::Delay::create(0.3f)})));
            background->addChild(light, kSwayingLightZ);
            // The keep lambda would attach the light to the layer, so it is recorded by hand here
            // for RemoveBgAnims to find.
            bgAnimations_.pushBack(light);
            break;
        }
        default:
            break;
    }
}

// The nodes remove themselves a moment later through their own actions, while the list is emptied
// at once. New decorations can therefore be recorded straight after this call without being mixed
// up with the old ones.
void ZTUtilities::RemoveBgAnims() {
    for (engine::Node* decoration : bgAnimations_) {
        decoration->runAction(
            engine::Sequence::create({engine::FadeOut::create(0.01f), engine::RemoveSelf::create()}));
    }
    bgAnimations_.clear();
}

// The drop comes back unattached and unrecorded, or null when the sprite cannot be created;
// RefreshBg hands it to keep, which deals with both. Kind 2 loads rain_2.png and gets a speed from
// 1200 to 1400.
RainSprite* ZTUtilities::CreateRain(int kind, float tilt) {
    RainSprite* rain = RainSprite::create(nimbo::StringUtil::format("bgAnim/0/rain_%d.png", kind), tilt);
    if (!rain) {
        return nullptr;
    }
    for (const SpeedRange& range : kRainSpeeds) {
        if (range.kind == kind) {
            rain->setSpeed(static_cast<float>(between(range.low, range.high)));
        }
    }
    return rain;
}

// More than a getter: each call also sets the current UI background to 1 in the game data,
// matching the number in the returned name. The upper-case extension matters on file systems that
// distinguish case.
std::string ZTUtilities::getLoadingBgName() {
    GameDataService::getGameInstance()->setCurrentUIBg(1);
    return nimbo::StringUtil::format("UI/loading/bgnew%d.JPG", 1);
}

// The snow is not recorded in bgAnimations_, so RemoveBgAnims leaves it alone, and each call with
// a layer adds another system.
void ZTUtilities::CreateUIBgAnimtion(engine::Node* layer) {
    engine::ParticleSystem* snow = layer ? engine::ParticleSystem::create("particles/xue.plist") : nullptr;
    if (!snow) {
        return;
    }
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    snow->setDuration(engine::ParticleSystem::kDurationForever);
    // A fifth of the window height above the top edge, so the emitter itself sits out of view.
    snow->setPosition(engine::Vec2(window.width * 0.5f, window.height * 1.2f));
    snow->setScale(1.0f);
    // This pair suits colours already multiplied by their alpha.
    snow->setBlendFunc(engine::BlendFunc{1, 771});  // one, one minus source alpha
    layer->addChild(snow, 0, "trailPS");
}

// The caller has to attach the light; it is neither added to a node nor recorded here.
PointLightSprite* ZTUtilities::CreatePointLight(int) {
    return PointLightSprite::create("bgAnim/0/dian.png", static_cast<float>(between(-20, 20)), 0);
}
