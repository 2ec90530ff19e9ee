#pragma once

// The pop-up task of the special offer's daily tip. So far its flag, which the loading scene clears.
class UITaskSpecialBuy {
public:
    // The offer's tip was shown since the app was opened.
    static bool toDayHasTip;
};
