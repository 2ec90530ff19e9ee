#pragma once

#include "toolkit/VoDialog.h"

class BuyChangeCntDelegate;

// The dialog that buys a prop with coins or a rewarded video; the opener passes the purchases made
// in this game. So far only what the code that opens it relies on: it opens and closes. Its content
// comes with the in-game screens.
class BuyChangeCntDialog : public VoDialog {
public:
    BuyChangeCntDialog() = default;
    // Null when init fails.
    static BuyChangeCntDialog* create(int purchases);
    using VoDialog::init;
    virtual bool init(int);
    virtual BuyChangeCntDelegate* getDelegate() const { return delegate_; }
    // Not owned; may be null.
    virtual void setDelegate(BuyChangeCntDelegate* delegate) { delegate_ = delegate; }
    const char* kindName() const override { return "BuyChangeCntDialog"; }

private:
    BuyChangeCntDelegate* delegate_ = nullptr;
};
