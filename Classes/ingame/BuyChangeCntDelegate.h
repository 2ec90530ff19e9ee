#pragma once

// What the opener of the prop purchase dialog hears: the dialog ended (true when a prop was bought
// with coins), or a rewarded video paid for the prop.
class BuyChangeCntDelegate {
public:
    virtual void onBuyChangeCntEnd(bool bought) = 0;
    virtual void onRewardChangeCntVByVideo() = 0;

protected:
    ~BuyChangeCntDelegate() = default;
};
