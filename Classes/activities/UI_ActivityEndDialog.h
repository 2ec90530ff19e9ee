#pragma once

#include "toolkit/VoDialog.h"

// The ended-activity dialog. So far its frame, title and close; closing tells the hall and the tab
// bar ("EVENT_ACTIVITY_TIPSCAHNGE", "EVENT_ACTIVITY_DIALOG_CLOSE"). The final ranking of a match and
// the postcards of a collection come with the activity screens.
class UI_ActivityEndDialog : public VoDialog {
public:
    UI_ActivityEndDialog() = default;
    // Null when init fails. match: non-zero for a ranking match, 0 for a postcard collection.
    static UI_ActivityEndDialog* create(int match);
    using VoDialog::init;
    virtual bool init(int match);
    const char* kindName() const override { return "UI_ActivityEndDialog"; }

    bool isMatch() const { return match_; }

private:
    bool match_ = false;
};
