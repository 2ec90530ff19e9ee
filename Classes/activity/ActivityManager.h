#pragma once

#include <vector>

// The timed-activity manager: which activity runs, its progress and its rewards.
class ActivityManager {
public:
    static ActivityManager* instance();

    // The current timed activity: whether it is open, its id, and its type (0 postcard collection,
    // 1 ranking match). Until activities are loaded none is open.
    virtual bool getIsOpen() const { return isOpen_; }
    virtual int getID() const { return id_; }
    virtual int getType() const { return type_; }

    // Runs the manager's initialisation again, as when timed activities are switched on for the player.
    void openActivity();

    // The 0-based collect board (0 to 74) that a level of the current activity (counted from 1) is
    // played on; 0 for a level the activity does not list.
    int getPlayId(int levelIndex) const;

    // The periodic tick, once per accumulated second from the global tick; it acts on every 6th call.
    void update();
    // The ticks so far.
    int getUpdateCount() const { return updateCount_; }

    ActivityManager(const ActivityManager&) = delete;
    ActivityManager& operator=(const ActivityManager&) = delete;

private:
    ActivityManager();
    virtual ~ActivityManager() = default;
    void init();

    bool isOpen_ = false;
    int id_ = 0;
    int type_ = 0;
    // The current activity's "levels": the 1-based board of each level, in level order.
    std::vector<int> levels_;
    int updateCount_ = 0;
};
