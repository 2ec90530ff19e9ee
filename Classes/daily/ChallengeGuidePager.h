#pragma once

// What the guide's page view tells the guide dialog at the end of a drag: snap to a whole page.
class ChallengeGuidePager {
public:
    virtual void checkTableViewPos() = 0;

protected:
    ~ChallengeGuidePager() = default;
};
