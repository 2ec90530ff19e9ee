/*
 * Builds a scrolling list of languages and applies the player's choice after the dialog has
 * closed. initData turns the language names into rows_, the one list from which the table
 * callbacks take count, height and content. A tap only moves the tick and changes chosenCode_;
 * nothing is stored yet. Closing leads through shell_ to ExitFinishCall, which compares
 * chosenCode_ with codeAtOpening_ and applies the choice only when they differ.
 */
#include "hall/UI_SettingLanguageDialog.h"

#include <rapidjson/document.h>
#include <rapidjson/pointer.h>

#include "analytics/TAData.h"
#include "app/GameConstants.h"
#include "app/GameDataMgr.h"
#include "app/GameDataService.h"
#include "engine/base/Create.h"
#include "engine/events/NotificationCenter.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "hall/UI_SettingLanguageCell.h"
#include "hall/UI_SettingLanguageTitleCell.h"
#include "toolkit/DialogShell.h"
#include "toolkit/LocalizedMgr.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"
#include "toolkit/ZTUtilities.h"

namespace {

constexpr float kRowWidth = 625.0f;
// The row heights must fit the cells' pictures, since the table spaces its rows by these numbers
// alone.
constexpr float kTitleRowHeight = 55.0f;
constexpr float kLanguageRowHeight = 100.0f;

// The display name at the pointer "/<code>" of the names, "" when there is none or it is not a text.
std::string nameOf(const rapidjson::Value& names, const std::string& code) {
    // The code becomes a JSON pointer: with names of {"en": "English"}, the code "en" is looked up
    // as "/en" and gives "English".
    const rapidjson::Pointer pointer(("/" + code).c_str());
    if (!pointer.IsValid()) {
        return "";
    }
    const rapidjson::Value* name = pointer.Get(names);
    return name && name->IsString() ? std::string(name->GetString(), name->GetStringLength()) : "";
}

}  // namespace

UI_SettingLanguageDialog* UI_SettingLanguageDialog::create() {
    return engine::createObject<UI_SettingLanguageDialog>();
}

// The order matters: the size is set before initScrollBg centres the frame by it, and
// createTableView comes last of the three because it loads rows_ from initData into the panel from
// initScrollBg. A missing picture does not make init fail; the dialog then just lacks that part.
bool UI_SettingLanguageDialog::init() {
    if (!Layer::init()) {
        return false;
    }
    ZTUtilities::playEffect("sound/popDialog.mp3");
    designSize_ = kSizeDevice;
    setContentSize(designSize_);
    DialogShell::open(this);
    initData();
    initScrollBg();
    createTableView();
    DialogShell::popIn(this);
    return true;
}

void UI_SettingLanguageDialog::initData() {
    rapidjson::Document names = GameDataMgr::getGameInstance()->GetLanguageJson();
    if (!names.IsObject()) {
        // A table of another shape names no language.
        names.SetObject();
    }
    const std::string recommended = LocalizedMgr::getRecommendLanguage();
    const std::string current = LocalizedMgr::getLanguageCode();
    // Both codes start equal, so pressing OK without a new choice applies nothing.
    chosenCode_ = current;
    codeAtOpening_ = current;
    rows_.clear();

    addTitleRow("start_language_current");
    addLanguageRow(current, nameOf(names, current), true);
    // The section title took row 0, so the current language is row 1 here. Taking the index from
    // the size keeps it right if rows are ever added before it.
    tickedRow_ = static_cast<long>(rows_.size()) - 1;
    // With "en" current and "de" recommended, the rows run title, en, title, de, title, others.
    // When the recommendation is empty or equals the current language, its title and row are both
    // left out.
    if (!recommended.empty() && recommended != current) {
        addTitleRow("start_language_recommend");
        addLanguageRow(recommended, nameOf(names, recommended), false);
    }
    addTitleRow("start_language_other");
    for (const auto& member : names.GetObject()) {
        const std::string code(member.name.GetString(), member.name.GetStringLength());
        // A language already listed above would otherwise get a second row, and two rows would
        // stand for one choice.
        if (code == current || code == recommended) {
            continue;
        }
        addLanguageRow(code, nameOf(names, code), false);
    }
}

// A title row keeps an empty code and is marked by its title flag, which decides its height and
// cell kind and makes taps on it do nothing.
void UI_SettingLanguageDialog::addTitleRow(const std::string& key) {
    LanguageData row;
    row.text = LocalizedMgr::getLocalizedString(key);
    row.colour = white_color;
    row.title = true;
    rows_.push_back(row);
}

void UI_SettingLanguageDialog::addLanguageRow(const std::string& code, const std::string& name, bool ticked) {
    LanguageData row;
    row.text = name;
    row.code = code;
    row.colour = normalFont_color_B1;
    row.selected = ticked;
    rows_.push_back(row);
}

void UI_SettingLanguageDialog::initScrollBg() {
    frame_ = engine::NineSliceSprite::create(UI_RES_DIALOG_MID2);
    if (!frame_) {
        return;
    }
    frame_->setPosition(engine::Vec2(designSize_.width * 0.5f, designSize_.height * 0.5f));
    addChild(frame_, 2);
    const engine::Size frame = frame_->getContentSize();

    titleBar_ = engine::NineSliceSprite::create(UI_RES_TITLE);
    engine::Size bar;
    if (titleBar_) {
        titleBar_->setPosition(engine::Vec2(frame.width * 0.5f, frame.height - UI_TITLE_POSY_DIFF));
        // The bar is kept invisible and serves for measuring: its size gives the title's width
        // limit and height, while the title itself hangs on the frame.
        titleBar_->setVisible(false);
        frame_->addChild(titleBar_);
        bar = titleBar_->getContentSize();
    }
    title_ = UIResMgr::creatLabel("button_language", Title_FontSize, title_color_1,
                                  static_cast<int>(bar.width * title_scale), 0);
    if (title_) {
        title_->setOutline(outline_color_b1, 2);
        // The point (0.5, 0.6) of the title bar, in the frame.
        title_->setPosition(engine::Vec2(
            frame.width * 0.5f, frame.height - UI_TITLE_POSY_DIFF - bar.height * 0.5f + bar.height * 0.6f));
        frame_->addChild(title_, 2);
    }

    closeButton_ = UIResMgr::createButton(
        UI_RES_CLOSE,
        [this](engine::Ref* sender, engine::ControlEvent event) { toCloseMenuItem(sender, event); });
    if (closeButton_) {
        closeButton_->setPosition(engine::Vec2(frame.width, frame.height) + UI_POS_CLOSE_DIFF_B);
        frame_->addChild(closeButton_);
    }

    innerPanel_ = engine::NineSliceSprite::create(UI_RES_DIALOG_INNER_FRAME);
    if (innerPanel_) {
        innerPanel_->setPreferredSize(engine::Size(625.0f, 610.0f));
        // The panel is fully transparent; it is there to hold the table, its top edge 134 below
        // the top of the frame.
        innerPanel_->setOpacity(0);
        innerPanel_->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
        innerPanel_->setPosition(engine::Vec2(frame.width * 0.5f, frame.height - 134.0f));
        frame_->addChild(innerPanel_);
    }

    okButton_ = UIResMgr::createButton(
        UI_SETTING_BUTTON_GREEN,
        [this](engine::Ref* sender, engine::ControlEvent event) { toOkMenuItem(sender, event); });
    if (okButton_) {
        okButton_->setPosition(engine::Vec2(frame.width * 0.5f, 128.0f));
        okText_ = UIResMgr::addButtonCaption(okButton_, "button_ok", 1);
        frame_->addChild(okButton_, 5);
    }
    tableSize_ = engine::Size(625.0f, 600.0f);
    tablePosition_ = engine::Vec2(0.0f, 19.0f);
}

void UI_SettingLanguageDialog::createTableView() {
    // No panel exists when either the frame or the panel picture failed to load, and the dialog
    // then opens without a list.
    if (!innerPanel_) {
        return;
    }
    table_ = engine::TableView::create(this, tableSize_);
    table_->setDirection(engine::ScrollView::Direction::Vertical);
    table_->setFillOrder(engine::TableView::FillOrder::TopDown);
    table_->setPosition(tablePosition_);
    table_->setTableDelegate(this);
    table_->setSwallowsTouches(false);
    innerPanel_->addChild(table_);
    // Loading comes last, once the rows, the size, the fill order and the delegate are all in
    // place.
    table_->reload();
}

long UI_SettingLanguageDialog::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<long>(rows_.size());
}

// Row 0, a title, is 625 by 55 and row 1, a language, 625 by 100. An index outside the rows gets
// the language height.
engine::Size UI_SettingLanguageDialog::tableCellSizeForIndex(engine::TableView*, long index) {
    const bool title = index >= 0 && static_cast<size_t>(index) < rows_.size() && rows_[index].title;
    return engine::Size(kRowWidth, title ? kTitleRowHeight : kLanguageRowHeight);
}

// Titles and languages recycle under separate identifiers, so each kind gets back its own cells. A
// new cell is made when none is waiting, and SetData then fills new and recycled cells alike.
engine::TableCell* UI_SettingLanguageDialog::tableCellAtIndex(engine::TableView* table, long index) {
    if (index < 0 || static_cast<size_t>(index) >= rows_.size()) {
        return engine::TableCell::create();
    }
    const LanguageData row = rows_[index];
    if (row.title) {
        auto* cell = dynamic_cast<UI_SettingLanguageTitleCell*>(
            table->takeReusableCell(UI_SettingLanguageTitleCell::kReuseId));
        if (!cell) {
            cell = UI_SettingLanguageTitleCell::create(0);
        }
        cell->SetData(row);
        return cell;
    }
    auto* cell =
        dynamic_cast<UI_SettingLanguageCell*>(table->takeReusableCell(UI_SettingLanguageCell::kReuseId));
    if (!cell) {
        cell = UI_SettingLanguageCell::create(0);
    }
    cell->SetData(row);
    return cell;
}

void UI_SettingLanguageDialog::tableCellTouched(engine::TableView* table, engine::TableCell* cell) {
    const long index = cell->getIndex();
    // The ticked row must be turned away here: further down it would be both the new and the
    // previous cell, so its tick would be shown and at once hidden again.
    if (index < 0 || static_cast<size_t>(index) >= rows_.size() || rows_[index].title ||
        index == tickedRow_) {
        return;
    }
    if (auto* language = dynamic_cast<UI_SettingLanguageCell*>(cell)) {
        language->selectCell();
    }
    // tickedRow_ still names the old row at this point. Its cell may have scrolled out of view, in
    // which case the cast gives null and only the flag below is cleared.
    if (auto* previous = dynamic_cast<UI_SettingLanguageCell*>(table->cellAtIndex(tickedRow_))) {
        previous->disSelectCell();
    }
    // The flag goes too, so that the old row comes back unticked when it scrolls into view.
    if (tickedRow_ >= 0 && static_cast<size_t>(tickedRow_) < rows_.size()) {
        rows_[tickedRow_].selected = false;
    }
    // From row 1 to a tap on row 5, tickedRow_ becomes 5 and chosenCode_ the code of row 5. Going
    // back to the first language makes the codes equal again, so OK then changes nothing.
    tickedRow_ = index;
    chosenCode_ = rows_[index].code;
    rows_[index].selected = true;
}

void UI_SettingLanguageDialog::scrollViewDidScroll(engine::ScrollView*) {}

void UI_SettingLanguageDialog::scrollViewDidZoom(engine::ScrollView*) {}

void UI_SettingLanguageDialog::toCloseMenuItem(engine::Ref* sender, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside) {
        return;
    }
    // This check must come before the assignment below: a tap on the close button while OK's
    // animation runs would otherwise make the codes equal and lose the accepted choice.
    if (shell_.isClosing()) {
        return;
    }
    // The choice is dropped.
    codeAtOpening_ = chosenCode_;
    shell_.close(this, sender, "sound/close_button.mp3", [this] { ExitFinishCall(5, "call"); });
}

void UI_SettingLanguageDialog::toOkMenuItem(engine::Ref* sender, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside) {
        return;
    }
    shell_.close(this, sender, "sound/button.mp3", [this] { ExitFinishCall(5, "call"); });
}

// Unlike the close button this leaves codeAtOpening_ alone, so a changed choice is applied. It
// passes no sender and no sound.
void UI_SettingLanguageDialog::removeSp(engine::Ref*) {
    shell_.close(this, nullptr, nullptr, [this] { ExitFinishCall(5, "call"); });
}

// Runs as the callback given to shell_.close. The preference is stored before the notification
// goes out, so that whoever hears it can already read the new language.
void UI_SettingLanguageDialog::ExitFinishCall(int, const std::string&) {
    if (chosenCode_ == codeAtOpening_) {
        return;
    }
    LocalizedMgr::setPreferredLanguage(chosenCode_);
    GameDataService::getGameInstance()->setLanguageInStart(true);
    engine::NotificationCenter::getInstance()->postNotification(EVENT_CHANGE_LANGUAGE);
    TAData::getInstance()->user.setGroup.language.setValue(chosenCode_);
}

void UI_SettingLanguageDialog::moveInFinish() {}

void UI_SettingLanguageDialog::ScrollToRow(int) {}
