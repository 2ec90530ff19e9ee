/*
 * Provides the game's shared helpers: JSON reading and writing, weighted draws, local dates, label
 * fitting, node animations, decorations, alignment, ad backgrounds and text formatting. The
 * functions keep no state of their own; the two JSON readers share one parse step, and the
 * appearing animations share one fade helper. The animations collect a subtree, note its present
 * opacity or scale, and start engine actions that go on running after the call returns, so those
 * values must be read before they are overwritten. The ad background helpers meet in the key-value
 * store: one settles the choice once and stores the picture bytes, the other builds sprites from
 * those bytes alone.
 */
#include "app/ZTUtils.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "BuildSettings.h"
#include "app/DirectStoreKeys.h"
#include "app/SafeNumbers.h"
#include "bridge/QXAdjust.h"
#include "bridge/QXPlugin.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Hide.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/RefPtr.h"
#include "engine/base/WeakPtr.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/textures/Texture.h"
#include "engine/widgets/ClippingNode.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/RenderTarget.h"
#include "engine/widgets/Sprite.h"
#include "sdk/core/Clock.h"
#include "sdk/core/StringUtil.h"
#include "sdk/stats/Sta.h"

namespace {

// The same call serves both directions: the readers unscramble with it and GetJsonString scrambles
// with it. That needs a transform that undoes itself, as XOR with one fixed key does.
std::string unscrambled(std::string text, bool scrambled) {
    return scrambled ? nimbo::StringUtil::xorstr(text, buildsettings::kS3EncryptedResKey) : text;
}

// Length-counted: scrambled files may hold NUL bytes, and so may a text unscrambled with a wrong key.
rapidjson::Document parse(const std::string& text, std::string* error = nullptr) {
    // A failed parse still gives a document, which then carries the parse error for the caller to
    // test. A rapidjson document cannot be copied, so it leaves here by move.
    rapidjson::Document document;
    engine::Json::parse(document, text, error);
    return document;
}

std::string lowered(const std::string& text) {
    return nimbo::StringUtil::tolower(text.c_str());
}

// Shared by the scaling and the fades of the dialog animations, so that both end together and the
// callback comes after them.
constexpr float kDialogAnimSeconds = 0.3f;

// A step that runs the callback, or does nothing for none.
engine::FiniteTimeAction* callStep(std::function<void()> callback) {
    // Calling an empty std::function throws, so a no-op takes its place and the sequences can
    // include this step unconditionally.
    return engine::Call::create(callback ? std::move(callback) : [] {});
}

// Buttons come back whole: their pictures and captions must never stay half faded.
bool isControlButton(const engine::Node* node) {
    // The cast gives null for a null node, so fadesToFull may pass the parent of a node that has
    // none.
    return dynamic_cast<const engine::ControlButton*>(node) != nullptr;
}

// Looks one level up and no further: a button's direct child fades to full, while a deeper
// descendant goes back to its own opacity.
bool fadesToFull(const engine::Node* node) {
    return isControlButton(node) || isControlButton(node->getParent());
}

// Depth first, a parent ahead of its own children. The child list is copied before the walk, so
// the loop does not depend on the node's live list.
void collectChildren(engine::Node* node, engine::RefVector<engine::Node>& out) {
    const engine::RefVector<engine::Node> children(node->getChildren());
    for (engine::Node* child : children) {
        out.pushBack(child);
        collectChildren(child, out);
    }
}

// The nodes from 0 back to their own opacity (or to full) over the duration, after the delay.
void fadeBackIn(const engine::RefVector<engine::Node>& nodes, float delay, float duration, bool full) {
    for (engine::Node* node : nodes) {
        // The opacity is the fade's target and has to be read before it is zeroed. A plain node at
        // 128 comes back to 128, a button at 128 to full. Call this on nodes at rest: a plain node
        // caught in the middle of a fade would keep that passing value as its final one.
        const uint8_t opacity = node->getOpacity();
        node->setOpacity(0);
        engine::ActionInterval* fade =
            full || fadesToFull(node) ? static_cast<engine::ActionInterval*>(engine::FadeIn::create(duration))
                                      : engine::FadeTo::create(duration, opacity);
        // The node is already at 0 while the delay runs, so it does not show before its fade
        // starts.
        node->runAction(delay > 0.0f ? engine::Sequence::create({engine::Delay::create(delay), fade})
                                     : static_cast<engine::Action*>(fade));
    }
}

// 15 up and back down, 0.5 s each way, then a pause of 0.2 s, forever.
engine::Action* bobbing() {
    // The two moves are relative and cancel out, so the node is back at its starting place after
    // each cycle of 1.2 s and does not drift.
    return engine::RepeatForever::create(engine::Sequence::create(
        {engine::MoveBy::create(0.5f, engine::Vec2(0.0f, 15.0f)),
         engine::MoveBy::create(0.5f, engine::Vec2(0.0f, -15.0f)), engine::Delay::create(0.2f)}));
}

// The digits that follow "_p" in an ad payload (from its second character without one); the
// campaigns "0" and "1" are the plain backgrounds, which have no number.
std::string adBackgroundNumber(const std::string& payload) {
    // The first "_p" counts. "x_p12y" has it at 1, so reading starts at 3 and gives "12"; "a7" has
    // none, so reading starts at 1 and gives "7". An empty payload gives an empty number.
    const size_t marker = payload.find("_p");
    size_t at = marker == std::string::npos ? 1 : marker + 2;
    std::string number;
    for (; at < payload.size() && payload[at] >= '0' && payload[at] <= '9'; ++at) {
        number.push_back(payload[at]);
    }
    // Compared as text and not as a value, so "01" is kept as it stands.
    return number == "0" || number == "1" ? std::string() : number;
}

}  // namespace

// The document is returned even when parsing failed. The caller has to check it, with
// HasParseError or IsObject, before looking up members.
rapidjson::Document ZTUtils::GetJsonData(const std::string& path, bool scrambled) {
    // A missing file reads as "" (the file utilities log that) and fails to parse below.
    const std::string text = engine::FileUtils::getInstance()->readText(path);
    std::string error;
    rapidjson::Document document = parse(unscrambled(text, scrambled), &error);
    if (document.HasParseError() && !text.empty()) {
        engine::Log::warning("%s%s does not parse as JSON (%s)", path.c_str(),
                             scrambled ? " (scrambled)" : "", error.c_str());
    }
    return document;
}

// Unlike GetJsonData this logs nothing, so HasParseError on the result is the sole sign of bad
// input.
rapidjson::Document ZTUtils::GetJsonDataFromStr(std::string text, bool scrambled) {
    return parse(unscrambled(std::move(text), scrambled));
}

std::string ZTUtils::GetJsonString(const rapidjson::Value& value, bool scramble) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    if (!value.Accept(writer)) {
        // The writer stops at a number JSON cannot hold (an infinity or NaN) and leaves cut-off text.
        engine::Log::error("ZTUtils: a JSON value holds a number that is not finite; no text is made");
        // Written JSON has at least one character, so a caller can take an empty result as
        // failure.
        return std::string();
    }
    // Once scrambled, the text may hold NUL bytes: go by its size, not by c_str().
    return unscrambled(std::string(buffer.GetString(), buffer.GetSize()), scramble);
}

// Draws r from 1 to the sum and returns the first index whose running total reaches it. With
// weights {2, 0, 3} the sum is 5: r of 1 or 2 gives index 0, r of 3 to 5 gives index 2, and index
// 1 cannot win.
int ZTUtils::randomIndex(const std::vector<int>& weights) {
    // The total may pass the int range on a table of huge weights; the draw stays within it.
    int64_t sum = 0;
    for (int weight : weights) {
        sum += weight;
    }
    // An empty or all-zero table gives 0, which the caller cannot tell from a draw of the first
    // entry.
    if (sum < 1) {
        return 0;
    }
    const int32_t r =
        engine::Random::getInstance()->intInRange(1, static_cast<int32_t>(std::min<int64_t>(sum, INT32_MAX)));
    int64_t running = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] > 0) {
            running += weights[i];
            if (running >= r) {
                return static_cast<int>(i);
            }
        }
    }
    // Not reached in practice: the positive weights add up to at least the sum, and r is no
    // greater than the sum. The function still needs a return here.
    return 0;
}

int ZTUtils::randomIndex(const int* weights, int count) {
    // Tested before the vector is built, because a null pointer or a negative count would not form
    // a valid range. Either one counts as an empty table and gives 0.
    if (weights == nullptr || count < 1) {
        return randomIndex(std::vector<int>());
    }
    return randomIndex(std::vector<int>(weights, weights + count));
}

int ZTUtils::randomIndex(int* weights, int count) {
    // The cast selects the const overload; without it this function would call itself without end.
    return randomIndex(static_cast<const int*>(weights), count);
}

// Compares calendar dates in local time, not distance: 23:59 and 00:01 two minutes later are
// different days, while 00:00 and 23:59 of one date are the same day.
bool ZTUtils::IsSameDay(double t1, double t2) {
    const nimbo::Sta::Date a = nimbo::Sta::localDate(safenumbers::toSeconds(t1));
    const nimbo::Sta::Date b = nimbo::Sta::localDate(safenumbers::toSeconds(t2));
    return a.year == b.year && a.month == b.month && a.day == b.day;
}

long ZTUtils::LocalDateToTimeStamp(int year, int month, int day, int hour, int minute, int second) {
    const std::time_t now = static_cast<std::time_t>(safenumbers::toSeconds(nimbo::Sta::getTimeSinceEpoch()));
    std::tm local{};
    localtime_r(&now, &local);
    // The tm structure counts years from 1900 and months from 0, so May 2024 is stored as 124 and
    // 4. The month argument itself counts from 1.
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // The date's own daylight-saving state, not today's: a winter midnight computed in summer would
    // otherwise come out an hour early.
    local.tm_isdst = -1;
    // mktime normalises fields outside their range, so day 0 means the last day of the month
    // before, and month 13 the January after. It gives -1 for a time it cannot represent.
    return static_cast<long>(std::mktime(&local));
}

int ZTUtils::GetTodayRemainSeconds() {
    const nimbo::Sta::Date now =
        nimbo::Sta::localDate(safenumbers::toSeconds(nimbo::Sta::getTimeSinceEpoch()));
    // Taken from the wall clock with a day of 86400 seconds: 23:59:30 gives 30, and midnight
    // itself gives 86400, not 0.
    return 86400 - now.hour * 3600 - now.minute * 60 - now.second;
}

void ZTUtils::fitLabel(engine::Node* label, float measure, float room) {
    // The scale is reset first, so a label whose text has become shorter returns to full size. Any
    // scale the caller had set is lost.
    label->setScale(1.0f);
    // A measure of 300 in a room of 200 gives a scale of about 0.67. The test for a positive
    // measure prevents a division by zero when the room is 0 as well.
    if (measure >= room && measure > 0.0f) {
        label->setScale(room / measure);
    }
}

void ZTUtils::ScaleLabel(engine::Node* label, float width) {
    if (label != nullptr) {
        fitLabel(label, label->getContentSize().width, width);
    }
}

void ZTUtils::ScaleLabelH(engine::Node* label, float height) {
    if (label != nullptr) {
        fitLabel(label, label->getContentSize().height, height);
    }
}

float ZTUtils::GetSafeHeightTop() {
    if (!QXPlugin::isIphoneX()) {
        return 0.0f;
    }
    engine::Director* director = engine::Director::getInstance();
    // The strip between the top of the visible area and the top edge of the safe area: a visible
    // height of 1624 with a safe area ending at 1536 gives 88.
    return director->getVisibleSize().height - director->getSafeAreaRect().getMaxY();
}

float ZTUtils::GetSafeHeightBottom() {
    if (!QXPlugin::isIphoneX()) {
        return 0.0f;
    }
    // Y grows upwards, so the lower edge of the safe area is the height of the strip beneath it;
    // the plugin's figure is added to that.
    return engine::Director::getInstance()->getSafeAreaRect().getMinY() + QXPlugin::getSafeAreaBottom(true);
}

// --- nodes ----------------------------------------------------------------------------------------------

engine::ColorLayer* ZTUtils::AddSemiBlackBg(engine::Node* node, bool fade, float opacity) {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    // Clamped before the cast, because converting a float outside the range of uint8_t is
    // undefined: 300 becomes 255 and -5 becomes 0.
    const auto target = static_cast<uint8_t>(std::clamp(opacity, 0.0f, 255.0f));
    engine::ColorLayer* layer =
        engine::ColorLayer::create(engine::Color4B(0, 0, 0, fade ? 0 : target), window.width, window.height);
    // The layer has the window's size but sits at the node's origin, so it covers the screen when
    // that origin is the window's lower left corner and the node is not scaled.
    layer->setPosition(engine::Vec2(0.0f, 0.0f));
    if (fade) {
        layer->runAction(engine::FadeTo::create(0.25f, target));
    }
    // Without a node the layer comes back unattached, and the caller has to add it to the scene.
    if (node) {
        node->addChild(layer);
    }
    return layer;
}

// Multiplies the scales from the node up to the root: 0.5 inside a parent of 2 gives 1. A null
// node gives 1.
float ZTUtils::getNodeScale(const engine::Node* node) {
    float scale = 1.0f;
    for (; node; node = node->getParent()) {
        scale *= node->getScale();
    }
    return scale;
}

// Moves a node to another parent while keeping its place on the screen. Its own scale and rotation
// are left alone, so it may look different under a parent that is scaled or turned.
void ZTUtils::ChangeParent(engine::Node* node, engine::Node* parent, int z) {
    if (!node || !parent) {
        return;
    }
    const engine::Node* from = node->getParent();
    // Has to be worked out while the old parent is still known. A node without a parent has its
    // position taken as a world position.
    const engine::Vec2 world = from ? from->convertToWorldSpace(node->getPosition()) : node->getPosition();
    // Holds a reference across the gap between the two parents, since leaving the old one may
    // release the last other reference to the node.
    engine::RefPtr<engine::Node> keep(node);
    if (from) {
        // Passing false leaves the node's running actions in place, so an animation carries on
        // under the new parent.
        node->removeFromParentAndCleanup(false);
    }
    parent->addChild(node, z);
    node->setPosition(parent->convertToNodeSpace(world));
}

// The result starts with the node itself when includeSelf is set; a null node gives an empty list.
engine::RefVector<engine::Node> ZTUtils::GetAllChildren(engine::Node* node, bool includeSelf) {
    engine::RefVector<engine::Node> nodes;
    if (!node) {
        return nodes;
    }
    if (includeSelf) {
        nodes.pushBack(node);
    }
    collectChildren(node, nodes);
    return nodes;
}

// --- animations -------------------------------------------------------------------------------------------

void ZTUtils::DoPopDialogAnim(engine::Node* node, std::function<void()> callback) {
    // With no node nothing is run, the callback included, so do not rely on the callback for work
    // that must happen.
    if (!node) {
        return;
    }
    // The descendants fade but the node itself does not; it starts a tenth larger and settles to
    // its own scale over the same time.
    fadeBackIn(GetAllChildren(node, false), 0.0f, kDialogAnimSeconds, false);
    const float scale = node->getScale();
    node->setScale(static_cast<float>(static_cast<double>(scale) * 1.1));
    node->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(kDialogAnimSeconds, scale), callStep(std::move(callback))}));
}

void ZTUtils::DoCloseDialogAnim(engine::Node* node, std::function<void()> callback, float delay) {
    if (!node) {
        return;
    }
    for (engine::Node* child : GetAllChildren(node, false)) {
        child->runAction(engine::FadeOut::create(kDialogAnimSeconds));
    }
    // The callback runs once the fade is over but before the removal, so the node is still in the
    // scene at that point. The delay then holds it there, invisible children and all, before it
    // removes itself.
    node->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(kDialogAnimSeconds, node->getScale() * 1.1f), callStep(std::move(callback)),
         engine::Delay::create(delay), engine::RemoveSelf::create()}));
}

void ZTUtils::DoAppearAnim(engine::Node* node, float delay, float duration, float scale, bool full) {
    if (!node) {
        return;
    }
    fadeBackIn(GetAllChildren(node, true), delay, duration, full);
    const float own = node->getScale();
    // A start scale within 0.01 of the node's own would show no growth, so that action is left
    // out. Otherwise a node of scale 1 with a start scale of 0.5 drops to 0.5 at once, waits for
    // the delay and grows back to 1.
    if (std::fabs(own - scale) >= 0.01f) {
        node->setScale(scale);
        node->runAction(
            engine::Sequence::create({engine::Delay::create(delay), engine::ScaleTo::create(duration, own)}));
    }
}

void ZTUtils::DoVanishAnim(engine::Node* node, float delay, float duration, float scale, bool remove) {
    if (!node) {
        return;
    }
    for (engine::Node* each : GetAllChildren(node, true)) {
        each->runAction(
            engine::Sequence::create({engine::Delay::create(delay), engine::FadeOut::create(duration)}));
    }
    // Without remove the node stays in the tree, hidden, at opacity 0 and at the end scale.
    // Restore both before calling DoAppearAnim on it, which takes the current values as the ones
    // to return to.
    node->runAction(engine::Sequence::create(
        {engine::Delay::create(delay), engine::ScaleTo::create(duration, scale),
         remove ? static_cast<engine::FiniteTimeAction*>(engine::RemoveSelf::create())
                : engine::Hide::create()}));
}

void ZTUtils::DoBreathAnim(engine::Node* node, float duration, float scale) {
    if (!node) {
        return;
    }
    // The present scale becomes the resting point, so stop a running breath before starting
    // another; one begun midway would settle on the passing scale.
    const float own = node->getScale();
    node->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::ScaleTo::create(duration, scale), engine::ScaleTo::create(duration, own)})));
}

void ZTUtils::DoFadeAnim(engine::Node* node, bool children, uint8_t from, uint8_t to, float duration,
                         float hold) {
    if (!node) {
        return;
    }
    const engine::RefVector<engine::Node> nodes =
        children ? GetAllChildren(node, true) : engine::RefVector<engine::Node>({node});
    // Each node gets its own endless action, and its earlier opacity is not kept. A duration of
    // 0.5 with a hold of 0.2 makes a cycle of 1.4 s.
    for (engine::Node* each : nodes) {
        each->setOpacity(from);
        each->runAction(engine::RepeatForever::create(
            engine::Sequence::create({engine::FadeTo::create(duration, to), engine::Delay::create(hold),
                                      engine::FadeTo::create(duration, from), engine::Delay::create(hold)})));
    }
}

void ZTUtils::DoFlipXAnim(engine::Sprite* sprite, const std::string& picture, float squeeze, float widen) {
    if (!sprite) {
        return;
    }
    const float scaleX = sprite->getScaleX();
    const float scaleY = sprite->getScaleY();
    // The sprite owns the action and the action owns the callback, so a strong pointer here would
    // close a circle of references. The picture name is captured by value because the argument may
    // be gone when the step runs.
    engine::WeakPtr<engine::Sprite> weak(sprite);
    // The picture is exchanged at the moment the width is 0, so the change itself is not seen; the
    // sprite then widens to the scale it had.
    sprite->runAction(engine::Sequence::create({engine::ScaleTo::create(squeeze, 0.0f, scaleY),
                                                engine::Call::create([weak, picture] {
                                                    if (engine::Sprite* target = weak.get()) {
                                                        target->setTexture(picture);
                                                    }
                                                }),
                                                engine::ScaleTo::create(widen, scaleX, scaleY)}));
}

// --- decorations ----------------------------------------------------------------------------------------

engine::ClippingNode* ZTUtils::CreateSweepLight(const std::string& mask, const std::string& light,
                                                bool withImage, const engine::Vec2& from,
                                                const engine::Vec2& to, float moveTime, float pause) {
    engine::Sprite* stencil = engine::Sprite::create(mask);
    engine::Sprite* sweep = engine::Sprite::create(light);
    // The mask picture is loaded for a second sprite because the stencil shapes the clipping and
    // the image is a visible child; one node cannot take both places.
    engine::Sprite* image = withImage ? engine::Sprite::create(mask) : nullptr;
    // One failed picture gives up the whole effect, so callers have to check for null.
    if (!stencil || !sweep || (withImage && !image)) {
        return nullptr;
    }
    engine::ClippingNode* clip = engine::ClippingNode::create(stencil);
    clip->setName("ClipNode");
    clip->setAlphaThreshold(0.05f);
    clip->setContentSize(stencil->getContentSize());
    if (image) {
        image->setName("ImageSprite");
        clip->addChild(image);
    }
    sweep->setName("SweepLight");
    sweep->setPosition(from);
    clip->addChild(sweep);
    // The move of no duration puts the light back at its start. The pause is spent at the far end,
    // so both ends should lie outside the mask if the light is to stay unseen between sweeps.
    sweep->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::MoveTo::create(moveTime, to), engine::Delay::create(pause),
                                  engine::MoveTo::create(0.0f, from)})));
    return clip;
}

void ZTUtils::ShowReflection(engine::Sprite* sprite, float offsetY) {
    // The child's name doubles as the mark that the work is done, so a second call adds nothing.
    // The name is given at the very end, so a call that failed can be repeated.
    if (!sprite || sprite->getChildByName("Reflection")) {
        return;
    }
    const engine::Size size = sprite->getContentSize();
    const engine::Vec2 centre(size.width / 2.0f, size.height / 2.0f);
    engine::Sprite* copy = sprite->getTexture() ? engine::Sprite::create(sprite->getTexture()) : nullptr;
    engine::NineSliceSprite* mask = engine::NineSliceSprite::create("UI/common/iconMask.png");
    engine::RenderTarget* target =
        engine::RenderTarget::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!copy || !mask || !target) {
        engine::Log::warning("ZTUtils: no reflection for %s", sprite->getTextureName().c_str());
        return;
    }
    // The copy keeps only the mask's alpha: the mask is drawn as it is, the copy through it.
    copy->setPosition(centre);
    copy->setBlendFunc(engine::BlendFunc{772, 0});  // destination alpha, zero
    mask->setPreferredSize(size);
    mask->setPosition(centre);
    mask->setBlendFunc(engine::BlendFunc{1, 0});  // one, zero
    // The order matters: the mask first overwrites the target, then the copy is multiplied by the
    // alpha the mask left there. Where that alpha is 0 nothing remains of the copy, and at one
    // half it is half as strong.
    target->begin();
    mask->visit();
    copy->visit();
    target->end();

    // The shadow is optional: without its picture the reflection is still made. It is drawn above
    // the reflection, and both lie behind the sprite.
    if (engine::Sprite* shadow = engine::Sprite::create("UI/moregame/yingzi.png")) {
        shadow->setPosition(engine::Vec2(size.width / 2.0f, 0.0f));
        shadow->setScale(0.72f);
        sprite->addChild(shadow, -1);
    }
    // The target's texture is stored upside down, so a sprite of it shows the mirror image.
    engine::Sprite* reflection = engine::Sprite::create(target->getTexture());
    reflection->setName("Reflection");
    // With an offset of 0 and a height of 100 the centre lies at -50, so the reflection hangs from
    // the sprite's lower edge. It is a snapshot: a picture set on the sprite later does not change
    // it.
    reflection->setPosition(engine::Vec2(size.width / 2.0f, offsetY - size.height / 2.0f));
    sprite->addChild(reflection, -2);
}

engine::Sprite* ZTUtils::ShowFinger(engine::Node* parent, const engine::Vec2& position,
                                    const std::string& picture) {
    // The picture is not loaded when there is no parent to hold it; in either failing case the
    // caller gets null.
    engine::Sprite* finger = parent ? engine::Sprite::create(picture) : nullptr;
    if (!finger) {
        return nullptr;
    }
    finger->setPosition(position);
    finger->runAction(bobbing());
    parent->addChild(finger);
    return finger;
}

// The finger removes itself after 0.3 s, so the caller should drop its pointer once it has called
// this.
void ZTUtils::HideFinger(engine::Sprite* finger) {
    if (finger) {
        finger->runAction(
            engine::Sequence::create({engine::FadeOut::create(0.3f), engine::RemoveSelf::create()}));
    }
}

engine::Node* ZTUtils::ShowLogLabel(engine::Node* parent, const engine::Vec2& position,
                                    const std::string& text, float fontSize, float delay) {
    if (!parent) {
        return nullptr;
    }
    engine::Label* label =
        engine::Label::createWithSystemFont(text, "Helvetica-Bold", fontSize, engine::Size(640.0f, 160.0f),
                                            engine::TextHAlignment::Center, engine::TextVAlignment::Center);
    label->setPosition(position);
    // The label lives for the delay plus 0.3 s, and the returned pointer should not be used beyond
    // that unless the caller holds a reference.
    label->runAction(engine::Sequence::create(
        {engine::Delay::create(delay), engine::FadeOut::create(0.3f), engine::RemoveSelf::create()}));
    parent->addChild(label);
    return label;
}

void ZTUtils::PrintLongLog(const std::string& tag, const std::string& text, size_t maxLength) {
    // At least 1, since a step of 0 would keep the loop below at the same place forever.
    const size_t piece = std::max<size_t>(maxLength, 1);
    int number = 1;
    // 250 bytes with a limit of 100 print as pieces 1 to 3 of 100, 100 and 50. The second
    // condition lets an empty text through once, so its tag still appears in the log. Cuts fall on
    // bytes and may split a multi-byte character.
    for (size_t at = 0; at < text.size() || (at == 0 && text.empty()); at += piece, ++number) {
        engine::Log::print("[%s %d]: %s", tag.c_str(), number, text.substr(at, piece).c_str());
        if (text.empty()) {
            break;
        }
    }
}

// Finds the two inner points of a cubic Bezier curve that follows the arc from start to end. Both
// must lie at the same distance from the centre. One cubic matches a quarter turn closely and
// becomes less exact as the angle grows.
void ZTUtils::ArcToBezier(const engine::Vec2& center, const engine::Vec2& start, const engine::Vec2& end,
                          bool clockwise, engine::Vec2& control1, engine::Vec2& control2) {
    const double a0 = std::atan2(start.y - center.y, start.x - center.x);
    const double a1 = std::atan2(end.y - center.y, end.x - center.x);
    constexpr double kTurn = 2.0 * M_PI;
    // The swept angle in the direction asked, in (0, 2π].
    double sweep = clockwise ? a0 - a1 : a1 - a0;
    while (sweep <= 0.0) {
        sweep += kTurn;
    }
    // A quarter turn counterclockwise from (1, 0) to (0, 1) about the origin has k = 4/3 ·
    // tan(π/8), about 0.552, which gives the control points (1, 0.552) and (0.552, 1). The sign
    // turns the tangents round for the other direction.
    const double k = (clockwise ? -1.0 : 1.0) * 4.0 / 3.0 * std::tan(sweep / 4.0);
    // Along the tangent at each end: the radius turned a quarter, times k.
    control1 = engine::Vec2(static_cast<float>(start.x - k * (start.y - center.y)),
                            static_cast<float>(start.y + k * (start.x - center.x)));
    control2 = engine::Vec2(static_cast<float>(end.x + k * (end.y - center.y)),
                            static_cast<float>(end.y - k * (end.x - center.x)));
}

// --- alignment ----------------------------------------------------------------------------------------

void ZTUtils::align(engine::Node* node, const engine::Vec2& fraction, const engine::Vec2& offset) {
    if (!node) {
        return;
    }
    // The parent's size sets the place, so add the node to its parent before aligning it;
    // otherwise the offset alone becomes the position. The node's own size plays no part.
    const engine::Node* parent = node->getParent();
    if (!parent) {
        node->setPosition(offset);
        return;
    }
    const engine::Size& size = parent->getContentSize();
    // In a parent of 200 by 100, the fraction (1, 1) with the offset (-10, -5) gives (190, 95).
    // Offsets are added as they are, so moving inwards from the right or top takes negative
    // values.
    node->setPosition(engine::Vec2(size.width * fraction.x + offset.x, size.height * fraction.y + offset.y));
}

void ZTUtils::alignCenter(engine::Node* node, const engine::Vec2& offset) {
    align(node, engine::Vec2(0.5f, 0.5f), offset);
}
void ZTUtils::alignTop(engine::Node* node, const engine::Vec2& offset) {
    align(node, engine::Vec2(0.5f, 1.0f), offset);
}
void ZTUtils::alignBottom(engine::Node* node, const engine::Vec2& offset) {
    align(node, engine::Vec2(0.5f, 0.0f), offset);
}
void ZTUtils::alignLeft(engine::Node* node, const engine::Vec2& offset) {
    align(node, engine::Vec2(0.0f, 0.5f), offset);
}
void ZTUtils::alignRight(engine::Node* node, const engine::Vec2& offset) {
    align(node, engine::Vec2(1.0f, 0.5f), offset);
}
void ZTUtils::alignLeftTop(engine::Node* node, const engine::Vec2& offset) {
    align(node, engine::Vec2(0.0f, 1.0f), offset);
}
void ZTUtils::alignLeftBottom(engine::Node* node, const engine::Vec2& offset) {
    align(node, engine::Vec2(0.0f, 0.0f), offset);
}
void ZTUtils::alignRightTop(engine::Node* node, const engine::Vec2& offset) {
    align(node, engine::Vec2(1.0f, 1.0f), offset);
}
void ZTUtils::alignRightBottom(engine::Node* node, const engine::Vec2& offset) {
    align(node, engine::Vec2(1.0f, 0.0f), offset);
}

// --- ad backgrounds -------------------------------------------------------------------------------------

void ZTUtils::SaveAdBgData(const std::string& payload) {
    engine::KeyValueStore* store = engine::KeyValueStore::getInstance();
    // -1 means not yet decided, 1 that pictures are stored and 0 that there are none. Once
    // decided, later payloads are ignored.
    if (store->getInt(directkeys::kAdBackgroundMode.text, -1) != -1) {
        return;
    }
    const std::string full = payload.empty() ? QXAdjust::getPayload() : payload;
    engine::Log::print("zrlog adBgFullStr %s", full.c_str());
    const std::string number = adBackgroundNumber(full);
    store->setString(directkeys::kAdBackgroundNumber.text, number);

    engine::FileUtils* files = engine::FileUtils::getInstance();
    // Number "12" leads to "bg/ad/p12.jpg" and "shopBg/ad/p12.png". Both have to exist, so the
    // large and small backgrounds always come from the same campaign.
    const std::string large = "bg/ad/p" + number + ".jpg";
    const std::string small = "shopBg/ad/p" + number + ".png";
    if (files->fileExists(large) && files->fileExists(small)) {
        // The pictures' bytes as they are, NUL bytes included: the store keeps them.
        const std::vector<uint8_t> largeBytes = files->readBytes(large);
        const std::vector<uint8_t> smallBytes = files->readBytes(small);
        store->setString(directkeys::kAdBackgroundLarge.text,
                         std::string(largeBytes.begin(), largeBytes.end()));
        store->setString(directkeys::kAdBackgroundSmall.text,
                         std::string(smallBytes.begin(), smallBytes.end()));
        // Set after the bytes, because CreateAdBgSprite takes mode 1 as the sign that both
        // pictures are there.
        store->setInt(directkeys::kAdBackgroundMode.text, 1);
    } else {
        // The absence is recorded too, so the next call returns at once instead of searching
        // again.
        store->setInt(directkeys::kAdBackgroundMode.text, 0);
    }
    (void)store->flush();
}

engine::NineSliceSprite* ZTUtils::CreateAdBgSprite(bool large) {
    engine::KeyValueStore* store = engine::KeyValueStore::getInstance();
    if (store->getInt(directkeys::kAdBackgroundMode.text, -1) != 1) {
        return nullptr;
    }
    const std::string largeBytes = store->getString(directkeys::kAdBackgroundLarge.text, "");
    const std::string smallBytes = store->getString(directkeys::kAdBackgroundSmall.text, "");
    // Both pictures are required even though one is used, so a caller does not get one size of the
    // background and miss the other.
    if (largeBytes.empty() || smallBytes.empty()) {
        return nullptr;
    }
    const std::string& bytes = large ? largeBytes : smallBytes;
    engine::Texture* texture = engine::Texture::createWithImageData(
        large ? directkeys::kAdBackgroundLarge.text : directkeys::kAdBackgroundSmall.text,
        reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    return texture ? engine::NineSliceSprite::create(texture) : nullptr;
}

bool ZTUtils::IsStartWith(const std::string& text, const std::string& prefix, bool ignoreCase) {
    // Without this test substr would return a shorter head. An empty prefix matches any text.
    if (text.size() < prefix.size()) {
        return false;
    }
    const std::string head = text.substr(0, prefix.size());
    return ignoreCase ? lowered(head) == lowered(prefix) : head == prefix;
}

bool ZTUtils::IsEndWith(const std::string& text, const std::string& suffix, bool ignoreCase) {
    // Has to come first: the sizes are unsigned, and the subtraction below would wrap round for a
    // suffix longer than the text.
    if (text.size() < suffix.size()) {
        return false;
    }
    const std::string tail = text.substr(text.size() - suffix.size());
    return ignoreCase ? lowered(tail) == lowered(suffix) : tail == suffix;
}

void ZTUtils::SplitString(const std::string& text, std::vector<std::string>& out,
                          const std::string& delimiter) {
    if (delimiter.empty()) {
        // No piece boundary can be found: the text is one piece.
        if (!text.empty()) {
            out.push_back(text);
        }
        return;
    }
    // Pieces are appended to what out already holds. Empty pieces at the start or in the middle
    // are kept and one at the end is dropped: "a,,b," gives "a", "" and "b".
    size_t start = 0;
    for (size_t found = text.find(delimiter); found != std::string::npos;
         found = text.find(delimiter, start)) {
        out.push_back(text.substr(start, found - start));
        start = found + delimiter.size();
    }
    if (start < text.size()) {
        out.push_back(text.substr(start));
    }
}

std::string ZTUtils::DeleteSubString(const std::string& text, const std::string& sub) {
    // An empty sub would be found at the same place again and again, and the loop would not end.
    if (sub.empty()) {
        return text;
    }
    std::string out;
    size_t start = 0;
    // One pass from left to right, and the joined result is not searched again: deleting "ab" from
    // "aabb" leaves "ab".
    for (size_t found = text.find(sub); found != std::string::npos; found = text.find(sub, start)) {
        out.append(text, start, found - start);
        start = found + sub.size();
    }
    out.append(text, start, std::string::npos);
    return out;
}

bool ZTUtils::IsNumberContainDigit(int number, int digit) {
    // Beyond this range '0' + digit would be some other character. The sign of the number is
    // ignored, so -305 contains 3, 0 and 5.
    if (digit < 0 || digit > 9) {
        return false;
    }
    // Widened first: the magnitude of INT_MIN has no int.
    const std::string decimal = std::to_string(std::llabs(static_cast<long long>(number)));
    return decimal.find(static_cast<char>('0' + digit)) != std::string::npos;
}

float ZTUtils::GetLinearValue(float x0, float y0, float x1, float y1, float x, bool clamp) {
    // The line through both points, carried on beyond them: (0, 10) and (10, 20) give 25 at x =
    // 15, or 20 when clamped. x0 and x1 must differ, since their difference is the divisor.
    float y = y0 + (y1 - y0) * (x - x0) / (x1 - x0);
    if (clamp) {
        // The smaller and larger of the two values are sorted out here, so falling lines are
        // clamped correctly as well.
        y = std::min(std::max(y, std::min(y0, y1)), std::max(y0, y1));
    }
    return y;
}

int64_t ZTUtils::GetTimeSinceEpoch(TimePrecision precision) {
    // The game clock, which tests and the desktop host can move.
    const auto since = std::chrono::microseconds(nimbo::Clock::deviceMicros());
    // duration_cast cuts off the remainder and does not round: 1999999 microseconds are 1 second.
    switch (precision) {
        case TimePrecision::Seconds:
            return std::chrono::duration_cast<std::chrono::seconds>(since).count();
        case TimePrecision::Milliseconds:
            return std::chrono::duration_cast<std::chrono::milliseconds>(since).count();
        case TimePrecision::Microseconds:
            return std::chrono::duration_cast<std::chrono::microseconds>(since).count();
        case TimePrecision::Nanoseconds:
            return std::chrono::duration_cast<std::chrono::nanoseconds>(since).count();
    }
    return 0;
}

std::string ZTUtils::GetTimeString(int seconds, bool withHours) {
    // Negative times show as zero. 59 gives "00:59", or "00:00:59" with hours; 3661 gives
    // "01:01:01" either way.
    seconds = std::max(seconds, 0);
    const int h = seconds / 3600;
    const int m = seconds % 3600 / 60;
    const int s = seconds % 60;
    char text[32];
    if (seconds >= 3600 || withHours) {
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", h, m, s);
    } else {
        std::snprintf(text, sizeof text, "%02d:%02d", m, s);
    }
    return text;
}

std::string ZTUtils::GetScoreString(int number, bool whole) {
    // Four digits or fewer are written in full, and so are negative numbers.
    if (number < 10000) {
        return std::to_string(number);
    }
    double divisor = 1e3;
    char suffix = 'K';
    if (number > 999999999) {
        divisor = 1e9;
        suffix = 'B';
    } else if (number > 999999) {
        divisor = 1e6;
        suffix = 'M';
    }
    char text[32];
    if (whole) {
        // The cast cuts off, while the two-decimal form rounds: 12999 is "12K" here and "13.00K"
        // below.
        std::snprintf(text, sizeof text, "%d%c", static_cast<int>(number / divisor), suffix);
    } else {
        std::snprintf(text, sizeof text, "%.2f%c", number / divisor, suffix);
    }
    return text;
}

float ZTUtils::GetRatioFactor(float a, float b, float c) {
    constexpr float kWide = 1.7777778f;         // 16:9
    constexpr float kSquareSpan = 0.44444442f;  // down to 4:3
    constexpr float kTallSpan = 0.38755548f;    // up to 1624:750
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    // Avoids dividing by zero while the window has no width, and falls back to the 16:9 value.
    if (window.width <= 0.0f) {
        return b;
    }
    // Height over width, so a larger ratio is a taller screen. The result is a at 4:3, b at 16:9
    // and c at 1624:750, linear in between and clamped outside. With b = 1 and c = 0.8, a ratio of
    // 2 gives about 0.885.
    const float ratio = window.height / window.width;
    if (ratio < kWide) {
        return GetLinearValue(kWide, b, kWide - kSquareSpan, a, ratio, true);
    }
    return GetLinearValue(kWide, b, kWide + kTallSpan, c, ratio, true);
}
