#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

// The shared UI constants: colours, offsets, sizes, image names and notification names, defined once
// for the whole program. Each screen that needs one more adds it here.

// --- Colours ------------------------------------------------------------------------------------------
constexpr engine::Color4B title_color_1(255, 255, 255, 255);
constexpr engine::Color4B normalFont_color_B(135, 69, 21, 255);
constexpr engine::Color4B white_color(255, 255, 255, 255);
constexpr engine::Color4B outline_color(0, 0, 0, 130);
constexpr engine::Color4B outline_color_b1(0, 0, 0, 125);
constexpr engine::Color4B shadow_color(0, 0, 0, 30);

// --- Layout -------------------------------------------------------------------------------------------
// Offset of a dialog's close button from the top-right corner of a small frame.
constexpr engine::Vec2 UI_POS_CLOSE_DIFF_B(-20.0f, -20.0f);
// How far below a frame's top edge its title bar sits.
constexpr float UI_TITLE_POSY_DIFF = 68.0f;
constexpr int Title_FontSize = 50;
// Height of a button's text as a share of the button's height.
constexpr float textInbuttonPty_B = 0.62f;
// Scale of dialog title pictures: 0.64, and 0.79 once start-up has chosen the resources.
inline float title_scale = 0.64f;

// --- Images ---------------------------------------------------------------------------------------------
constexpr const char* UI_RES_CLOSE = "UI/common/x.png";
constexpr const char* UI_RES_DIALOG = "UI/common/public_xiaotc.png";
constexpr const char* UI_RES_TITLE = "UI/common/biaotikuang.png";
constexpr const char* UI_RES_DIALOG_INNER_FRAME = "UI/common/frame.png";
constexpr const char* UI_SETTING_BUTTON_GREEN = "UI/setting/anniu_green.png";

// --- Notifications ------------------------------------------------------------------------------------
// Posted by every dialog as it enters and leaves the scene, the dialog as the object.
constexpr const char* EVENT_DIALOG_POP = "EVENT_DIALOG_POP";
constexpr const char* EVENT_DIALOG_CLOSE = "EVENT_DIALOG_CLOSE";
