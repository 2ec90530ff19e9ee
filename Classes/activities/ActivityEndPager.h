#pragma once

// What the end dialog's page view tells the dialog at the end of a drag: snap to a whole page.
class ActivityEndPager {
public:
    virtual void checkTableViewPos() = 0;

protected:
    ~ActivityEndPager() = default;
};
