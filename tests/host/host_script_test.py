#!/usr/bin/env python3
"""Runs the desktop host headless on a script (--script) and checks what the screen showed after some of
its commands: each check names a command of the script and texts the screen printed after it must, or
must not, show. The host must exit 0 and print no Java stack trace."""

import json
import os
import subprocess
import sys
import tempfile

# Per script: (command, texts shown after it, texts no longer shown after it).
CHECKS = {
    "tip_dialog.script": [
        ("open createCommonTipDialog 1", ["opened UI_CommonTipDialog"], []),
        # The dialog enters the scene in the next frame, with its pop sound; each sound is told once.
        ("wait 0.4", ['text="Tips"', 'text="Play"', "Tap equal numbers", "sound: sound/popDialog.mp3"],
         ["commontip_TIPS"]),
        # Pictures are found by their path or by their file name alone.
        ("expect-picture UI/common/x.png", ["expect-picture: shown: UI/common/x.png"], []),
        ("tap-text Play", ["claimed by ControlButton", "sound: sound/button.mp3"], ["popDialog"]),
        ("expect-gone-picture x.png", ["expect-gone-picture: not shown: x.png"], ["UI_CommonTipDialog"]),
    ],
    "dialogs.script": [
        ("open createCommonTipDialog 1", ["opened UI_CommonTipDialog"], []),
        ("wait 0.4", ["sound: sound/popDialog.mp3", 'text="Play"'], []),
        ("tap-text Play", ["claimed by ControlButton", "sound: sound/button.mp3"], []),
        # Closing: the dialog's parts fade while it grows.
        ("wait 0.2", ["UI_CommonTipDialog", "opacity="], ["sound:"]),
        ("wait 0.15", [], ["UI_CommonTipDialog"]),
        ("open ShowTipDialog 0", ["opened UI_CommonTipDialog on the running scene at z 198",
                                  "sound: sound/popDialog.mp3"], []),
        ("tap-text OK", ["claimed by ControlButton", "sound: sound/button.mp3"], []),
    ],
    # The score-multiplier dialog over a new game: its claim pays 5 as the coins land, the game scene's
    # round banner follows its close; its video at the grade that pays 120 pays 120, no interstitial.
    "score-factor.script": [
        ("open ScoreFactorRiseNew 3", ["opened ScoreFactorRiseNew on the running scene at z 198"], []),
        ("wait 0.4", ['text="Congratulations!"', 'text="x2"', 'text="x3"', 'text="+5"', 'text="+120"',
                      'text="Round multiplier ×3!"', 'text="100" font=30'], []),
        ("tap-picture scoreFactors/lananniu.png", ["claimed by ControlButton"], []),
        ("wait 2.5", ['text="105" font=30', 'text="Round 1" font=22'], ['text="Congratulations!"']),
        ("play-pair 1", ["played 1 move"], []),
        ("tap-picture scoreFactors/lvanniu.png", ["claimed by ControlButton"], []),
        ("wait 3", ['[sandbox] rewarded video {"id":32,"level":2}: shown', 'text="225" font=30'],
         ['text="Congratulations!"', "[sandbox] interstitial"]),
    ],
    "cloud.script": [
        ("cloud start app1", ["cloud started with the app id app1"], []),
        ("cloud pull", ['cloud pull: {"errcode":-2, "err":"not authorized!"}'], []),
        ("cloud login fb1 tok1", ['cloud login: {"userid":"u1","token":"t1"}'], []),
        ("cloud push hello", ["cloud push: {}"], []),
        ("cloud pull", ['cloud pull: {"data":"hello"}'], []),
    ],
    # A new run: its server has no save yet, but the login is still held.
    "cloud-relaunch.script": [
        ("cloud pull", ['cloud pull: {"data":{}}'], ["not authorized!"]),
    ],
    "attribution.script": [
        ('attribution {"adid":"host1","network":"Organic"}', ['attribution reported as "attr"'], []),
    ],
    # A saved game whose score lies beyond any best: no Continue, the best as it was; the new game's
    # move is saved, and the relaunch continues it with the same best.
    "saved-damaged.script": [
        ("wait 4", ["UI_HallScene", 'text="New Game"', 'text="5000" font=44'], ['text="Continue"']),
        ("play-pair 1", ["played 1 move"], []),
        ("wait 1.5", ["UI_HallScene", 'text="Continue"', 'text="5000" font=44'], ["GameScene"]),
    ],
    "saved-damaged-relaunch.script": [
        ("wait 4", ["UI_HallScene", 'text="Continue"', 'text="5000" font=44'], []),
        ("wait 1.5", ["GameScene", 'text="Score"', 'ImageLabel pos=(365.19,48) size=40x56 z=1 text="1"'],
         ["UI_HallScene"]),
    ],
    "saved-no-board.script": [
        ("wait 4", ["UI_HallScene", 'text="New Game"'], ['text="Continue"']),
    ],
    "ingame-hud.script": [
        ("wait 4", ["UI_HallScene", 'text="New Game"'], ["UI_LoadingScene", 'text="Continue"']),
        # A new game: the score and its title, the best the player brought, the coins.
        ("wait 1.5", ["GameScene", 'text="Score"', 'ImageLabel pos=(365.19,48) size=40x56 z=1 text="0"',
                      'text="100.00K"', 'text="250"'], ["UI_HallScene"]),
        ("play-pair 3", ["played 3 moves"], []),
        ("wait 1", ['ImageLabel pos=(365.19,48) size=40x56 z=1 text="3"'], []),
        ("tap-picture kolibo/fanhui.png", ["claimed by ControlButton", "sound: sound/button.mp3"], []),
        ("wait 1.5", ["UI_HallScene", 'text="Continue"'], ["GameScene"]),
        ("tap-text Continue", ["claimed by ControlButton"], []),
        ("wait 1.5", ["GameScene", 'ImageLabel pos=(365.19,48) size=40x56 z=1 text="3"'], ["UI_HallScene"]),
    ],
    "ingame-hud-relaunch.script": [
        ("wait 4", ["UI_HallScene", 'text="Continue"'], ["UI_LoadingScene"]),
        ("tap-text Continue", ["claimed by ControlButton"], []),
        ("wait 1.5", ['text="120"', "kolibo/daoju_jia.png"], ["UI_HallScene"]),
        ("wait 1.5", ['text="Player"', 'text="Lv.1"'], []),
        ("wait 3", ['text="+10"'], []),
        ("wait 3", ["UI_LevelUpDialog", 'text="Lv.2"', 'text="Level Up!"', 'text="LEVEL 2"'], []),
        # The level-up's confirm closes it without a sound of its own.
        ("tap-text OK", ["claimed by ControlButton"], ["sound: sound/button.mp3"]),
        # The button is dead after its first tap.
        ("tap-text OK", [], ["claimed by ControlButton"]),
        ("wait 0.4", [], ["UI_LevelUpDialog"]),
    ],
    "notifications.script": [
        ("notifications", ["no local notification pending"], ["local notifications pending"]),
        ("notifications", ["14 local notifications pending"] + ["  %d every " % (11013 + 100 * i) for i in range(14)],
         ["no local notification pending"]),
        ("notifications", ["no local notification pending"], ["local notifications pending"]),
    ],
    "app_frame.script": [
        ("expect Loading...", ['text="Loading..."', "UI_LoadingScene"], []),
        # A new player goes on to the tutorial game.
        ("expect-gone Loading...", ["GameScene", "How to Play"], ["UI_LoadingScene"]),
        ("background 10", [], []),
        ("wait 0.3", [], ["UI_PauseLayer"]),
        ("background 11", [], []),
        ("wait 0.3", ["UI_PauseLayer", 'text="Paused"'], []),
        ("tap-picture UI/exit/PAUSE.png", ["claimed by"], []),
        ("wait 0.5", [], ["UI_PauseLayer"]),
        ("background 61", [], []),
        ("wait 0.3", ["UI_PauseLayer", 'text="Paused"'], []),
        ("tap-picture UI/exit/PAUSE.png", ["claimed by"], []),
        ("wait 0.5", [], ["UI_PauseLayer"]),
        # More than two hours away: the game starts again from the loading scene.
        ("background 7201", [], []),
        ("wait 0.5", ['text="Loading..."'], ["UI_PauseLayer"]),
        ("expect-gone Loading...", ["GameScene"], []),
        ("back", [], []),
        ("wait 0.3", ["UI_ExitLayer", "Exit the game?"], []),
        ("back", [], []),
        ("wait 0.3", [], ["UI_ExitLayer", "Exit the game?"]),
    ],
    "ads.script": [
        ("ads", ["ads ready: interstitial 1 video 1 bbanner 1 native 1", "owned: nothing"], []),
        # The overlay goes on the tutorial game.
        ("play-ad reward", ["reward: a rewarded video starts"], []),
        ("wait 0.3", ["AdLoading", 'text="Loading..."'], []),
        ("wait 2", ["heard: rewarded video shown", "heard: rewarded video rewarded", "heard: rewarded video closed",
                    "[sandbox] the app is resumed: the rewarded video closed"], ["AdLoading"]),
        # The app was resumed after the ad: the back key works.
        ("expect Exit the game?", ["UI_ExitLayer"], []),
        ("expect-gone Exit the game?", [], ["UI_ExitLayer"]),
        # Closed before its reward: no reward is heard.
        ("wait 2", ["closed before its reward", "heard: rewarded video shown", "heard: rewarded video closed"],
         ["heard: rewarded video rewarded"]),
        ("play-ad reward", ["reward: an interstitial starts in the video's place"], []),
        ("wait 2", ["heard: interstitial shown", "heard: interstitial closed"], ["AdLoading"]),
        # No fill: nothing to show, so nothing covers the game.
        ("play-ad interstitial", ["interstitial: none now"], ["AdLoading"]),
        ("play-ad interstitial", ["interstitial: starts"], []),
        ("wait 1", ["never answered", "AdLoading"], ["heard: interstitial"]),
        # Before 1.6 s the overlay swallows the tap; after, the tap closes it.
        ("tap-text Loading...", ["claimed by AdLoading"], ["heard: interstitial closed"]),
        ("tap-text Loading...", ["claimed by a node the touch removed", "heard: interstitial closed"], []),
        ("buy kolibo.coin2", ["buy: the store's purchase of kolibo.coin2 starts"], []),
        ("wait 1", ["heard: purchase of kolibo.coin2 succeeded, coins 6300, last paid "], []),
        ("wait 1", ["purchase of kolibo.coin3 failed", "heard: purchase of kolibo.coin3 failed, coins 6300"], []),
        ("buy kolibo.coin1", ["purchase of kolibo.coin1 cancelled"], []),
        ("wait 1", ["heard: purchase of kolibo.coin1 failed, coins 6300"], []),
        # Without its time a purchase still credits; without its product id it is a failure.
        ("wait 1", ["heard: purchase of kolibo.coin1 succeeded, coins 8300"], []),
        ("wait 1", ["heard: a purchase answered without its product id, refused: nothing credited, coins 8300"],
         ["heard: purchase of"]),
        ("wait 1", ["heard: purchase of kolibo.noad succeeded, coins 8300"], []),
        ("play-ad interstitial", ["interstitial: none for this player"], []),
        ("ads", ["owned: kolibo.coin1, kolibo.coin2, kolibo.noad, no-ads owned"], []),
        ('prices {"kolibo.coin1":"$0.49"}', ["heard: prices replaced"], []),
        ("ads", ["ads ready: interstitial 1 video none bbanner 2 native 1", "consent: not needed, answers refuse",
                 "no-ads not owned"], []),
    ],
    "tutorial.script": [
        ("wait 3.5", ['text="How to Play"', 'text="Skip"'], ["Loading..."]),
        ("tap-picture kolibo/daoju_jia.png", ["claimed by ControlButton", "sound: sound/btnAdd.wav"], []),
        ("expect Tutorial complete!", ["GuideFinishLayer", 'text="Continue"'], []),
        ("wait 1.5", ["UI_HallScene", 'text="New Game"'], ["GameScene"]),
    ],
    "daily_goals.script": [
        ("wait 8.5", ["UI_DailyGoalsReward", 'text="+50"', 'track0="Box1_A4"'], []),
        ("wait 2", [], ["UI_DailyGoalsReward"]),
        ("wait 0.5", ['text="No postcards yet. Join an event to collect them!"'], ['text="May"']),
    ],
    "daily_bonus.script": [
        ("wait 8.5", ["UI_DailyBonusDialog", 'text="Daily Bonus"', "UI_DailyBonusReward", 'text="+2"', 'text="x2" font=48',
                    "UI/common/finger.png"], []),
        ("tap-picture UI/setting/anniu_green.png", ["claimed by ControlButton", "sound: sound/button.mp3"], []),
        ("wait 1.4", ['text="+4"'], ['text="x2" font=48']),
        ("wait 1.6", [], ["UI_DailyBonusReward", "UI_DailyBonusDialog"]),
    ],
    "daily_bonus-next-day.script": [
        ("background 86400", ["away 86400 s"], []),
        ("wait 1", ["UI_LoadingScene", 'text="Loading..."'], []),
        ("wait 8.5", ["UI_DailyBonusDialog", 'text="+120"'], ["UI/common/finger.png"]),
        ("wait 2", [], ["UI_DailyBonusReward", "UI_DailyBonusDialog"]),
    ],
    "game_end.script": [
        ("wait 4", ["UI_HallScene", 'text="Continue"'], ["UI_LoadingScene"]),
        ("tap-text Continue", ["claimed by ControlButton", "sound: sound/button.mp3"], []),
        ("wait 1.5", ['text="120"', 'text="Round 1"', "kolibo/daoju_jia.png"], ["UI_HallScene"]),
        # The pair is the last move: the board goes, the final board's card and the settle bar come.
        ("wait 1.5", ["sound: sound/number_merge.mp3", "kolibo/diban.png", 'text="Player"', 'text="Lv.1"',
                      "spines/caidai.json"], []),
        ("wait 3", ['tex="UI/start/exp.png"', 'text="+10"'], ["kolibo/diban.png"]),
        # The ten points reach level 2: the level-up dialog holds the flow until its OK.
        ("wait 3", ["UI_LevelUpDialog", 'text="Lv.2"', 'text="Level Up!"', 'text="LEVEL 2"'], ["UI_FinishLayer"]),
        ("tap-text OK", ["claimed by ControlButton"], ["sound: sound/button.mp3"]),
        ("wait 4", ["UI_FinishLayer", 'text="121"', 'text="Best 5000"', 'text="OK"'], ["UI_LevelUpDialog"]),
        ("tap-text OK", ["claimed by ZTLockCtlButton", "sound: sound/button.mp3"], []),
        ("wait 1.5", ['text="Round 1"', 'text="0"', "sound: sound/number_copy.wav"], ["UI_FinishLayer"]),
        ("tap-picture kolibo/fanhui.png", ["claimed by ControlButton", "sound: sound/button.mp3"], []),
        ("wait 1.5", ["UI_HallScene", 'text="Continue"', 'text="New Game"'], ["GameScene"]),
    ],
    "result.script": [
        # The pair broke the all-time best the player brought: the new-best layer and its 20 coins come
        # first, and a tap after its first second takes them.
        ("wait 2", ["UI_BestLayer", 'text="New Best!"', 'text="121"', 'text="20"'], ["UI_LevelUpDialog"]),
        ("wait 8", ["UI_LevelUpDialog"], ["UI_BestLayer"]),
        ("tap-text OK", ["claimed by ControlButton"], []),
        # The result layer: the title names the new best; the star has not landed yet.
        ("wait 1", ["UI_FinishLayer", 'text="New all-time best!"', 'text="Score"', 'text="121"', 'text="Best 121"',
                    'text="0/2"', 'hidden tex="UI/common/anniuBlue.png"'], ["UI_LevelUpDialog"]),
        ("wait 2.5", ['text="1/2"', "sound: sound/starBox.mp3", 'ZTLockCtlButton pos=(350,120)'], ["UI_StarBoxDialog"]),
        ("tap-text OK", ["claimed by ZTLockCtlButton", "sound: sound/button.mp3"], []),
        ("wait 1.5", ['text="Round 1"'], ["UI_FinishLayer"]),
    ],
    # A game ended by the addition that dismissed the add tip: the SDK counts the level's play, and the
    # tip stays away from the final board and the screens after it.
    "game_end_addition.script": [
        ("wait 2.5", ['text="No pairs? Tap + to add numbers"'], []),
        ("tap-picture daoju_jia.png", ["claimed by ControlButton"], []),
        ("wait 6", ["UI_LevelUpDialog"], ["No pairs? Tap + to add numbers"]),
        ("tap-text OK", ["claimed by ControlButton"], []),
        ("wait 4", ["UI_FinishLayer"], ["No pairs? Tap + to add numbers"]),
    ],
    "result-second.script": [
        ("tap-text OK", ["claimed by ControlButton"], []),
        # The second star fills the bar; the box grants its rewards as it opens.
        ("wait 4", ["UI_StarBoxDialog", 'text="Star Box"', 'text="+1"', 'text="x3"', 'text="Claim"',
                    'text="2/2"'], []),
        ("tap-text Claim", ["claimed by ControlButton", "sound: sound/button.mp3"], []),
        # The box has gone: the bar shows the next box's 0/4, and the buttons and the end-of-game ad come
        # (an interstitial, or the native ad while the interstitials cool down).
        ("wait 4", ['text="0/4"', 'text="+180"', "ZTLockCtlButton pos=(195,120)"], ["UI_StarBoxDialog", "AdLoading"]),
        ("tap-text +180", ['claimed by ZTLockCtlButton pos=(505,120)'], []),
        ("wait 2", ["closed before its reward", 'tex="UI/common/anniuGreen.png" enabled'],
         ["heard: rewarded video rewarded"]),
        ("tap-text +180", ['claimed by ZTLockCtlButton pos=(505,120)'], []),
        # Paid: the button goes and continue takes the middle.
        ("wait 2", ["heard: rewarded video rewarded", "ZTLockCtlButton pos=(350,120)",
                    'hidden tex="UI/common/anniuGreen.png"'], []),
        ("tap-text OK", ["claimed by ZTLockCtlButton"], []),
        ("wait 1.5", ['text="Round 1"'], ["UI_FinishLayer"]),
    ],
    "prize-wheel.script": [
        # The bonus button, shown during the game, opens the wheel over the board.
        ("tap-picture kolibo/cao1.png", ["claimed by ControlButton", "UI_PrizeDrawLayer", " z=198",
                                         "sound: sound/popDialog.mp3"], []),
        # It turns and ticks from the first frame.
        ("wait 0.4", ["sound: sound/scoreChange1.mp3", 'text="Tap to Stop"'], []),
        ("play-pair 3", ["move 1: the board is covered by UI_PrizeDrawLayer; played 0 moves"], ["played 3 moves"]),
        ("tap-text Tap to Stop", ["claimed by ControlButton", "sound: sound/button.mp3"], []),
        # The video plays (its callbacks come a few tenths of a second apart), then the wheel slows for
        # at most 10.08 s and stops on 5 hints: the claim layer one above the wheel, with the hint icon.
        ("wait 12", ['heard: rewarded video rewarded ({"id":9,"level":4})', "UI_PrizeReward pos=(0,0) size=",
                     " z=199", 'text="+5"', "Icon/tub8.png", "sound: sound/bonus.mp3"], []),
        ("tap-text Claim", ["sound: sound/button.mp3"], []),
        # The hints fly to the hint button, whose count goes from 5 to 10.
        ("wait 4", ['tex="kolibo/daoju_dengpao.png" enabled\n    Sprite pos=(102,120) size=50x50 z=0 '
                    'tex="kolibo/tishi.png"\n      Label pos=(25,25) size=30x30 z=0 text="10"'],
         ["UI_PrizeReward", "UI_PrizeDrawLayer"]),
    ],
    "buy-hints.script": [
        ("tap-picture kolibo/daoju_dengpao.png", ["BuyChangeCntDialog", " z=99", "sound: sound/button.mp3"], []),
        # Without a video the frame is short and offers only the coins.
        # The frame's size (other nodes on screen may share a height with it).
        ("wait 0.4", ["size=", "700x860", 'text="Buy"', 'text="120"'], ['text="Free"', "700x990"]),
        ("tap-text Buy", ["claimed by ControlButton", "sound: sound/button.mp3"], []),
        # The coins are gone, the hint button holds the 3 hints.
        ("wait 1", ['tex="UI/start/jinbi.png"\n          Label pos=(110,30) size=15x30 z=0 text="0"',
                    'tex="kolibo/tishi.png"\n      Label pos=(25,25) size=15x30 z=0 text="3"'],
         ["BuyChangeCntDialog", "UI_FreeCoinsDialog"]),
    ],
    "buy-hints-short.script": [
        ("tap-text Buy", ["claimed by ControlButton", "sound: sound/button.mp3"], []),
        # Nothing taken, no hint given: the free-coins offer instead.
        ("wait 1", ["UI_FreeCoinsDialog", 'text="119"', 'z=1 tex="kolibo/addProp.png"'], ["BuyChangeCntDialog"]),
    ],
    "language.script": [
        ("tap-text 日本語", ['text="日本語"', "claimed by TableView"], []),
        ("tap-text OK", ["claimed by ControlButton", "sound: sound/button.mp3"], []),
        # The settings close with the picker; the hall comes back in Japanese.
        ("wait 1", ["UI_HallScene", 'text="新しいゲーム"'],
         ["UI_SettingDialog", "UI_SettingLanguageDialog", 'text="New Game"']),
        ("wait 1.5", ["GameScene", 'text="スコア"', 'text="ベスト"', 'text="ラウンド 1"'],
         ["UI_HallScene", 'text="Score"', 'text="Round 1"']),
    ],
    "language-relaunch.script": [
        ("frames 2", ["UI_LoadingScene", 'text="読み込み中..."'], ["Loading..."]),
        ("wait 3", ["UI_HallScene", 'text="新しいゲーム"'], ['text="New Game"']),
        ("wait 0.4", ["UI_SettingDialog", 'text="設定"'], ['text="Settings"']),
    ],
    "pause-resume.script": [
        ("tap-picture kolibo/zanting.png", ["claimed by ControlButton", "sound: sound/popDialog.mp3"], []),
        ("wait 0.4", ["UI_SettingDialog", 'text="Paused"'], []),
        ("tap-picture UI/common/x.png", ["sound: sound/close_button.mp3"], []),
        ("wait 0.5", ["GameScene"], ["UI_SettingDialog"]),
        # The board takes the move: the pair goes dead.
        ("play-pair", ["sound: sound/number_merge.mp3", "|   0 (6) (6)  9"], []),
        # Back after 15 s: the pause layer, its continue a picture with no text on it.
        ("wait 0.3", ["UI_PauseLayer", 'text="Paused"',
                      'tex="UI/exit/PAUSE.png" enabled\n      Menu'], []),
        ("tap-picture UI/exit/PAUSE.png", ["sound: sound/button.mp3"], []),
        ("wait 0.5", ["GameScene"], ["UI_PauseLayer"]),
        # Back after 5 s: nothing covers the board, which takes the next move.
        ("wait 0.3", [], ["UI_PauseLayer", "popDialog"]),
        ("play-pair", ["sound: sound/number_merge.mp3", "|   0 (6) (6)  9  (3) (7)"], []),
    ],
    "exit-back-key.script": [
        ("play-pair", ["|   0 (6) (6)  9"], []),
        ("wait 0.3", ["UI_ExitLayer", 'text="Exit the game?"', 'text="Continue"', 'text="Exit"'], []),
        # The second back closes it; the third opens it again.
        ("wait 0.3", ["GameScene"], ["UI_ExitLayer"]),
        ("wait 0.3", ["UI_ExitLayer"], []),
        ("tap-text Exit", ["claimed by ControlButton", "sound: sound/button.mp3"], []),
        ("wait 1", ["engine ended"], []),
    ],
    "loading_hall.script": [
        ("expect Loading...", ['text="Loading..."', "UI_LoadingScene"], []),
        ("expect-gone Loading...", ["UI_HallScene", "UI_HallTabNode", "UI_HallPageStart", 'text="Player"'],
         ["UI_LoadingScene", 'text="Continue"']),
        ("tap-text Daily Challenge", ["claimed by ControlButton", "sound: sound/button.mp3"], []),
        ("wait 0.4", ["UI_DailyChallengeScene"], []),
        ("tap-picture UI/common/x.png", ["claimed by ControlButton", "sound: sound/close_button.mp3"], []),
        ("wait 0.5", ["UI_HallScene"], ["UI_DailyChallengeScene"]),
        ("tap-text New Game", ["claimed by ControlButton", "sound: sound/button.mp3"], []),
        ("wait 1", ["GameScene"], ["UI_HallScene"]),
    ],
    "loading_hall-continue.script": [
        ("expect Continue", ["UI_HallScene", 'text="Continue"'], []),
        ("wait 1", ["GameScene", "board of"], ["UI_HallScene"]),
    ],
    "exit-back-key-relaunch.script": [
        ("wait 3", ["UI_HallScene", 'text="Continue"', 'text="New Game"'], ["UI_ExitLayer"]),
        ("wait 1.5", ["GameScene", "|   0 (6) (6)  9   3   7   4   7   1   5"], ["UI_HallScene"]),
    ],
    "tutorial-layers.script": [
        ("tap-text Skip", ["claimed by Menu"], []),
        # The question over the guided board, at the game's dialog level.
        ("wait 0.4", ["GameGuideSkipTipsDialog pos=(0,0) size=750.38x1334 z=99", 'text="Skip the tutorial?"',
                      'text="Continue"'], []),
        ("tap-text Continue", ["claimed by ControlButton"], []),
        ("wait 0.5", ["GameScene", 'text="How to Play"'], ["GameGuideSkipTipsDialog"]),
        # The board still takes the guided pair.
        ("wait 2", ["sound: sound/number_merge.mp3"], []),
        ("tap-picture UI/setting/anniu_blue.png", ["claimed by ControlButton"], []),
        ("wait 1.5", ["sound: sound/button.mp3", "UI_HallScene", 'text="New Game"'], ["GameScene"]),
    ],
    "tutorial-layers-replay.script": [
        ("expect Tutorial complete!", ["GuideFinishLayer", 'text="Play the tutorial again"'], []),
        ("tap-text Play the tutorial again", ["claimed by"], []),
        ("wait 1.5", ["GameScene", 'text="How to Play"', 'text="Skip"'], ["GuideFinishLayer", "UI_HallScene"]),
        ("expect Tutorial complete!", ["GuideFinishLayer"], []),
        ("tap-text Continue", ["claimed by ControlButton"], []),
        ("wait 1.5", ["UI_HallScene", 'text="New Game"'], ["GameScene"]),
    ],
    # The shipped calendar's activities as the hall shows them once the activity tick has opened them.
    "activity_calendar.script": [
        ("expect-gone Seaside", ["UI_HallScene", "expect-gone: not shown: Seaside"], []),
        ("expect 06d 15h", ['text="Seaside"', 'text="06d 15h"', "expect: shown: 06d 15h"], []),
    ],
    "activity_calendar-match.script": [
        ("expect Total Score 0", ["expect: shown: Total Score 0", 'text="Continue"'], []),
        ("expect Total Score 121", ["UI_HallScene", "expect: shown: Total Score 121"], ["GameScene"]),
    ],
    "activity_calendar-between.script": [
        ("expect-gone Seaside", ["UI_HallScene", "expect-gone: not shown: Seaside"], []),
        ("expect-gone Total Score", ["expect-gone: not shown: Total Score"], []),
    ],
    # The postcard dialog of "Seaside" (art folder 2) from the hall: its guide, a swipe and the way back.
    "activity_postcard.script": [
        ("tap-picture iconx1.png", ["UI_PostcardDialog", 'text="Time left"', 'tex="UI/activity/res/2/bg1.png"'],
         ["sound: sound/popDialog.mp3"]),
        ("expect How to Play", ["UI_GuideDialog", 'tex="UI/activity/guide/icon1.png"'], []),
        ("tap-text OK", ["sound: sound/button.mp3"], []),
        ("drag 500 720 300 720", ["claimed by PostcardTableView", 'tex="UI/activity/res/2/bg2.png"'], []),
        ("tap-text Locked", ["sound: sound/button.mp3"], []),
        ("wait 2", ["GameScene", 'text="Level 1"'], ["UI_PostcardDialog"]),
        ("wait 1.5", ["UI_PostcardDialog", 'text="0/9"'], []),
        ("wait 1.5", ["UI_HallScene", "New Game"], ["UI_PostcardDialog", "GameScene"]),
    ],
    # The ninth level of "Seaside" won: the reward of its first postcard, and the postcard collected.
    "activity_postcard-won.script": [
        ("expect Level 9", ["GameScene"], ["UI_PostcardDialog"]),
        ("expect 9/9", ["UI_PostcardDialog", "size=750.38x1334 z=594", 'tex="UI/activity/postcard/bian1.png"',
                        'tex="UI/activity/res/2/bg1.png"', 'text="Completed"'], []),
        ("expect-gone Postcard complete! You won 5 hints.", ["UI_PostcardDialog"], ["UI_PostcardRewardDialog"]),
        ("expect 0/9", ['text="Start"'], []),
        ("expect New Game", ["UI_HallScene"], ["UI_PostcardDialog", "GameScene"]),
        ("expect 2024.1.18", ["UI_CollectionTableViewCell", 'tex="UI/activity/res/2/bg1.png"'], []),
    ],
    # "Seaside" over while the player was away: its end dialog once the hall shows.
    "activity_postcard-over.script": [
        ("expect Event over", ["UI_HallScene", "UI_ActivityEndDialog"], []),
        ("expect-gone Event over", [], ["UI_ActivityEndDialog"]),
    ],
    # The match dialog over the player's first score: the row slides from 2nd to 1st, the match's guide
    # opens over it once, the red dot of the best place shows until the best tab runs its own move.
    "activity_match.script": [
        ("tap-picture UI/hall/diban2.png", ["claimed by ControlButton", "sound: sound/button.mp3"], []),
        ("wait 0.4", ["UI_MatchDialog", 'text="Total Score"', 'text="Best Score"', 'text="You"',
                      'z=255 tex="UI/activity/match/tiao1.png"', 'text="121"'], []),
        ("wait 1.5", ['pos=(312.5,58) size=625x100 z=0 tex="UI/activity/match/tiao1.png"',
                      'pos=(616,745) size=24x24 z=6 tex="UI/common/yuandian.png"', "UI_GuideDialog",
                      'tex="UI/activity/guide/icon4.png"'],
         ['z=255 tex="UI/activity/match/tiao1.png"']),
        ("tap-text OK", ["claimed by ControlButton", "sound: sound/button.mp3"], []),
        ("wait 0.5", ["UI_MatchDialog"], ["UI_GuideDialog"]),
        ("tap-text Best Score", ["claimed by Menu", "sound: sound/button.mp3"], []),
        ("wait 1.5", ['pos=(616,745) size=24x24 z=6 hidden tex="UI/common/yuandian.png"', 'text="You"'], []),
        ("tap-text OK", ["sound: sound/button.mp3"], []),
        ("wait 1.5", ["GameScene", 'text="Round 1"'], ["UI_MatchDialog"]),
    ],
    # The ended match's dialog: two pages of the hourglass, a drag to the second, OK back to the hall.
    "activity_match-over.script": [
        ("wait 8", ["UI_ActivityEndDialog", 'text="Event over"', 'tex="UI/activity/end/shalou.png"',
                    'text="Keep playing to reach the top 10 next time!"'], []),
        ("drag 500 747 250 747", ["claimed by ActivityEndTableView"], []),
        ("wait 0.5", ["Node pos=(-596,0)", "shown=1..1"], []),
        ("tap-text OK", ["claimed by ControlButton", "sound: sound/button.mp3"], []),
        ("wait 0.5", ["UI_HallScene"], ["UI_ActivityEndDialog"]),
    ],
    "game_moves.script": [
        ("tap-text New Game", ["claimed by ControlButton", "sound: sound/button.mp3"], []),
        ("wait 3", ["GameScene", "board of 96 rows x 9 columns, rows 0-2 in use",
                    "|   0  6   6   9   3   7   4   7   1   5", 'ImageLabel pos=(365.19,48) size=40x56 z=1 text="0"'],
         ["UI_HallScene"]),
        ("tap-cell 0 0", ["sound: sound/number_click.mp3", "|   0 [6]  6 "], []),
        # Both cells of the pair go dead and the score rises.
        ("wait 1", ["sound: sound/number_merge.mp3", "|   0 (6) (6)  9   3   7   4   7",
                    'ImageLabel pos=(365.19,48) size=40x56 z=1 text="1"'], []),
        ("tap-cell 0 4", ["|   0 (6) (6)  9   3  [7]  4   7"], []),
        # The four between them blocks the sevens: nothing dies, nothing scores.
        ("wait 1", ["sound: sound/number_shake.mp3", "|   0 (6) (6)  9   3   7   4   7   1   5",
                    'ImageLabel pos=(365.19,48) size=40x56 z=1 text="1"'], ["number_merge", "[7]"]),
    ],
    # The daily challenge won by a new player: the gallery at level 1, the calendar on today with its
    # guide, the 5th played and won, the crown's flight into the calendar, the calendar back after the
    # result layer, its close to the hall.
    "daily_challenge.script": [
        ("tap-picture UI/badge/1.png", ["UI_badgeTableViewScene", "sound: sound/popDialog.mp3"], []),
        ("expect LEVEL 1", ['text="LEVEL 1"', 'text="Badges"'], []),
        ("expect-gone Badges", ["UI_HallScene"], ["UI_badgeTableViewScene"]),
        ("tap-text Play", ["UI_DailyChallengeScene", "sound: sound/button.mp3"], []),
        ("expect 0/31", ['text="May 12"', 'text="0/31"', 'text="Go"'], ["UI_ChallengeGuideDialog"]),
        ("expect How to Play", ["UI_ChallengeGuideDialog"], []),
        # A swipe of 100 units turns the guide's page, one the other way turns it back.
        ("drag 475 700 375 700", ["dragging: claimed by ChallengeGuideTableView", "dragged"], []),
        ("expect OK", ["UI_ChallengeGuideDialog", 'text="OK"'], ['text="Continue"']),
        ("expect Continue", ["UI_ChallengeGuideDialog", 'text="Continue"'], ['text="OK"']),
        ("expect-gone How to Play", ["UI_DailyChallengeScene"], ["UI_ChallengeGuideDialog"]),
        ("expect May 5", ['text="May 5"'], []),
        # The day's first start: no interstitial before the game.
        ("expect 550", ["GameScene", 'text="May 5"', 'text="550"'], ["UI_DailyChallengeScene", "AdLoading"]),
        ("play-pair 3000", ["won: game over after"], []),
        ("expect Challenge complete!", ["UI_FinishChallengeLayer", 'text="Challenge complete!"'], []),
        ("expect 0/31", ["UI_FinishChallengeLayer", 'text="0/31"'], []),
        ("expect 1/31", ["UI_FinishChallengeLayer", 'text="1/31"'], ['text="0/31"']),
        ("expect Level Up!", ["UI_LevelUpDialog"], ["UI_FinishChallengeLayer"]),
        ("expect OK", ["UI_FinishLayer"], ["UI_LevelUpDialog"]),
        ("expect 1/31", ["UI_DailyChallengeScene", 'text="May 12"', 'text="1/31"'], ["UI_FinishLayer"]),
        ("expect New Game", ["UI_HallScene"], ["GameScene", "UI_DailyChallengeScene"]),
    ],
    # The month's tenth win: the bronze trophy, the month rows and the trophy list after it, the gallery
    # at level 37.
    "daily_challenge-trophy.script": [
        ("expect 9/31", ["UI_DailyChallengeScene", 'text="May 12"', 'text="9/31"'], ["UI_ChallengeGuideDialog"]),
        ("expect-gone How to Play", [], ["UI_ChallengeGuideDialog"]),
        ("expect 550", ["GameScene", 'text="May 12"', 'text="550"'], ["UI_DailyChallengeScene", "AdLoading"]),
        ("play-pair 3000", ["won: game over after"], []),
        ("expect 9/31", ["UI_FinishChallengeLayer", 'text="9/31"'], []),
        ("expect 10/31", ["UI_FinishChallengeLayer", 'text="10/31"'], ['text="9/31"']),
        ("expect You won the Bronze trophy!", ["UI_FinishChallengeLayer"], ["UI_LevelUpDialog"]),
        # Today won, the latest unwon day is the 11th.
        ("expect 10/31", ["UI_DailyChallengeScene", 'text="May 11"'], ["UI_FinishLayer"]),
        ("expect New Game", ["UI_HallScene"], ["GameScene", "UI_DailyChallengeScene"]),
        ("expect 10/31", ["UI_HallPageCollection", 'text="10/31"'], []),
        ("open createChallengeTableViewLayer", ["opened UI_ChallengeTableViewLayer on the running scene at z 198"], []),
        ("expect 10/31 days won. Win 10 more to get the Silver trophy!", ["UI_ChallengeTableViewLayer"], []),
        ("expect-gone Silver trophy", [], ["UI_ChallengeTableViewLayer"]),
        ("expect LEVEL 37", ["UI_badgeTableViewScene", 'text="LEVEL 37"'], []),
    ],
    # A day of last month lost: the gallery over the game, the failed result, the calendar back, the
    # tips' OK.
    "daily_challenge-lost.script": [
        ("expect April 29", ["UI_DailyChallengeScene", 'text="April 29"', 'text="Go"'], []),
        ("expect 650", ["GameScene", 'text="April 29"', 'text="650"'], ["UI_DailyChallengeScene", "AdLoading"]),
        ("open createBadgeTableViewScene", ["opened UI_badgeTableViewScene on the running scene at z 198",
                                            "sound: sound/popDialog.mp3"], []),
        # Only the hands open it over the game: the bar's badge button stays hidden.
        ("expect Badges", ["GameScene", "UI_badgeTableViewScene", 'hidden tex="kolibo/cao2.png"'], []),
        ("expect-gone Badges", ["GameScene"], ["UI_badgeTableViewScene"]),
        ("play-pair 3000", ["game over after"], ["won: game over"]),
        ("expect Challenge failed", ["UI_FinishChallengeLayer", 'text="Challenge failed"'], []),
        ("expect 80/650", ["UI_FinishLayer"], ["UI_FinishChallengeLayer"]),
        ("expect 0/31", ["UI_DailyChallengeScene"], ["UI_FinishLayer"]),
        ("expect New Game", ["UI_HallScene"], ["GameScene", "UI_DailyChallengeScene"]),
        ("open UI_ChallengeTipsDialog", ["opened UI_ChallengeTipsDialog on the running scene at z 198"], []),
        ("expect Daily Challenge", ["UI_DailyChallengeScene"], ["UI_ChallengeTipsDialog"]),
    ],
    # The result layer's ad is the cross-promotion interstitial while the ad layer has none; its row
    # shows the three promoted games.
    "cross-promotion.script": [
        ("ad-ready interstitial none", [], ["[sandbox] interstitial view"]),
        ("wait 1.6", ["UI_FinishLayer"], ["[sandbox] interstitial"]),
        # The campaign's app of a weighted draw.
        ("wait 1", ["[sandbox] interstitial view gets com.example.", "[sandbox] interstitial view shows com.example."],
         ["heard: interstitial shown"]),
        ("wait 1", ["[sandbox] interstitial view closed", "com_example_one_one.png", "com_example_two_two.png",
                    "com_example_three_three.png"], []),
        ("tap 214.69 526.52", ["ZTLockCtlButton", "com_example_one_one.png", "sound: sound/button.mp3"], []),
    ],
    # Coins for videos from the hall's plus: a watched video, one closed early, an interstitial in its
    # place, and the no-video tip for a second one so soon.
    "coins_for_videos.script": [
        ("wait 0.5", ['text="Free Coins"', 'text="Watch a video to get a reward!"', 'text="+100"', 'text="Free"'], []),
        ("tap-text Free", ["sound: sound/button.mp3", 'anniu_green.png" disabled'], []),
        ("wait 3", ["heard: rewarded video rewarded", "heard: rewarded video closed", 'text="Claim"'], []),
        ("wait 3", ['ImageLabel pos=(122,30) size=84x40 z=1 text="100"'], ["UI_FreeCoinsDialog"]),
        ("wait 3", ["closed before its reward", 'anniu_green.png" enabled'], ["heard: rewarded video rewarded",
                                                                               'text="Claim"']),
        ("wait 3", ["heard: interstitial closed", 'text="Claim"'], []),
        ("wait 3", ['text="200"'], ["UI_FreeCoinsDialog"]),
        ("tap-text OK", ["sound: sound/button.mp3"], []),
    ],
    # The more-games screen: the bubble's coins, a tracked app's links and store page, the untracked
    # one's store page alone, the plus, and back.
    "coins_for_videos-more.script": [
        ("wait 2", ['text="More Games"', 'text="One"', 'text="Two"', 'text="Three"', 'text="20"'], []),
        ("tap 196.79 880", ["sound: sound/button.mp3",
                            "[sandbox] attribution impression: tracker trk_One, campaign ",
                            "[sandbox] attribution click: tracker trk_One, campaign ",
                            "[sandbox] store page of com.example.one: "], []),
        ("tap 553.58 880", ["[sandbox] store page of com.example.two: "], ["[sandbox] attribution"]),
        ("tap-picture UI/prize/guanbi.png", ["sound: sound/close_button.mp3", "sound: sound/badgeIOut.mp3"], []),
    ],
    "coins_for_videos-more-relaunch.script": [
        ("wait 6", ['text="Games"', 'text="20"'], ['text="+20"']),
        ("wait 2", ['text="More Games"', 'text="20"'], []),
    ],
    # The timed offer: its prices and time, a cancelled purchase, the bundle bought.
    "coins_for_videos-offer.script": [
        ("wait 0.5", ['text="Special Offer"', 'text="$2.99"', 'text="Was $5.99"', 'text="+5500"'], []),
        ("wait 1", ['text="01:59:'], []),
        ("wait 1", ["heard: purchase of kolibo.funpack failed", 'anniu3.png" enabled'], []),
        ("wait 1.5", ["heard: purchase of kolibo.funpack succeeded, coins 5500"], ["UI_PromotionBuyDialog"]),
        ("wait 3", [], ['text="Sale"']),
    ],
    # The views by hand: what each is handed, its taps and closes.
    "promo_views.script": [
        ("gameshow hasInterstitial", ["gameshow hasInterstitial: true"], []),
        ("gameshow showInterstitial hall", ["[sandbox] interstitial view gets com.example.",
                                            "gameshow showInterstitial: done",
                                            "[sandbox] interstitial view shows com.example."], []),
        ("view-tap screen", ["interstitial view tapped: com.example."], ["interstitial view closed"]),
        ("view-close screen", ["[sandbox] interstitial view closed"], []),
        ("gameshow hasMore true", ["gameshow hasMore: true"], []),
        ("gameshow showMore wall", ["[sandbox] more-games view gets 3 games: ", "[sandbox] more-games view shows"],
         []),
        ("view-tap more 2", ["more-games view tapped: game 2, com.example."], []),
        ("view-close more", ["more-games view closed"], []),
        ("gameshow showBanner hall", ["[sandbox] banner view shows", "[sandbox] banner view gets com.example."], []),
        ("view-tap banner", ["banner view tapped: com.example."], []),
        ("gameshow hideBanner true", ["[sandbox] banner view hidden and destroyed"], []),
        ("gameshow getOrvaneAlertDataPackage", ['gameshow getOrvaneAlertDataPackage: ""'], []),
    ],
    # The test panel from the hall's test button: its coins, the update reward, ten openings, the stars and
    # the stars-earned dialog, whose full box opens beneath it.
    "test-panel.script": [
        ("tap-text TestButton", ["UI_TestButtonDialog", "Exit ", "ClearNoAd "], ["UI_ExitLayer"]),
        ("expect 500", [], []),
        ("expect 700", [], []),
        ("tap-text 0-openbox10Times", ["10-openbox10Times"], []),
        ("tap-text Exit", ["UI_FinishGetStarDialog", "sound: sound/button.mp3"], []),
        ("expect 10EXP", [], []),
        ("expect Star Box", ["UI_StarBoxDialog"], []),
    ],
    # The revive offer over the saved game of one open pair: free the first time, then 200 coins of the
    # 450, then a give-up at 250 that ends the game.
    "revive.script": [
        ("open showRescueLayer", ["opened ReviveGameDialog on the running scene at z 99"], []),
        ("wait 1", ["ReviveGameDialog", 'text="No more pairs!"', 'text="Free"', "UI/common/finger.png",
                    'hidden tex="UI/common/x.png"'], []),
        ("tap-text Free", ["claimed by ZTLockCtlButton", "sound: sound/button.mp3"], []),
        # The board grows by a copy of its numbers.
        ("wait 1.5", ["rows 0-1 in use"], ["ReviveGameDialog"]),
        # A video is ready: both ways, and the close.
        ("wait 1", ['text="200"', 'text="Free"', 'z=2 tex="UI/common/x.png" enabled'], ["UI/common/finger.png"]),
        ("tap-text 200", ["claimed by ZTLockCtlButton"], []),
        ("wait 1.5", ['text="250"', "rows 0-2 in use"], ["ReviveGameDialog"]),
        ("wait 1", ["ReviveGameDialog", 'text="250"'], []),
        ("tap-picture UI/common/x.png", ["claimed by ControlButton", "sound: sound/close_button.mp3"], []),
        ("wait 10", ["UI_LevelUpDialog"], ["ReviveGameDialog"]),
    ],
    # The timed offer for a player who never had the free revive: only the free way, with its finger.
    "rescue.script": [
        ("open createResueLayerLayer", ["opened UI_ResueLayer on the running scene at z 198"], []),
        ("wait 1", ["UI_ResueLayer", 'text="Continue?"', 'text="Free"', "UI/common/finger.png"],
         ['text="200"', 'hidden tex="UI/rescue/skip.png"\n']),
        ("tap-text Free", ["claimed by ZTLockCtlButton", "sound: sound/button.mp3"], []),
        ("wait 1", [], ["UI_ResueLayer"]),
    ],
    # The timed offer's clock: the skip at 8, frozen under the exit layer, held by the no-video tip and
    # the coin offer, and its end ends the game.
    "rescue-clock.script": [
        ("wait 0.5", ["UI_ResueLayer", 'text="200"', 'text="Free"', "white_liti9.png"], []),
        ("wait 2", ['tex="UI/rescue/skip.png" enabled', "white_liti7.png"], []),
        ("back", [], []),
        ("wait 0.5", ["UI_ExitLayer", "white_liti7.png"], []),
        ("wait 3", ["UI_ExitLayer", "white_liti7.png"], ["white_liti6.png", "white_liti4.png"]),
        ("wait 0.5", ["white_liti7.png"], ["UI_ExitLayer"]),
        ("tap-text Free", ["claimed by ZTLockCtlButton"], []),
        ("wait 0.5", ["UI_CommonTipDialog", "white_liti7.png"], []),
        ("tap-text 200", ["claimed by ZTLockCtlButton"], []),
        ("wait 1", ["UI_FreeCoinsDialog"], []),
        ("wait 3", ["UI_FreeCoinsDialog", "UI_ResueLayer"], ["white_liti3.png", "white_liti2.png"]),
        ("wait 11", ["UI/start/exp.png"], ["UI_ResueLayer", "UI_FreeCoinsDialog"]),
    ],
    # The in-game notices by themselves over the third game of the first day.
    "ingame-notices.script": [
        ("open UI_HightestScoreDialog", ["opened UI_HightestScoreDialog on the running scene at z 198"], []),
        ("wait 1", ["UI_HightestScoreDialog", "particles/lihua.plist", "spines/jiangbei.json"], []),
        ("wait 3", [], ["UI_HightestScoreDialog"]),
        ("open BestScoreCupLayer 0", ["opened BestScoreCupLayer on the running scene at z 99",
                                      "sound: sound/goodjob.mp3", "sound: sound/highScore.mp3"], []),
        ("wait 1", ["BestScoreCupLayer", 'track0="Today"'], []),
        ("wait 1.5", ["GameScene"], ["BestScoreCupLayer"]),
        ("open DailyGiftLayer", ["opened DailyGiftLayer on the running scene at z 198"], []),
        ("wait 1", ["DailyGiftLayer", "daily/luxian1.png", "daily/fubiao.png"], []),
        ("wait 6", [], ["DailyGiftLayer"]),
        ("open UI_NoMoreMoves", ["opened UI_NoMoreMoves on the running scene at z 198"], []),
        ("tap 375 700", ['claimed by ZTPopLayer "popLayer"'], ["claimed by GameMapLayer"]),
        ("wait 1", ["UI_NoMoreMoves", 'text="No more pairs!"'], []),
    ],
    # The screens no flow opens, reached through the factory and the unqueued tasks over the hall.
    "postgame-periphery.script": [
        ("open UITaskPopularize", ["opened UI_PopularizeDialog on the running scene"], []),
        ("wait 0.5", [], ["UI_PopularizeDialog"]),
        ("open UITaskHighestScore", ["opened UI_HightestScoreDialog on the running scene"], []),
        ("wait 4", [], ["UI_HightestScoreDialog"]),
        ("open createShareDialog 0 0", ["opened UI_ShareDialog on the running scene"], []),
        ("share-fail", [], []),
        ("open ShowFlipCardLayer", ["opened UI_FlipCardLayer on the running scene"], []),
        ("expect Pick a card!", [], []),
        ("expect 75", [], []),
        ("open UITaskSpecialBuy", ["opened UI_SpecialBuyDialog on the running scene"], []),
        ("expect 5575", [], []),
        ("open createStarBoxDialog 0", ["opened UI_StarBoxDialog on the running scene", "Collect", " 2 "], []),
        ("tap-text Play", [], []),
        ("dump", ["GameScene"], ["UI_HallScene"]),
    ],
    # The box the loading scene granted to the ninth game: its entrance swallows the tap, then it counts.
    "count-box.script": [
        ("open initCountDownBox", ["called initCountDownBox on the running game"], []),
        ("wait 0.5", ['text="10:00"', "spines/lihe_12.json", "kolibo/blueBar.png"], []),
        ("tap 375 700", ["claimed by ZTPopLayer #10"], ["claimed by GameMapLayer"]),
        ("wait 3", [], ['text="10:00"']),
    ],
    # A period of today with 4 s left: settled at once, ready, opened into 100 coins.
    "count-box-open.script": [
        ("wait 0.1", ['text="00:03"'], []),
        ("wait 4", ['hidden tex="kolibo/blueBar.png"', 'tex="kolibo/bigbox.png" enabled', 'track0="lihe1_A2"'], []),
        ("tap-picture kolibo/bigbox.png", ["CDBoxRewardLayer", "sound: sound/button.mp3"], []),
        ("wait 1.5", ['text="x100"', "Icon/tub1.png"], []),
        ("wait 3", ['tex="UI/start/jinbi.png"\n          Label pos=(110,30) size=45x30 z=0 text="100"'],
         ["CDBoxRewardLayer"]),
    ],
    # The coin shop with ads not yet removed and no offer: the second layout, both pop sounds; a pack
    # bought, the failed and the cancelled purchases leave the shop as it was, the ad removal takes its
    # panel away; the close opens the free-coins dialog.
    "shops.script": [
        ("open UI_IAPNewShopDialog", ["opened UI_IAPNewShopDialog on the running scene at z 198",
                                      "sound: sound/popDialog.mp3\nsound: sound/popDialog.mp3"], []),
        ("wait 0.5", ['tex="UI/iapnewshop/diban_2.png"', 'text="2000"', 'text="6300"', 'text="11000"',
                      'text="23100"', 'text="49000"', 'text="85000"', 'text="$1.99"', 'text="$59.99"',
                      'text="$4.99"', 'text="Remove Ads"'], ['text="Fun Pack"']),
        ("tap-text $1.99", ["claimed by ZTLockCtlButton #1", "sound: sound/button.mp3"], []),
        ("wait 1", ["heard: purchase of kolibo.coin1 succeeded, coins 2000,"], []),
        ("expect Remove Ads", ['tex="UI/iapnewshop/diban_2.png"'], []),
        ("tap-text $9.99", ["[sandbox] purchase of kolibo.coin3 failed", "claimed by ZTLockCtlButton #3"], []),
        ("wait 1.2", ["heard: purchase of kolibo.coin3 failed, coins 2000,", 'text="Remove Ads"'], []),
        ("wait 1.2", ["coins 2000,", 'text="Remove Ads"'], ["succeeded"]),
        ("wait 1", ["heard: purchase of kolibo.noad succeeded, coins 2000,", 'tex="UI/iapnewshop/diban_4.png"'],
         ['text="Remove Ads"']),
        ("tap-picture x.png", ["sound: sound/close_button.mp3"], []),
        ("wait 0.5", ["UI_FreeCoinsDialog", 'text="Free Coins"'], ["UI_IAPNewShopDialog"]),
        # The remove-ads prompt: its close opens nothing; its remove opens the free-coins dialog.
        ("open showRemoveAdAlertPanel", ["opened UI_RemoveAdsDialog on the running scene at z 198"], []),
        ("expect-picture UI/removeads/REMOVE.png", ["expect-picture: shown: UI/removeads/REMOVE.png"], []),
        ("tap-picture x.png", ["sound: sound/close_button.mp3"], []),
        ("wait 0.5", [], ["UI_RemoveAdsDialog", "UI_FreeCoinsDialog"]),
        ("tap-picture REMOVE.png", ["sound: sound/button.mp3"], []),
        ("wait 0.5", ["UI_FreeCoinsDialog", "sound: sound/popDialog.mp3"], ["UI_RemoveAdsDialog"]),
        ("tap-picture x.png", ["sound: sound/close_button.mp3"], []),
        # The older shop builds its grid on its first frame; its fixed prices stand for the store's.
        ("open UI_IAPShopDialog", ["opened UI_IAPShopDialog on the running scene at z 198"], ["sound:"]),
        ("wait 0.5", ["UI_ScrollView", 'text="1000"', 'text="3150"', 'text="24500"', 'text="$1.99"',
                      'text="$39.99"'], []),
        ("tap 558 864", ["claimed by UI_ScrollView", "ZTLockCtlButton #11", "sound: sound/button.mp3"], []),
        ("wait 1", ["heard: purchase of kolibo.coin1 succeeded, coins 4000,", 'text="1000"'], []),
        ("tap-picture x.png", ["sound: sound/close_button.mp3"], []),
        ("wait 0.5", ["UI_FreeCoinsDialog", 'text="Free Coins"'], ["UI_IAPShopDialog"]),
        # The promoted app plays its own pop sound; the picture closes it.
        ("open UI_PopularizeDialog", ["opened UI_PopularizeDialog on the running scene at z 198",
                                      "sound: sound/popDialog.mp3"], []),
        ("wait 0.4", ['text="Install"', 'tex="popularize/popularize.png"'], []),
        ("tap-picture popularize.png", ["sound: sound/close_button.mp3"], []),
        ("wait 0.5", [], ["UI_PopularizeDialog"]),
    ],
    # The relaunch: the ad removal is still owned, so the fourth layout.
    "shops-relaunch.script": [
        ("wait 0.5", ['tex="UI/iapnewshop/diban_4.png"', 'text="85000"'], ['text="Remove Ads"']),
    ],
    # The coin shop while the bundle's offer runs and ads are not removed: the first layout with the
    # bundle's coins, ribbon and count-down; bought, the bundle leaves the fourth.
    "shops-offer.script": [
        ("wait 0.5", ['tex="UI/iapnewshop/diban_1.png"', 'text="Fun Pack"', 'text="5500"', 'text="45%"',
                      'text="00:59:56"', 'text="$2.99"', 'text="Remove Ads"'], []),
        ("wait 2", ['text="00:59:54"'], ['text="00:59:56"']),
        ("tap-text $2.99", ["claimed by ZTLockCtlButton #7", "sound: sound/button.mp3"], []),
        ("wait 1", ["heard: purchase of kolibo.funpack succeeded, coins 5500,", 'tex="UI/iapnewshop/diban_4.png"'],
         ['text="Fun Pack"', 'text="Remove Ads"']),
    ],
    # The tile list of skin 3 with its fifth tile unlocked: that tile drawn, the others locked.
    "shops-tiles.script": [
        ("open UI_MaterialListLayer 3", ["opened UI_MaterialListLayer on the running scene at z 198",
                                         "sound: sound/popDialog.mp3"], []),
        ("wait 0.5", ['text="Tile Styles"', "UI_MaterialListCell", 'tex="kolibo/nums/5.png"'], []),
        ("tap-picture x.png", ["sound: sound/close_button.mp3"], []),
        ("wait 0.5", [], ["UI_MaterialListLayer"]),
    ],
    # Each dialog operation of the factory puts its screen on the hall's scene.
    "open_rows.script": [
        ("wait 4", ["UI_HallScene"], []),
        ("open createLevelUpDialog", ["opened UI_LevelUpDialog on the running scene"], []),
        ("open createRateDialog", ["opened UI_RateDialog on the running scene"], []),
        ("open createFreeCoinsDialog 8 -1", ["opened UI_FreeCoinsDialog on the running scene"], []),
        ("open createFinishLayer 120 0 0", ["opened UI_FinishLayer on the running scene"], []),
        ("open createFinishGetStarDialog", ["opened UI_FinishGetStarDialog on the running scene"], []),
        ("open createPrizeDrawLayer 9 2 0", ["opened UI_PrizeDrawLayer on the running scene"], []),
        ("open createPrizeRewardLayer 1 30", ["opened UI_PrizeReward on the running scene"], []),
        ("open createBuyChangeDialog 0", ["opened BuyChangeCntDialog on the running scene"], []),
        ("open createFinishChallengeLayer 2024 3 5 1 0 0", ["opened UI_FinishChallengeLayer on the running scene"], []),
        ("open createDailyBonusDialog", ["opened UI_DailyBonusDialog on the running scene"], []),
        ("open createDailyBonusReward 1 100 3", ["opened UI_DailyBonusReward on the running scene"], []),
        ("open createSettingDialog 0 0", ["opened UI_SettingDialog on the running scene"], []),
        ("open createStarBoxDialog 1", ["opened UI_StarBoxDialog on the running scene"], []),
        ("open createStatisticsDialog", ["opened UI_StatisticsDialog on the running scene"], []),
        ("open createLanguageDialog", ["opened UI_SettingLanguageDialog on the running scene"], []),
        ("open createShareDialog 0 0", ["opened UI_ShareDialog on the running scene"], []),
        ("open createVideoReward 1 100", ["opened UI_VideoReward on the running scene"], []),
        ("open createEndShowReward", ["opened UI_EndShowReward on the running scene"], []),
        ("open createCommonTipDialog 0", ["opened UI_CommonTipDialog on the running scene"], []),
        ("open createResueLayerLayer", ["opened UI_ResueLayer on the running scene"], []),
        ("open createPauseLayer 0", ["opened UI_PauseLayer on the running scene"], []),
        ("open createUpdateTipDialog 0", ["opened UI_UpdateTipDialog on the running scene"], []),
        ("open createUpdateReward", ["opened UI_UpdateReward on the running scene"], []),
        ("open createCountDownFreeVideo 1", ["opened ZTCountDownFreeVideo on the running scene"], []),
        ("open createZTCountDownFlip 0", ["opened ZTCountDownFlip on the running scene"], []),
    ],
}
# The activity scripts' clocks name their activity of the shipped calendar; the others that end a game
# with two or more played meet none (12:00 of 14 February 2024 lies between two).
ACTIVITIES_ON = ["--tutorial-done", "--player", "NEW_ACTIVE_OPEN_FLAG=true"]
BETWEEN_ACTIVITIES = ["--clock", "2024-02-14T12:00"]
# The start-up options of a script's run, beside --fresh; HERE is the scripts' folder.
OPTIONS = {"open_rows.script": ["--tutorial-done"],
           "test-panel.script": ["--tutorial-done", "--test-switches", "HERE/test-button.json"],
           "score-factor.script": ["--tutorial-done", "--player", "My_Coins=100"],
           "revive.script": ["--tutorial-done", "--saved-game", "HERE/saved-one-pair.json", "--player",
                             "BEST_SCORE=99999", "--player", "My_Coins=450", "--player", "App_first_launch=1"],
           "rescue.script": ["--tutorial-done"],
           "rescue-clock.script": ["--tutorial-done", "--player", "UI_TOOL7_TIPDONE=true", "--player", "My_Coins=100",
                                   "--player", "App_first_launch=1"],
           "ingame-notices.script": ["--tutorial-done", "--player", "PLAY_TIMES=2"],
           "postgame-periphery.script": ["--tutorial-done"],
           "count-box.script": ["--tutorial-done", "--player", "PLAY_TIMES=8"],
           # 10:00 of 5 May 2024, the period begun at 09:00 (1714899600).
           "count-box-open.script": ["--tutorial-done", "--clock", "2024-05-05T10:00", "--player",
                                     "COUNT_BOX_TIME_STAMP=1714899600", "--player", "COUNT_BOX_REMAIN_TIME=4"],
           "activity_calendar.script": ACTIVITIES_ON + ["--clock", "2024-01-18T08:30"],
           "activity_calendar-match.script": ACTIVITIES_ON + ["--clock", "2024-01-25T09:00", "--saved-game",
                                                              "HERE/saved-one-pair.json"],
           "activity_calendar-between.script": ACTIVITIES_ON + ["--clock", "2024-01-16T12:00"],
           "activity_postcard.script": ACTIVITIES_ON + ["--clock", "2024-01-18T09:00", "--seed", "3"],
           "activity_postcard-won.script": ACTIVITIES_ON + ["--clock", "2024-01-18T09:00", "--seed", "3", "--player",
                                                            "FIRST_SHOW_ACTION_GUIDE_0=true", "--data-file",
                                                            "activityData.data=HERE/postcard-eight-won.data"],
           # "Seaside" current and its start shown, two hours after its end.
           "activity_postcard-over.script": ACTIVITIES_ON + ["--clock", "2024-01-25T02:00", "--seed", "3", "--player",
                                                             "ACTIVITY_ID=2", "--player", "ACTIVITY_START_TIPS=true"],
           # The start minute of "Star League" (entry 3); an hour past its end for a player who had it.
           "activity_match.script": ACTIVITIES_ON + ["--clock", "2024-01-25T08:00", "--seed", "1",
                                                     "--saved-game", "HERE/saved-one-pair.json"],
           "activity_match-over.script": ACTIVITIES_ON + ["--clock", "2024-01-28T01:00", "--seed", "1", "--player",
                                                          "ACTIVITY_ID=3", "--player", "ACTIVITY_START_TIPS=true"],
           "ads.script": ["--player", "PLAY_TIMES=3"],
           "prize-wheel.script": ["--tutorial-done", "--player", "PLAY_TIMES=3"],
           # A new player has the coins given: the first launch's bookkeeping (0 coins) comes before them.
           "buy-hints.script": ["--tutorial-done", "--player", "My_Coins=120",
                                "--player", "GAME_PROP_TIPS_NUM=0", "--player", "PLAY_TIMES=3"],
           "buy-hints-short.script": ["--player", "My_Coins=119", "--player", "GAME_PROP_TIPS_NUM=0"],
           "tutorial-layers-replay.script": ["--player", "GAME_GUIDED=false"],
           "game_moves.script": ["--tutorial-done", "--seed", "7"],
           "language.script": ["--tutorial-done"],
           "pause-resume.script": ["--tutorial-done", "--seed", "7"],
           "exit-back-key.script": ["--tutorial-done", "--seed", "7"],
           "ingame-hud.script": ["--tutorial-done", "--seed", "7", "--player", "BEST_SCORE=100000", "--player",
                                 "My_Coins=250"],
           "ingame-hud-relaunch.script": ["--saved-game", "HERE/saved-one-pair.json"],
           "loading_hall.script": ["--tutorial-done"],
           "saved-damaged.script": ["--tutorial-done", "--player", "BEST_SCORE=5000", "--saved-game",
                                    "HERE/saved-score-beyond-best.json"],
           "saved-no-board.script": ["--tutorial-done", "--saved-game", "HERE/saved-no-board.json"],
           "loading_hall-continue.script": ["--saved-game", "HERE/saved-one-pair.json"],
           "game_end.script": ["--tutorial-done", "--player", "BEST_SCORE=5000", "--saved-game",
                               "HERE/saved-one-pair.json"],
           # 10:00 of 5 May 2024 (1714903200 in UTC, the tests' zone).
           "daily_goals.script": ["--tutorial-done", "--clock", "2024-05-05T10:00", "--player",
                                  "DAILYGOAL_START_TIME=1714903200", "--player",
                                  "GAME_TODAY_MERGE_NUMBER_COUNT_2024_125=200", "--player",
                                  "DAILYGOAL_CHALLENGE_TIMES=1", "--player", "STARTCHALLENGE=1710064800"],
           "daily_bonus.script": ["--tutorial-done", "--clock", "2024-05-05T10:00", "--player", "PLAY_TIMES=4",
                                  "--saved-game", "HERE/saved-one-pair.json"],
           "daily_bonus-next-day.script": ["--tutorial-done", "--clock", "2024-05-05T10:00", "--player",
                                           "PLAY_TIMES=5", "--player", "DAILYBONUS_LAST_LOADTIME=1714903200",
                                           "--player", "DAILYBONUS_DAY_COUNT=3", "--player",
                                           "UI_TOOL4_TIPDONE=true", "--saved-game", "HERE/saved-one-pair.json"],
           # 10:00 of 12 May 2024. Seed 4 makes the hint-following play win the 550 board of the 5th and
           # the 12th, seed 1 lose the 650 one of 29 April.
           "daily_challenge.script": ["--tutorial-done", "--clock", "2024-05-12T10:00", "--seed", "4"],
           "daily_challenge-trophy.script": ["--tutorial-done", "--clock", "2024-05-12T10:00", "--seed", "4",
                                             "--data-file", "statisticsdata.json=HERE/daily_challenge-nine-won.json",
                                             "--player", "PLAYER_LEVEL=37", "--player", "ISFIRSTCHALLENGE=true"],
           "daily_challenge-lost.script": ["--tutorial-done", "--clock", "2024-05-12T10:00", "--seed", "1",
                                           "--player", "ISFIRSTCHALLENGE=true"],
           "cross-promotion.script": ["--tutorial-done", "--trace-java", "--saved-game", "HERE/saved-one-pair.json",
                                      "--player", "PLAY_TIMES=5", "--app-config",
                                      "HERE/cross-promotion.json"] + BETWEEN_ACTIVITIES,
           "promo_views.script": ["--tutorial-done", "--trace-java", "--app-config", "HERE/cross-promotion.json"],
           # Coins for videos: a substitute interstitial needs two finished games; the more-games bubble
           # five and the list (cross-promotion.json switches it on); the offer a stored period, two hours
           # from the clock's 10:00 of 5 May 2024 (1714903200 in UTC).
           "coins_for_videos.script": ["--tutorial-done", "--player", "PLAY_TIMES=2"],
           "coins_for_videos-more.script": ["--tutorial-done", "--player", "PLAY_TIMES=5", "--app-config",
                                            "HERE/cross-promotion.json"],
           "coins_for_videos-more-relaunch.script": ["--app-config", "HERE/cross-promotion.json"],
           "coins_for_videos-offer.script": ["--tutorial-done", "--clock", "2024-05-05T10:00", "--player",
                                             "BUYSPECIALTIMEEND=1714910400"],
           # The Java trace shows the promoted app's attribution reports and its store page.
           "shops.script": ["--tutorial-done", "--trace-java"], "shops-relaunch.script": ["--tutorial-done"],
           # The bundle's offer ends an hour after the start.
           "shops-offer.script": ["--tutorial-done", "--clock", "2024-05-05T10:00", "--player",
                                  "BUYSPECIALTIMEEND=1714906800"],
           "shops-tiles.script": ["--tutorial-done", "--player", "Material3_block4=true"],
           "result.script": ["--tutorial-done", "--player", "PLAY_TIMES=0", "--player", "BEST_SCORE=120",
                             "--saved-game", "HERE/saved-one-pair-chasing-best.json"] + BETWEEN_ACTIVITIES,
           "game_end_addition.script": ["--tutorial-done", "--trace-java", "--saved-game",
                                        "HERE/saved-last-addition.json"],
           "result-second.script": ["--player", "PLAY_TIMES=2", "--player", "pre_star=1", "--saved-game",
                                    "HERE/saved-one-pair.json"] + BETWEEN_ACTIVITIES}
# A script whose run is followed by a second launch of the host on the same data folder, running this
# script: what the player meets when they come back to the app.
RELAUNCH = {"cloud.script": "cloud-relaunch.script", "language.script": "language-relaunch.script", "ingame-hud.script": "ingame-hud-relaunch.script",
            "exit-back-key.script": "exit-back-key-relaunch.script", "buy-hints.script": "buy-hints-short.script",
            "tutorial-layers.script": "tutorial-layers-replay.script",
            "loading_hall.script": "loading_hall-continue.script", "result.script": "result-second.script",
            "saved-damaged.script": "saved-damaged-relaunch.script",
            "coins_for_videos-more.script": "coins_for_videos-more-relaunch.script", "shops.script": "shops-relaunch.script"}
# Game settings a script's run replaces in the packaged app configuration. The first start is a new
# day, whose resets start the interstitials' cool-down: the ads run shows them back to back.
SETTINGS = {"ads.script": {"05_MiniGameTimeForFinishInter": 0}}
PACKAGED_APP_CONFIG = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Configs",
                                   "JSON", "appconfig.json")


def app_config_with(settings, folder):
    """The packaged app configuration with these game settings replaced, as a file of the folder."""
    with open(PACKAGED_APP_CONFIG) as f:
        config = json.load(f)
    config["game_function_setting"].update(settings)
    path = os.path.join(folder, "appconfig.json")
    with open(path, "w") as f:
        json.dump(config, f)
    return path


# Java calls a run must have made (its --trace-java lines, printed to standard error).
JAVA_CALLS = {
    # The finished game raised the SDK's level-play count from 0 (OrvaneSta::getLevelPlayTimes).
    "game_end_addition.script": ['[java] NBUserDefault.setIntegerForKey["sta_level_play",1]'],
    # Each tap reached the façade through its view's native: the responder heard it, and a page opened.
    "promo_views.script": ['[java] OrvaneGameShowResponder.didClickInterstitial["hall",',
                           '[java] OrvaneGameShowResponder.didClickMore["wall"]',
                           "[java] OrvaneGameShowResponder.didCloseMore[]",
                           '[java] OrvaneGameShowResponder.didClickBanner["hall",',
                           '[java] OrvaneGameShowResponder.didHideBanner["hall"]',
                           '[java] NBHelper.openStoreURL["com.example.one",'],
    # The interstitial the result layer asked the ad layer for came from the campaign's view, and the
    # row's first game opened its store page.
    "cross-promotion.script": ['[java] QXJni.showOrvaneInterstitialOnly[""]', "[java] NBScreenShower.doShow[]",
                               '[java] OrvaneGameShowResponder.didDisplayInterstitial["",',
                               "[java] OrvaneGameShowResponder.didCloseInterstitial[]",
                               '[java] NBHelper.openStoreURL["com.example.one",'],
    # The promoted app's impression as it opened, then its click and its store page.
    "shops.script": ['[java] UnityAdjust.adjustTrackUrl["https://view.attribution.invalid/impression/{tracker}?',
                     '"dialog","creative_1"]',
                     '[java] UnityAdjust.adjustTrackUrl["https://app.attribution.invalid/{tracker}?',
                     '[java] QXJni.gotoAppStore["com.tarnwick.android.quaydaily"]'],
}

# After the last command: what the end of the run shows.
FINAL = {"open_rows.script": (["UI_HallScene", "ZTCountDownFlip"], []),
         "test-panel.script": (["UI_TestButtonDialog", "UI_FinishGetStarDialog", "UI_StarBoxDialog"], []),
         "score-factor.script": (["GameScene"], ["ScoreFactorRiseNew"]),
         "revive.script": (["UI_FinishLayer"], ["ReviveGameDialog"]), "rescue.script": (["GameScene"], []),
         "rescue-clock.script": (["GameScene"], ["UI_ResueLayer"]),
         "ingame-notices.script": (["UI_NoMoreMoves"], []),
         "postgame-periphery.script": (["GameScene"], ["UI_StarBoxDialog"]),
         "count-box.script": (["GameScene", "kolibo/bigbox.png"], []),
         "count-box-open.script": (["GameScene"], ["CDBoxRewardLayer", "kolibo/bigbox.png"]),
         "shops.script": (["UI_HallScene"], ["UI_PopularizeDialog", "UI_IAPNewShopDialog"]),
         "shops-relaunch.script": (["UI_IAPNewShopDialog"], []),
         "shops-offer.script": (["UI_IAPNewShopDialog"], []), "shops-tiles.script": (["UI_HallScene"], []),
         "activity_calendar.script": (["UI_HallPageStart"], []), "activity_calendar-match.script": (["UI_HallScene"], []),
         "activity_calendar-between.script": (["UI_HallScene"], []),
         "activity_postcard.script": (["UI_HallScene"], ["UI_PostcardDialog"]),
         "activity_postcard-won.script": (["UI_HallPageCollection"], ["UI_PostcardDialog"]),
         "activity_postcard-over.script": (["UI_HallScene"], ["UI_ActivityEndDialog"]),
         "activity_match.script": (["GameScene"], ["UI_MatchDialog"]),
         "activity_match-over.script": (["UI_HallScene"], ["UI_ActivityEndDialog"]),
         "cloud.script": ([], []), "cloud-relaunch.script": ([], []),
         "tip_dialog.script": ([], ["UI_CommonTipDialog"]), "dialogs.script": ([], ["UI_CommonTipDialog"]), "attribution.script": ([], []),
         "notifications.script": ([], []), "ads.script": ([], ["AdLoading"]),
         "prize-wheel.script": ([], ["UI_PrizeDrawLayer"]), "buy-hints.script": (["GameScene"], ["BuyChangeCntDialog"]),
         "buy-hints-short.script": (["UI_FreeCoinsDialog"], ["BuyChangeCntDialog"]),
         "tutorial-layers.script": (["UI_HallScene"], ["GameScene"]),
         "tutorial-layers-replay.script": (["UI_HallScene"], ["GameScene"]),
         "game_moves.script": (["GameScene"], []),
         "app_frame.script": (["GameScene"], ["UI_ExitLayer", "UI_PauseLayer"]),
         "game_end.script": (["UI_HallScene"], ["GameScene"]),
         "daily_goals.script": (["UI_HallPageCollection"], ["UI_DailyGoalsReward"]),
         "daily_bonus.script": (["GameScene"], ["UI_DailyBonusDialog"]),
         "daily_bonus-next-day.script": (["GameScene"], ["UI_DailyBonusDialog"]), "tutorial.script": (["UI_HallScene"], ["GameScene"]),
         "ingame-hud.script": (["GameScene"], ["UI_HallScene"]),
         "ingame-hud-relaunch.script": (["GameScene"], ["UI_LevelUpDialog"]),
         "language.script": (["GameScene"], []), "language-relaunch.script": (["UI_SettingDialog"], []),
         "pause-resume.script": (["GameScene"], ["UI_PauseLayer", "UI_SettingDialog"]),
         "exit-back-key.script": (["UI_ExitLayer"], []), "exit-back-key-relaunch.script": (["GameScene"], []),
         "loading_hall.script": (["GameScene"], ["UI_HallScene"]),
         "loading_hall-continue.script": (["GameScene"], ["UI_HallScene"]),
         "result.script": (["GameScene"], ["UI_FinishLayer"]),
         "game_end_addition.script": (["UI_FinishLayer"], ["No pairs? Tap + to add numbers"]), "result-second.script": (["GameScene"], ["UI_FinishLayer"]),
         "saved-damaged.script": (["UI_HallScene"], ["GameScene"]),
         "daily_challenge.script": (["UI_HallScene"], ["GameScene"]),
         "daily_challenge-trophy.script": (["UI_badgeTableViewScene"], ["UI_ChallengeTableViewLayer"]),
         "daily_challenge-lost.script": (["UI_DailyChallengeScene"], ["UI_ChallengeTipsDialog"]),
         "cross-promotion.script": (["UI_FinishLayer"], []), "promo_views.script": (["UI_HallScene"], []),
         "coins_for_videos.script": (["UI_FreeCoinsDialog"], ["UI_CommonTipDialog"]),
         "coins_for_videos-more.script": (["UI_HallScene"], ["UI_GameCenterScene"]),
         "coins_for_videos-more-relaunch.script": (["UI_GameCenterScene"], []),
         "coins_for_videos-offer.script": (["UI_HallScene"], ["UI_PromotionBuyDialog"]),
         "saved-damaged-relaunch.script": (["GameScene"], []), "saved-no-board.script": (["UI_HallScene"], [])}


def blocks_of(lines):
    """The lines printed after each command, by command, in order."""
    blocks, current = [], None
    for line in lines:
        if line.startswith("> "):
            current = (line[2:], [])
            blocks.append(current)
        elif current:
            current[1].append(line)
    return blocks


def main(launcher, script):
    here = os.path.dirname(os.path.abspath(script))
    first = script.rsplit("/", 1)[-1]
    with tempfile.TemporaryDirectory() as folder:
        data = os.path.join(folder, "data")
        os.mkdir(data)
        for name in [first] + ([RELAUNCH[first]] if first in RELAUNCH else []):
            options = [o.replace("HERE/", here + "/") for o in OPTIONS.get(name, [])]
            # A script with a relaunch keeps its data folder for the second run; the others start fresh.
            folder_option = ["--data", data] if first in RELAUNCH else ["--fresh"]
            command = [launcher] + folder_option + options + ["--script", os.path.join(here, name)]
            if name in SETTINGS:
                command += ["--app-config", app_config_with(SETTINGS[name], folder)]
            run = subprocess.run(command, capture_output=True, text=True, timeout=120)
            if check(name, run):
                return 1
    return 0


def check(name, run):
    failures = []
    if run.returncode != 0:
        failures.append("the host exited with %d" % run.returncode)
    if "Exception in thread" in run.stdout + run.stderr or "\tat " in run.stderr:
        failures.append("a Java stack trace was printed")
    blocks = blocks_of(run.stdout.splitlines())
    used = 0
    for command, shown, gone in CHECKS[name]:
        found = next((i for i in range(used, len(blocks)) if blocks[i][0] == command), None)
        if found is None:
            failures.append("no command %r in the output" % command)
            continue
        used = found + 1
        text = "\n".join(blocks[found][1])
        failures += ["after %r the screen does not show %r" % (command, t) for t in shown if t not in text]
        failures += ["after %r the screen still shows %r" % (command, t) for t in gone if t in text]
    failures += ["no Java call %r" % call for call in JAVA_CALLS.get(name, []) if call not in run.stderr]
    last = "\n".join(blocks[-2][1]) if len(blocks) >= 2 else ""
    shown, gone = FINAL[name]
    failures += ["at the end the screen does not show %r" % t for t in shown if t not in last]
    failures += ["at the end the screen still shows %r" % t for t in gone if t in last]
    for failure in failures:
        print("FAIL:", failure)
    if failures:
        print(run.stdout[-4000:])
        print(run.stderr[-2000:], file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
