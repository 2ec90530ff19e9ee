#pragma once

#include "engine/math/Vec2.h"
#include "toolkit/VoDialog.h"

// The free-coins dialog (coins for a rewarded video). So far only what other screens rely on: it
// opens and closes, and `instance` is the open one, null while none is open. Its content and its
// reward come with the shop's screens.
class UI_FreeCoinsDialog : public VoDialog {
public:
    static UI_FreeCoinsDialog* instance;

    UI_FreeCoinsDialog() = default;
    ~UI_FreeCoinsDialog() override;

    // Null when init fails. A level below 1 means the games played + 2.
    static UI_FreeCoinsDialog* create(int source, int level, const engine::Vec2& flyTarget);
    using VoDialog::init;
    virtual bool init(int source, int level);
    const char* kindName() const override { return "UI_FreeCoinsDialog"; }

    int getSource() const { return source_; }
    int getLevel() const { return level_; }
    const engine::Vec2& getFlyTarget() const { return flyTarget_; }

private:
    int source_ = 0;
    int level_ = 0;
    engine::Vec2 flyTarget_;
};
