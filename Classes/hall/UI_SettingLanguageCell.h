#pragma once

#include "engine/widgets/TableCell.h"
#include "hall/LanguageData.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

// A language row of the picker: the language's name on a bar, and the tick when it is the chosen one.
class UI_SettingLanguageCell : public engine::TableCell {
public:
    static constexpr const char* kReuseId = "language";

    UI_SettingLanguageCell() = default;
    // The argument has no effect.
    static UI_SettingLanguageCell* create(int);
    bool init() override;
    const char* kindName() const override { return "UI_SettingLanguageCell"; }

    void SetData(const LanguageData& data);
    void selectCell();
    void disSelectCell();

private:
    engine::Sprite* bar_ = nullptr;
    engine::Label* name_ = nullptr;
    engine::Sprite* tick_ = nullptr;
};
