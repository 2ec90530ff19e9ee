#pragma once

#include <string>
#include <vector>

#include "engine/math/Size.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/TableView.h"
#include "hall/LanguageData.h"
#include "hall/UI_SettingLanguageDelegate.h"
#include "toolkit/DialogShell.h"

namespace engine {
class Label;
class NineSliceSprite;
class Sprite;
}  // namespace engine

// The language picker: the current language, the device's language when the game has it and it is not
// the current one ("recommended"), then every other language of "xdata/language.json", in a scrolling
// table under section titles. A tap ticks a language; OK applies a changed choice once the dialog has
// closed (the stored preference, the texts, EVENT_CHANGE_LANGUAGE and the analytics language), the
// close button drops it.
class UI_SettingLanguageDialog : public engine::Layer,
                                 private engine::TableViewDataSource,
                                 private engine::TableViewDelegate {
public:
    UI_SettingLanguageDialog() = default;
    ~UI_SettingLanguageDialog() override = default;
    // Null when init fails.
    static UI_SettingLanguageDialog* create();
    bool init() override;
    const char* kindName() const override { return "UI_SettingLanguageDialog"; }

    // The rows of the table, from the language names, the device's and the current language.
    virtual void initData();
    // The frame, its title, close and OK buttons and the panel the table stands in.
    virtual void initScrollBg();
    virtual void createTableView();

    // Not owned; the picker makes no call on it.
    UI_SettingLanguageDelegate* getDelegate() const { return delegate_; }
    void setDelegate(UI_SettingLanguageDelegate* delegate) { delegate_ = delegate; }

    void toCloseMenuItem(engine::Ref* sender, engine::ControlEvent event);
    void toOkMenuItem(engine::Ref* sender, engine::ControlEvent event);
    // Closes with the dialog animation, then ExitFinishCall.
    void removeSp(engine::Ref* sender);
    // Applies the choice when it differs from the language at opening; the arguments have no effect.
    void ExitFinishCall(int, const std::string&);
    // No flow calls these; they do nothing.
    void moveInFinish();
    void ScrollToRow(int row);

private:
    // The table's questions and the cell tap.
    long numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, long index) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, long index) override;
    void tableCellTouched(engine::TableView* table, engine::TableCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;

    void addLanguageRow(const std::string& code, const std::string& name, bool ticked);
    void addTitleRow(const std::string& key);

    engine::Size designSize_;
    std::vector<LanguageData> rows_;
    std::string chosenCode_;
    std::string codeAtOpening_;
    long tickedRow_ = 1;
    UI_SettingLanguageDelegate* delegate_ = nullptr;
    DialogShell shell_;
    engine::Size tableSize_{625.0f, 600.0f};
    engine::Vec2 tablePosition_{0.0f, 19.0f};

    engine::NineSliceSprite* frame_ = nullptr;
    engine::NineSliceSprite* titleBar_ = nullptr;
    engine::Label* title_ = nullptr;
    engine::ControlButton* closeButton_ = nullptr;
    engine::ControlButton* okButton_ = nullptr;
    engine::Label* okText_ = nullptr;
    engine::NineSliceSprite* innerPanel_ = nullptr;
    engine::TableView* table_ = nullptr;
};
