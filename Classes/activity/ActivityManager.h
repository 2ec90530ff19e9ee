#pragma once

// The timed-activity manager: which activity runs, its progress and its rewards.
class ActivityManager {
public:
    static ActivityManager* instance();

    // Runs the manager's initialisation again, as when timed activities are switched on for the player.
    void openActivity();

    ActivityManager(const ActivityManager&) = delete;
    ActivityManager& operator=(const ActivityManager&) = delete;

private:
    ActivityManager();
    void init();
};
