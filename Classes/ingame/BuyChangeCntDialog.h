#pragma once

#include <string>

#include "bridge/AdTypes.h"
#include "engine/widgets/ControlButton.h"
#include "toolkit/DialogShell.h"
#include "toolkit/VoDialog.h"

class BuyChangeCntDelegate;

namespace engine {
class NineSliceSprite;
}

// Offers 3 hints when the player has none left: for 120 coins, or for a rewarded video when one is
// ready (the free button, and a taller frame). The first tap on either button locks both choices. A
// purchase attempt tells the opener whether the coins were there (and takes them); a video that paid
// tells it so; every other way out tells nothing. Every way ends with the close animation.
class BuyChangeCntDialog : public VoDialog {
public:
    static constexpr int kPrice = 120;
    static constexpr int kVideoTokenId = 30;

    BuyChangeCntDialog() = default;
    // Null when init fails. The purchases made in this game change nothing of the offer.
    static BuyChangeCntDialog* create(int purchases);
    using VoDialog::init;
    virtual bool init(int purchases);
    virtual BuyChangeCntDelegate* getDelegate() const { return delegate_; }
    // Not owned; may be null.
    virtual void setDelegate(BuyChangeCntDelegate* delegate) { delegate_ = delegate; }
    const char* kindName() const override { return "BuyChangeCntDialog"; }

    void OnBuy(engine::Ref* sender, engine::ControlEvent event);
    void OnVideo(engine::Ref* sender, engine::ControlEvent event);
    void OnClose(engine::Ref* sender, engine::ControlEvent event);
    void OnVideoDidReward(AdTypes kind, const std::string& first, const std::string& second);
    void OnVideoDidClose(AdTypes kind, const std::string& first, const std::string& second);

private:
    engine::ControlButton* makeButton(const char* picture,
                                      void (BuyChangeCntDialog::*handler)(engine::Ref*,
                                                                          engine::ControlEvent));
    void buildBuyRow(engine::ControlButton* button);
    void close();

    bool videoReady_ = false;
    int price_ = kPrice;
    bool buyAllowed_ = true;
    bool videoAllowed_ = true;
    bool rewarded_ = false;
    BuyChangeCntDelegate* delegate_ = nullptr;
    DialogShell shell_;

    engine::NineSliceSprite* frame_ = nullptr;
    engine::ControlButton* buyButton_ = nullptr;
    engine::ControlButton* freeButton_ = nullptr;
    engine::ControlButton* closeButton_ = nullptr;
};
