#pragma once

#include <array>
#include <string>

#include "analytics/TAData.h"

// What analytics reads of the player: the player data's counters and the UI language. The application
// frame installs it before anything touches analytics, since the player data itself calls analytics
// on every change and cannot be called back from there.
class TAPlayerSource : public TAData::PlayerSource {
public:
    // Installs the one source of the process into TAData.
    static void install();

    int finishedGames() override;
    TAData::PlayerFacts facts() override;
    std::string language() override;
    std::array<int, 7> countButton(TaEventBtnType type) override;
};
