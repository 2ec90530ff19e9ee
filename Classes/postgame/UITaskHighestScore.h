#pragma once

// The pop-up task of the day's highest score. So far its flag, which the loading scene clears.
class UITaskHighestScore {
public:
    // The highest-score tip was shown since the app was opened.
    static bool bHaveTip;
};
