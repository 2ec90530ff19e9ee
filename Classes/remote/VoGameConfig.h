#pragma once

// The remote game settings the rest of the game reads, each with its default at this call site.
class VoGameConfig {
public:
    // Flip-card interstitials allowed per day.
    static int GetFlipTimesOneDay();
    // Load failures after which the flip-card interstitial is requested one grade lower.
    static int GetFlipRequestTypeDowngradeLevel();
    // Cross-promotion interstitials allowed per day.
    static int GetOcbTimesOneDay();
    // Seconds between idle reminders in a game.
    static int GetGameRemindCD();
    // Seconds: the least gap between interstitials, and the least game length for a game-over
    // interstitial right after one.
    static int GetMiniGameTimeForFinishInter();
    // Seconds: the least gap before a tool-use interstitial.
    static int GetMiniUseToolsForInter();
    // Finished games from which banners, the big banner and native ads may show.
    static int GetBannerAdStartLevel();
    // Finished games from which interstitials may show.
    static int GetInterAdStartLevel();
    // Finished games from which the more-games list is fetched (0: never).
    static int GetMoreStartLevel();
    // 1: the more-games list is fetched at every start, else at the first start of a day.
    static int GetMoreStartDay();
    // Games during which the bonus-video offer stays away after it showed.
    static int GetBounsDisapreLevelNum();
};
