/*
 * Explains an activity on a few pages that the player swipes or steps through with the button. The
 * pages_ member keeps the widgets and the current page, while this dialog supplies the cells, the
 * texts and the button actions. A drag and the button both lead to showPage, which moves to the
 * page and then refreshes text and caption. On the last page the button closes the dialog instead.
 */
#include "activities/UI_GuideDialog.h"

#include "activities/GuideTableView.h"
#include "activities/UI_GuideTableViewCell.h"
#include "activity/EActivityType.h"
#include "app/GameConstants.h"
#include "app/GameDataService.h"
#include "engine/base/Create.h"
#include "toolkit/LocalizedMgr.h"
#include "toolkit/UIConstants.h"
#include "toolkit/ZTUtilities.h"

UI_GuideDialog* UI_GuideDialog::create(int type) {
    return engine::createObject<UI_GuideDialog>(type);
}

bool UI_GuideDialog::init(int type) {
    if (!Layer::init()) {
        return false;
    }
    setContentSize(kSizeDevice);
    type_ = type;
    // Recorded on opening, so leaving on the first page counts as well; other types record
    // nothing.
    if (type == kActivityPostcard || type == kActivityMatch) {
        GameDataService::getGameInstance()->setFirstShowActionGuide(type, true);
    }
    DialogShell::open(this);
    // Has to come before the layout below takes its copy of the size.
    if (LocalizedMgr::getLanguageCode() == "en") {
        textSize_ = 28;
    }
    GuidePages::Layout layout;
    layout.pages = kPages;
    layout.titleWidth = title_scale;
    // A starting text for either type: refreshButton passes the text of the actual type before
    // init ends.
    layout.firstText = "activity_card_guide1";
    layout.textSize = textSize_;
    layout.dotStep = 30.0f;
    pages_.build(
        this, layout,
        [this](engine::Ref* sender, engine::ControlEvent event) { toCloseMenuItem(sender, event); },
        [this](engine::Ref* sender, engine::ControlEvent event) { toDoneMenuItem(sender, event); });
    // The page view is added to what build made, so build has to run first.
    createTableView();
    refreshButton();
    DialogShell::popIn(this);
    return true;
}

void UI_GuideDialog::createTableView() {
    GuideTableView* view =
        GuideTableView::create(this, engine::Size(GuidePages::kPageWidth, GuidePages::kPageHeight));
    if (view) {
        view->setGuideDialog(this);
    }
    // Called with a null view too, so addPages has to accept one.
    pages_.addPages(view, this);
}

engine::Size UI_GuideDialog::tableCellSizeForIndex(engine::TableView*, long) {
    return engine::Size(GuidePages::kPageWidth, GuidePages::kPageHeight);
}

engine::TableCell* UI_GuideDialog::tableCellAtIndex(engine::TableView* table, long index) {
    auto* cell = dynamic_cast<UI_GuideTableViewCell*>(table->takeReusableCell());
    if (!cell) {
        cell = UI_GuideTableViewCell::create(static_cast<int>(index));
    }
    if (cell) {
        // Done for new and reused cells alike, as a reused one may still show another page.
        cell->SetData(static_cast<int>(index), type_);
    }
    return cell;
}

long UI_GuideDialog::numberOfCellsInTableView(engine::TableView*) {
    return kPages;
}

void UI_GuideDialog::showPage(int page) {
    pages_.showPage(page);
    refreshButton();
}

void UI_GuideDialog::checkTableViewPos() {
    showPage(pages_.pageAfterDrag());
}

std::string UI_GuideDialog::pageText() const {
    // Pages count from 0 and the text keys from 1: page 1 of a match reads activity_rank_guide2. A
    // type that is neither match nor postcard gets an empty text.
    const std::string number = std::to_string(pages_.page() + 1);
    if (type_ == kActivityMatch) {
        return LocalizedMgr::getLocalizedString("activity_rank_guide" + number);
    }
    if (type_ == kActivityPostcard) {
        return LocalizedMgr::getLocalizedString("activity_card_guide" + number);
    }
    return std::string();
}

void UI_GuideDialog::refreshButton() {
    pages_.refresh(pageText(),
                   LocalizedMgr::getLocalizedString(pages_.onLastPage() ? "button_ok" : "button_continue"));
}

void UI_GuideDialog::toCloseMenuItem(engine::Ref* sender, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside) {
        return;
    }
    shell_.close(this, sender, "sound/close_button.mp3", [this] { exitFinishCall(5, "call"); });
}

void UI_GuideDialog::toDoneMenuItem(engine::Ref*, engine::ControlEvent event) {
    // Closing is checked here because turning a page does not go through the shell: a tap during
    // the fade would otherwise play the sound and move the pages.
    if (event != engine::ControlEvent::TouchUpInside || shell_.isClosing()) {
        return;
    }
    if (pages_.onLastPage()) {
        // The button stays as it is while the dialog fades.
        shell_.close(this, nullptr, "sound/button.mp3", [this] { exitFinishCall(5, "call"); });
        return;
    }
    ZTUtilities::playEffect("sound/button.mp3");
    // The last page has returned above, so the next index is still a valid page.
    showPage(pages_.page() + 1);
}

void UI_GuideDialog::scrollToRow(int page) {
    pages_.scrollToPage(page);
}

void UI_GuideDialog::removeSp(engine::Ref*) {
    removeFromParent();
}
