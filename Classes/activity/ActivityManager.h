#pragma once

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

    ActivityManager(const ActivityManager&) = delete;
    ActivityManager& operator=(const ActivityManager&) = delete;

private:
    ActivityManager();
    virtual ~ActivityManager() = default;
    void init();

    bool isOpen_ = false;
    int id_ = 0;
    int type_ = 0;
};
