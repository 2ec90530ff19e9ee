#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "engine/base/RefVector.h"
#include "engine/math/Vec2.h"

class OVImageLabelSpriteFormated;

namespace engine {
class ClippingNode;
class ColorLayer;
class NineSliceSprite;
class Node;
class Sprite;
}  // namespace engine

// Units of `ZTUtils::GetTimeSinceEpoch`.
enum class TimePrecision { Seconds = 0, Milliseconds = 1, Microseconds = 2, Nanoseconds = 3 };

// Static helpers without state: JSON documents from assets and texts (scrambled ones with the
// resource key of the build settings), weighted random choice, calendar days, label fitting, and small
// text, number and time tools.
class ZTUtils {
public:
    // JSON.
    // The parsed file (found through the engine's file search). A file that is missing, unscrambled
    // with the wrong key or otherwise not JSON gives a null document that still reports its parse
    // error; the caller tests for the type it expects before reading.
    static rapidjson::Document GetJsonData(const std::string& path, bool scrambled);
    static rapidjson::Document GetJsonDataFromStr(std::string text, bool scrambled);
    // Compact JSON text, scrambled when asked so that GetJsonDataFromStr(.., true) reads it back; ""
    // with an error line when the value holds a number JSON cannot write (an infinity or NaN).
    static std::string GetJsonString(const rapidjson::Value& value, bool scramble);

    // An index drawn with probability proportional to its weight, from the engine's shared random
    // source. Weights of 0 or below are never chosen; without a total of at least 1 the answer is 0,
    // and nothing is drawn.
    static int randomIndex(const std::vector<int>& weights);
    static int randomIndex(const int* weights, int count);
    static int randomIndex(int* weights, int count);

    // Calendar days, in local time.
    static bool IsSameDay(double t1, double t2);
    // Seconds since the epoch of a local date and time (month 1 to 12); fields out of range roll over.
    static long LocalDateToTimeStamp(int year, int month, int day, int hour, int minute, int second);
    // Seconds from the game clock's now to the end of the local day.
    static int GetTodayRemainSeconds();

    // Labels: shrink uniformly so that the width (or height) fits, never grow past scale 1. A label
    // (or rich text) is measured by its content size, a picture-font label by its glyphs. The
    // picture-font forms are templates only so that this floor names the label without including it;
    // they are used with that one type.
    static void ScaleLabel(engine::Node* label, float width);
    static void ScaleLabelH(engine::Node* label, float height);
    template <typename ImageLabel = OVImageLabelSpriteFormated>
    static void ScaleLabel(OVImageLabelSpriteFormated* label, float width) {
        if (ImageLabel* typed = label) {
            fitLabel(typed, typed->getLableContenSize().width, width);
        }
    }
    template <typename ImageLabel = OVImageLabelSpriteFormated>
    static void ScaleLabelH(OVImageLabelSpriteFormated* label, float height) {
        if (ImageLabel* typed = label) {
            fitLabel(typed, typed->getLableContenSize().height, height);
        }
    }
    // The top inset of a screen with a cut-out, else 0; and the bottom one.
    static float GetSafeHeightTop();
    static float GetSafeHeightBottom();

    // Nodes.
    // A window-sized black layer added to the node (default z-order and tag) at (0, 0): at the integer
    // part of the opacity, or fading in to it over 0.25 s.
    static engine::ColorLayer* AddSemiBlackBg(engine::Node* node, bool fade, float opacity);
    // The product of the scales of the node and its ancestors.
    static float getNodeScale(const engine::Node* node);
    // Moves the node to a new parent at that z-order, keeping where it shows in the world.
    static void ChangeParent(engine::Node* node, engine::Node* parent, int z);
    // The node (when asked), then every descendant depth-first, each before its own children; each is
    // held while it is in the list, and a node's children are copied before they are visited.
    static engine::RefVector<engine::Node> GetAllChildren(engine::Node* node, bool includeSelf);

    // Animations, over GetAllChildren. A null node does nothing; a missing callback is a step that
    // does nothing. Control buttons and their direct children always fade back to full opacity.
    // The dialog pop-in: every descendant fades from 0 back to its opacity over 0.3 s while the node
    // shrinks from 1.1 × its scale back to it; then the callback.
    static void DoPopDialogAnim(engine::Node* node, std::function<void()> callback);
    // Every descendant fades out over 0.3 s while the node grows to 1.1 × its scale; then the
    // callback, the delay, and the node leaves its parent.
    static void DoCloseDialogAnim(engine::Node* node, std::function<void()> callback, float delay);
    // After the delay, the node and its descendants fade in over the duration (to full opacity when
    // asked, else to their own); the node grows from the scale to its own when they differ by 0.01 or
    // more.
    static void DoAppearAnim(engine::Node* node, float delay, float duration, float scale, bool full);
    // After the delay, the node and its descendants fade out over the duration while the node scales
    // to the scale; then it leaves its parent, or only hides.
    static void DoVanishAnim(engine::Node* node, float delay, float duration, float scale, bool remove);
    // Forever: to the scale over the duration and back to the node's own.
    static void DoBreathAnim(engine::Node* node, float duration, float scale);
    // Forever: from one opacity to the other and back, holding at each end; on the descendants too when
    // asked.
    static void DoFadeAnim(engine::Node* node, bool children, uint8_t from, uint8_t to, float duration,
                           float hold);
    // Squeezes the sprite to no width, swaps its picture, and widens it back.
    static void DoFlipXAnim(engine::Sprite* sprite, const std::string& picture, float squeeze, float widen);

    // Decorations.
    // A clipping node "ClipNode" shaped by the mask picture, holding a copy of it ("ImageSprite") when
    // asked and a light ("SweepLight") that moves from one point to the other over the move time,
    // pauses, and starts again, forever. Nothing when a picture cannot be loaded.
    static engine::ClippingNode* CreateSweepLight(const std::string& mask, const std::string& light,
                                                  bool withImage, const engine::Vec2& from,
                                                  const engine::Vec2& to, float moveTime, float pause);
    // A masked, mirrored copy of the sprite under it with a shadow, once per sprite ("Reflection").
    static void ShowReflection(engine::Sprite* sprite, float offsetY);
    // A pointer bobbing 15 up and down forever, added to the parent; and its fade-out and removal.
    static engine::Sprite* ShowFinger(engine::Node* parent, const engine::Vec2& position,
                                      const std::string& picture);
    static void HideFinger(engine::Sprite* finger);
    // A bold system-font text centred in a 640 × 160 box that fades out over 0.3 s after the delay
    // and is removed.
    static engine::Node* ShowLogLabel(engine::Node* parent, const engine::Vec2& position,
                                      const std::string& text, float fontSize, float delay);
    // Logs the text in numbered pieces of at most maxLength bytes: "[tag n]: piece".
    static void PrintLongLog(const std::string& tag, const std::string& text, size_t maxLength);
    // The control points of a cubic Bézier curve along the circular arc about the centre from start
    // to end (counter-clockwise unless asked), for arcs up to a full turn.
    static void ArcToBezier(const engine::Vec2& center, const engine::Vec2& start, const engine::Vec2& end,
                            bool clockwise, engine::Vec2& control1, engine::Vec2& control2);

    // Alignment: at the parent's size × fraction + offset (the offset alone without a parent).
    static void align(engine::Node* node, const engine::Vec2& fraction, const engine::Vec2& offset);
    static void alignCenter(engine::Node* node, const engine::Vec2& offset = engine::Vec2());
    static void alignTop(engine::Node* node, const engine::Vec2& offset = engine::Vec2());
    static void alignBottom(engine::Node* node, const engine::Vec2& offset = engine::Vec2());
    static void alignLeft(engine::Node* node, const engine::Vec2& offset = engine::Vec2());
    static void alignRight(engine::Node* node, const engine::Vec2& offset = engine::Vec2());
    static void alignLeftTop(engine::Node* node, const engine::Vec2& offset = engine::Vec2());
    static void alignLeftBottom(engine::Node* node, const engine::Vec2& offset = engine::Vec2());
    static void alignRightTop(engine::Node* node, const engine::Vec2& offset = engine::Vec2());
    static void alignRightBottom(engine::Node* node, const engine::Vec2& offset = engine::Vec2());

    // Ad backgrounds. Once, while "AD_BG_MODE" is unset: the campaign number after "_p" in the
    // payload (the attribution payload when it is empty) and, when both its pictures ship, their
    // bytes, kept in the store.
    static void SaveAdBgData(const std::string& payload);
    // A nine-slice sprite of the kept large or small picture; nothing without both.
    static engine::NineSliceSprite* CreateAdBgSprite(bool large);

    // Texts.
    static bool IsStartWith(const std::string& text, const std::string& prefix, bool ignoreCase);
    static bool IsEndWith(const std::string& text, const std::string& suffix, bool ignoreCase);
    // Appends the pieces between delimiters to out (not cleared): inner empty pieces are kept, an empty
    // last piece is dropped.
    static void SplitString(const std::string& text, std::vector<std::string>& out,
                            const std::string& delimiter);
    static std::string DeleteSubString(const std::string& text, const std::string& sub);
    static bool IsNumberContainDigit(int number, int digit);

    // Numbers and time.
    static float GetLinearValue(float x0, float y0, float x1, float y1, float x, bool clamp);
    // The system clock in the chosen unit.
    static int64_t GetTimeSinceEpoch(TimePrecision precision);
    // "mm:ss", or "h:mm:ss" from one hour on or when asked; every field at least two digits.
    static std::string GetTimeString(int seconds, bool withHours);
    // Plain below 10,000, else in thousands, millions or billions with a K, M or B ("%.2fK" or "%dK").
    static std::string GetScoreString(int number, bool whole);
    // b on a 16:9 window, moving toward a as the window gets squarer (4:3) and toward c as it gets
    // taller (1624:750).
    static float GetRatioFactor(float a, float b, float c);

private:
    // At scale 1 first; shrunk when the measure reaches the room.
    static void fitLabel(engine::Node* label, float measure, float room);
};
