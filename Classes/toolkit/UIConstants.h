#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

// The shared UI constants: colours, offsets, sizes, image names and notification names, defined once
// for the whole program.

// --- Colours: four channels unless the type has three ------------------------------------------------
// clang-format off
constexpr engine::Color4B Title_outline_color       (115,  64,   0, 255);
constexpr engine::Color4B title_color_1             (255, 255, 255, 255);
constexpr engine::Color4B languageCellTitleTextColor( 43, 132, 108, 255);
constexpr engine::Color4B yellowNumTextColor        ( 56, 171, 208, 255);
constexpr engine::Color4B normalFont_color_B        (135,  69,  21, 255);
constexpr engine::Color3B normalFont_color_B3       (135,  69,  21);
constexpr engine::Color4B normalFont_color_B1       (135,  69,  21, 255);
constexpr engine::Color4B green_color_1             ( 43, 132, 108, 255);
constexpr engine::Color4B green_color_B2            ( 73, 223,  84, 255);
constexpr engine::Color4B title_color_ShadowColor   (  0, 146, 114, 211);
constexpr engine::Color4B title_color               (255, 251, 186, 255);
constexpr engine::Color4B title_color_r             (129,  58,  29, 255);
constexpr engine::Color4B white_color               (255, 255, 255, 255);
constexpr engine::Color4B green_color               (102, 134,  42, 255);
constexpr engine::Color3B green_color_3B            (102, 134,  42);
constexpr engine::Color4B yellow_green_color        (165, 255,  86, 255);
constexpr engine::Color4B orange_color              (130,  60,  15, 255);
constexpr engine::Color3B orange_color_3B           (130,  60,  15);
constexpr engine::Color4B blue_color                ( 60, 134, 230, 255);
constexpr engine::Color4B gray_color                (100, 100, 100, 255);
constexpr engine::Color4B gray_color_1              ( 63,  63,  63, 255);
constexpr engine::Color4B yellow_color              (255, 224,  45, 255);
constexpr engine::Color4B pink_color                (230,  25, 216, 255);
constexpr engine::Color4B brown_color               (109,  49,   0, 255);
constexpr engine::Color4B black_color               (  0,   0,   0, 255);
constexpr engine::Color4B red_color                 (218,  47,   1, 255);
constexpr engine::Color4B outline_color             (  0,   0,   0, 130);
constexpr engine::Color4B outline_color_b           (  0,   0,   0, 100);
constexpr engine::Color4B outline_color_b1          (  0,   0,   0, 125);
constexpr engine::Color4B outline_gray_color        (  0,   0,   0, 180);
constexpr engine::Color4B outline_brown_color       (111,  43,   5, 255);
constexpr engine::Color4B shadow_color              (  0,   0,   0,  30);
constexpr engine::Color4B button_green_color        ( 36,  82,  19, 255);
constexpr engine::Color4B button_blue_color         (  9,  72, 107, 255);
constexpr engine::Color4B button_disable_color      ( 37,  37,  37, 255);
constexpr engine::Color4B fillNumber_color          ( 34, 120, 241, 255);
constexpr engine::Color3B fillNumber_color_3B       ( 34, 120, 241);
constexpr engine::Color4B coin_num_color            ( 65, 216,  85, 255);
constexpr engine::Color4B dialog_text_color         (124,  60,  26, 255);
constexpr engine::Color4B title_text_color          (179,  64,  62, 255);
// clang-format on

// --- Layout -------------------------------------------------------------------------------------------
// Offset of a dialog's close button from the top-right corner of a large frame, and of a small one.
constexpr engine::Vec2 UI_POS_CLOSE_DIFF(-90.0f, -90.0f);
constexpr engine::Vec2 UI_POS_CLOSE_DIFF_B(-20.0f, -20.0f);
// How far below a frame's top edge its title bar sits.
constexpr float UI_TITLE_POSY_DIFF = 68.0f;
constexpr int Title_FontSize = 50;
// Height of a button's text as a share of the button's height.
constexpr float textInbuttonPty_B = 0.62f;
// The glyph collection of the TTF configurations the screens set themselves.
constexpr int glyph = 1;
// Scale of dialog title pictures: 0.64, and 0.79 once start-up has chosen the resources.
constexpr float kTitleScaleBeforeStartUp = 0.64f;
inline float title_scale = kTitleScaleBeforeStartUp;

// --- Images ---------------------------------------------------------------------------------------------
// clang-format off
constexpr const char* UI_RES_CLOSE              = "UI/common/x.png";
constexpr const char* UI_RES_DIALOG             = "UI/common/public_xiaotc.png";
constexpr const char* UI_RES_DIALOG_MID         = "UI/common/public_datc.png";
constexpr const char* UI_RES_DIALOG_MID2        = "UI/common/public_datc.png";
constexpr const char* UI_RES_TITLE              = "UI/common/biaotikuang.png";
constexpr const char* UI_RES_DIALOG_INNER_FRAME = "UI/common/frame.png";
constexpr const char* UI_BUTTON_BLUE            = "UI/common/anniu1.png";
constexpr const char* UI_BUTTON_PINK            = "UI/common/anniu2.png";
constexpr const char* UI_BUTTON_GREEN           = "UI/common/anniu3.png";
constexpr const char* UI_BUTTON_YELLOW          = "UI/common/anniu6.png";
constexpr const char* UI_BUTTON_BLUE_SMALL      = "UI/common/anniu4.png";
constexpr const char* UI_BUTTON_GREEN_SMALL     = "UI/common/anniu5.png";
constexpr const char* UI_SETTING_BUTTON_BLUE    = "UI/setting/anniu_blue.png";
constexpr const char* UI_SETTING_BUTTON_GREEN   = "UI/setting/anniu_green.png";
// clang-format on

// --- Notifications --------------------------------------------------------------------------------------
// Posted by every dialog as it enters and leaves the scene, the dialog as the object.
constexpr const char* EVENT_DIALOG_POP = "EVENT_DIALOG_POP";
constexpr const char* EVENT_DIALOG_CLOSE = "EVENT_DIALOG_CLOSE";
// The others belong to the screens that post or observe them.
constexpr const char* EVENT_CHANGE_BLOCK_MAT = "EVENT_CHANGE_BLOCK_MAT";
constexpr const char* EVENT_CHANGE_BG = "EVENT_CHANGE_BG";
constexpr const char* EVENT_FLIP_INTERPLAY = "EVENT_FLIP_INTERPLAY";
constexpr const char* EVENT_MORE_LOADFINISH = "EVENT_MORE_LOADFINISH";
constexpr const char* EVENT_CHANGE_LANGUAGE = "EVENT_CHANGE_LANGUAGE";
constexpr const char* EVENT_FACESHOPCLOSE = "EVENT_FACESHOPCLOSE";
constexpr const char* EVENT_MATCHCLOSE = "EVENT_MATCHCLOSE";
// A timed activity started or ended while the app runs; an activity's reward dot may have changed.
constexpr const char* EVENT_ACTIVITY_START = "EVENT_ACTIVITY_START";
constexpr const char* EVENT_ACTIVITY_END = "EVENT_ACTIVITY_END";
constexpr const char* EVENT_ACTIVITY_TIPSCAHNGE = "EVENT_ACTIVITY_TIPSCAHNGE";

// --- The game scene's notifications and custom events -----------------------------------------------------
// The after-game pop-ups have all been shown.
constexpr const char* NOTIFICATION_ALLTASKEND_CHANGE = "NOTIFICATION_ALLTASKEND_CHANGE";
// The round's coins have flown: the round banner follows.
constexpr const char* GAME_SCORE_FACTOR_RISE_NEW_CLOSE = "GAME_SCORE_FACTOR_RISE_NEW_CLOSE";
// The player confirmed skipping the tutorial.
constexpr const char* NOTICE_GAME_GUIDE_SKIP = "NOTICE_GAME_GUIDE_SKIP";
// The prize wheel is closing: its claim layer lets go of it.
constexpr const char* EVENT_CLOSE_PRIZE_DIAL = "EVENT_CLOSE_PRIZE_DIAL";
// A goal of the daily goals may have been reached (a rewarded video was watched).
constexpr const char* NOTIFICATION_DAILYGOALSCOMPLETE = "NOTIFICATION_DAILYGOALSCOMPLETE";
// A daily goal's reward was credited.
constexpr const char* NOTIFICATION_DAILYGOALSREWARDCLAIMED = "NOTIFICATION_DAILYGOALSREWARDCLAIMED";
// Custom events of the bars: the bonus button was tapped; the count-down gift box has closed.
constexpr const char* GAME_SHOW_BONUS_LAYER = "game_show_bonus_layer";
constexpr const char* GAME_GIFT_CD_BOX_END = "game_gift_cd_box_end";
// The player added the home-screen shortcut: its buttons shrink away.
constexpr const char* NOTIFICATION_HIDE_ADD_SHORTCURT_MENU = "NOTIFICATION_HIDE_ADD_SHORTCURT_MENU";
// Observed by the bars (their menu dot); nothing posts it.
constexpr const char* NOTIFICATION_NEWGAMESCENECLOSE = "NOTIFICATION_NEWGAMESCENECLOSE";
