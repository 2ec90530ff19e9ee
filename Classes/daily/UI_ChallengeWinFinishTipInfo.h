#pragma once

#include <string>

#include "engine/scene/Layer.h"
#include "toolkit/DialogShell.h"

class UI_ChallengeWinFinishTipInfoDelegate;

namespace engine {
class ColorLayer;
class Ref;
}  // namespace engine

// A challenge result shown as a tip: mode 1 the win's text, 2 the day's crown, 3 the trophy won with
// its name; any other mode only the glow. It has no control: its creator closes it with StartExit, and
// the delegate then hears the mode, once.
class UI_ChallengeWinFinishTipInfo : public engine::Layer {
public:
    UI_ChallengeWinFinishTipInfo() = default;
    // Null when init fails.
    static UI_ChallengeWinFinishTipInfo* create(int mode, UI_ChallengeWinFinishTipInfoDelegate* delegate,
                                                int tier, int year, int month, int day);
    using engine::Layer::init;
    virtual bool init(int mode, int tier, UI_ChallengeWinFinishTipInfoDelegate* delegate, int year, int month,
                      int day);
    const char* kindName() const override { return "UI_ChallengeWinFinishTipInfo"; }

    void StartExit(engine::Ref* sender);
    // Tells the delegate once.
    void ExitFinishCall(int, const std::string&);

    int getMode() const { return mode_; }

private:
    int mode_ = 0;
    int tier_ = 0;
    UI_ChallengeWinFinishTipInfoDelegate* delegate_ = nullptr;
    int year_ = 0;
    int month_ = 0;
    int day_ = 0;
    DialogShell shell_;
    engine::ColorLayer* dim_ = nullptr;
    engine::Node* content_ = nullptr;
};
