#pragma once

#include "engine/scene/Layer.h"
#include "hall/UI_SettingLanguageDelegate.h"

// The language dialog. So far only what the code that opens it relies on: it opens, closes and
// hands back its delegate. Its content comes with the hall's screens.
class UI_SettingLanguageDialog : public engine::Layer {
public:
    UI_SettingLanguageDialog() = default;
    // Null when init fails.
    static UI_SettingLanguageDialog* create();
    bool init() override;
    const char* kindName() const override { return "UI_SettingLanguageDialog"; }

    UI_SettingLanguageDelegate* getDelegate() const { return delegate_; }
    void setDelegate(UI_SettingLanguageDelegate* delegate) { delegate_ = delegate; }

private:
    UI_SettingLanguageDelegate* delegate_ = nullptr;
};
