#pragma once

#include <vector>

// The saved progress of one timed activity: its id and which of its levels the player has won
// (entry k is level k + 1: 1 won, 0 not). Postcard collections have one flag per level, other
// activities none. Held by value by the activity manager.
class ActivityData {
public:
    virtual ~ActivityData() = default;
    virtual int getId() const { return id_; }
    virtual void setId(int id) { id_ = id; }

    std::vector<int> levelFlags;

private:
    int id_ = -1;  // -1 marks a record not filled yet
};
