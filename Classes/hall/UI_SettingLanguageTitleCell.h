#pragma once

#include "engine/widgets/TableCell.h"
#include "hall/LanguageData.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

// A section title of the language picker ("Current language", "Recommended", "Other languages").
class UI_SettingLanguageTitleCell : public engine::TableCell {
public:
    static constexpr const char* kReuseId = "title";

    UI_SettingLanguageTitleCell() = default;
    // The argument has no effect.
    static UI_SettingLanguageTitleCell* create(int);
    bool init() override;
    const char* kindName() const override { return "UI_SettingLanguageTitleCell"; }

    void SetData(const LanguageData& data);

private:
    engine::Sprite* bar_ = nullptr;
    engine::Label* text_ = nullptr;
};
