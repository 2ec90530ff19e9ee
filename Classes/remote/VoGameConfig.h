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
};
