#pragma once

// One entry of the list of months of daily-challenge history: a year heading, or one month with the
// days of it whose daily challenge the player won. A plain record copied by value.
struct ChallengeData {
    bool isTitle = false;
    bool isCurrentMonth = false;
    int year = 0;
    int month = 0;  // 1 to 12; 0 in a heading
    int winDays = 0;
    int monthDays = 0;
};
