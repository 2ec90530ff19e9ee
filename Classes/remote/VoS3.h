#pragma once

// The remote game settings as the app configuration carries them: each getter looks its key up again
// at every call, so a configuration that arrives later takes effect at the next call.
class VoS3 {
public:
    static int GetFlipTimesOneDay();
    static int GetFlipRequestTypeDowngradeLevel();
    static int GetOcbTimesOneDay();
    static int GetGameRemindCD();
    static int GetMiniGameTimeForFinishInter();
    static int GetMiniUseToolsForInter();
    static int GetBannerAdStartLevel();
    static int GetInterAdStartLevel();
    static int GetMoreStartLevel();
    static int GetMoreStartDay();
    static int GetBounsDisapreLevelNum();
};
