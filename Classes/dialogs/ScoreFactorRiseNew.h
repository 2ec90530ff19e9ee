#pragma once

#include <string>

#include "bridge/AdTypes.h"
#include "engine/widgets/ControlButton.h"
#include "toolkit/DialogShell.h"
#include "toolkit/VoDialog.h"

namespace engine {
class Label;
class NineSliceSprite;
class Sprite;
}  // namespace engine

// The dialog of a higher round multiplier: it shows the step from x(m − 1) to xm and pays a few coins
// on its claim button or, when a rewarded video is ready, more after watching it. The coins fly to the
// top bar and are credited as they land; the dialog then fades, may leave room for an interstitial, and
// closes, posting GAME_SCORE_FACTOR_RISE_NEW_CLOSE once, which brings the game scene's round banner.
class ScoreFactorRiseNew : public VoDialog {
public:
    ScoreFactorRiseNew() = default;
    ~ScoreFactorRiseNew() override = default;

    // Null when init fails.
    static ScoreFactorRiseNew* create(int multiplier);
    using VoDialog::init;
    virtual bool init(int multiplier);
    // The coin icon's height on the buttons, set before anything is built.
    virtual void initPara();
    const char* kindName() const override { return "ScoreFactorRiseNew"; }

    // The claim reward of the multiplier; the video reward of the video grade.
    int getFactorRewordNum() const;
    int getVideoRewardNums() const;
    static int claimRewardFor(int multiplier);
    static int videoRewardFor(int videoLevel);
    // Kept for the tables' sake; nothing uses them.
    static int getFactorVideoStepNum() { return 30; }
    static int getFactorVideoMax() { return 300; }
    bool hasVideo() const { return videoAvailable_; }

    void onRewardBtnClick(engine::Ref* sender, engine::ControlEvent event);
    void onVideoRewardBtnClick(engine::Ref* sender, engine::ControlEvent event);
    void onCloseBtnClick(engine::Ref* sender, engine::ControlEvent event);
    void OnVideoDidReward(AdTypes kind, const std::string& placement, const std::string& extra);
    void OnVideoDidClose(AdTypes kind, const std::string& placement, const std::string& extra);
    void OnInterstitialDidClose(AdTypes kind, const std::string& placement, const std::string& extra);

    // The coins fly and are credited as they land; the dialog fades out over 0.3 s and closes 0.2 s
    // later.
    void rewardCoin(int coins);
    // An interstitial when the finish-ad gate allows one; told to the shared helper either way.
    bool showInterAd();
    // Nothing while an interstitial is awaited; else an interstitial first when due, else the close
    // animation (0.5 s, growing), whose end posts the close notification.
    void close();

private:
    engine::ControlButton* makeButton(const char* picture, int coins, float amountAt,
                                      void (ScoreFactorRiseNew::*handler)(engine::Ref*,
                                                                          engine::ControlEvent));
    void buildFrame();

    DialogShell shell_;
    float coinHeightRatio_ = 0.5f;
    int multiplier_ = 0;
    int claimReward_ = 0;
    int videoLevel_ = 1;
    bool videoRewarded_ = false;
    bool interOnClose_ = true;
    bool waitingInter_ = false;
    bool claimEnabled_ = true;
    bool videoEnabled_ = true;
    bool videoAvailable_ = false;

    engine::NineSliceSprite* panel_ = nullptr;
    engine::Sprite* ribbon_ = nullptr;
    engine::Label* title_ = nullptr;
    engine::NineSliceSprite* innerFrame_ = nullptr;
    engine::Label* tip_ = nullptr;
    engine::Label* scoreTip_ = nullptr;
    engine::ControlButton* claimButton_ = nullptr;
    engine::ControlButton* videoButton_ = nullptr;
};
