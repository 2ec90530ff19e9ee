// The shared helper's sizes and positions: the safe areas and the banner, fitting and scaling nodes, the
// screen-ratio factor.

#include "toolkit/ZTUtilities.h"

#include <algorithm>

#include "app/ZTUtils.h"
#include "bridge/QXAD.h"
#include "bridge/QXPlugin.h"
#include "engine/events/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/View.h"
#include "toolkit/ZTBgLayer.h"

// --- sizes and positions -------------------------------------------------------------------------------

namespace {

// The GL view's vertical scale, 1 without a view.
float viewScaleY() {
    // The view is looked up again on each call, so a view set or rescaled later is picked up.
    engine::View* view = engine::Director::getInstance()->getView();
    // The test for a positive scale matters because both safe heights divide by this result; a
    // zero scale would make them infinite.
    return view && view->getScaleY() > 0.0f ? view->getScaleY() : 1.0f;
}

}  // namespace

// The safe area is measured from the bottom of the frame, so the gap at the top is the frame
// height less the area's upper edge. With a frame of 2400, an upper edge of 2300 and a scale of 2,
// the result is (2400 - 2300) / 2 = 50.
float ZTUtilities::GetSafeHeightTop() {
    if (!QXPlugin::isIphoneX()) {
        return 0.0f;
    }
    engine::View* view = engine::Director::getInstance()->getView();
    const float frameHeight =
        view ? view->getFrameSize().height : engine::Director::getInstance()->getWinSize().height;
    return (frameHeight - QXPlugin::getSafetyArea(true).getMaxY()) / viewScaleY();
}

float ZTUtilities::GetSafeHeightBottom() {
    // The area's lower edge is already the gap at the bottom, so no frame height is needed here.
    return QXPlugin::isIphoneX() ? QXPlugin::getSafetyArea(true).getMinY() / viewScaleY() : 0.0f;
}

float ZTUtilities::GetBannerHeight() {
    return QXAD::getBannerHeight();
}

float ZTUtilities::GetBannerAndSafeHeight(bool top) {
    return GetBannerHeight() + (top ? GetSafeHeightTop() : GetSafeHeightBottom());
}

float ZTUtilities::calculateFillScaleTimes(const engine::Size& size) {
    return ZTBgLayer::calculateFillScaleTimes(size);
}

// A null touch or node gives the zero vector, which a caller can't tell from a touch at the node's
// origin.
engine::Vec2 ZTUtilities::getPointInParentNode(const engine::Touch* touch, const engine::Node* node) {
    // The touch's location in GL coordinates is its location in the view turned upright.
    return touch && node ? node->convertToNodeSpace(touch->getLocation()) : engine::Vec2();
}

// Sets one scale for both axes, so the proportions stay. A 400 x 200 node in a 200 x 150 box gets
// min(0.5, 0.75, 1) = 0.5; a node smaller than the box gets 1, as this never enlarges.
void ZTUtilities::ScaleNodeHV(engine::Node* node, float width, float height) {
    if (!node || width <= 0.0f || height <= 0.0f) {
        return;
    }
    const engine::Size& size = node->getContentSize();
    // A side without length sets no limit, which also avoids a division by zero.
    const float sx = size.width > 0.0f ? width / size.width : 1.0f;
    const float sy = size.height > 0.0f ? height / size.height : 1.0f;
    node->setScale(std::min({sx, sy, 1.0f}));
}

// Interpolates linearly between three anchor values and holds the end value for screens beyond the
// anchors. With 1, 2 and 3 as arguments, a ratio of 1.5556 lies halfway between 4:3 and 16:9 and
// gives about 1.5.
float ZTUtilities::GetRatioFactor(float at4x3, float at16x9, float atTall) {
    constexpr float k16x9 = 1.7777778f;
    // The distances from 16:9 to 2436:1125 and to 4:3.
    constexpr float kToTall = 0.38755548f;
    // Negative because 4:3 lies below 16:9: the ratio's distance is negative there too, so the
    // quotient runs from 0 to 1.
    constexpr float kTo4x3 = -0.44444442f;
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const float ratio = window.height / window.width;
    if (ratio == k16x9) {
        return at16x9;
    }
    auto between = [](float value, float a, float b) {
        // The anchor values may rise or fall with the ratio, and std::clamp needs its lower bound
        // first, so the two are sorted here.
        return std::clamp(value, std::min(a, b), std::max(a, b));
    };
    if (ratio > k16x9) {
        return between(at16x9 + (atTall - at16x9) * (ratio - k16x9) / kToTall, at16x9, atTall);
    }
    return between(at16x9 + (at4x3 - at16x9) * (ratio - k16x9) / kTo4x3, at4x3, at16x9);
}

float ZTUtilities::getNodeScale(const engine::Node* node) {
    return ZTUtils::getNodeScale(node);
}
