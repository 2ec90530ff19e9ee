/*
 * Runs the guide as a dialog around a page view that takes its cells from the dialog itself.
 * GuidePages holds the current page and the widgets, and DialogShell handles opening and closing.
 * A drag and the continue button both end in showPage, which moves the pages and then refreshes
 * the text and the button.
 */
#include "daily/UI_ChallengeGuideDialog.h"

#include "app/GameConstants.h"
#include "app/GameDataService.h"
#include "daily/ChallengeGuideTableView.h"
#include "daily/UI_ChallengeGuideTableViewCell.h"
#include "engine/base/Create.h"
#include "toolkit/LocalizedMgr.h"
#include "toolkit/ZTUtilities.h"

namespace {

// Pages count from 0 but the text keys start at 2: page 0 reads challenge_guide2 and page 1 reads
// challenge_guide3.
std::string pageTextKey(int page) {
    return "challenge_guide" + std::to_string(page + 2);
}

}  // namespace

UI_ChallengeGuideDialog* UI_ChallengeGuideDialog::create() {
    return engine::createObject<UI_ChallengeGuideDialog>();
}

bool UI_ChallengeGuideDialog::init() {
    if (!Layer::init()) {
        return false;
    }
    setContentSize(kSizeDevice);
    // Set while the dialog is being built, so it holds even if the player closes the guide on its
    // first page.
    GameDataService::getGameInstance()->setIsFirstChallenge(true);
    DialogShell::open(this);
    // English text uses 28 instead of 40. This has to be settled before the layout copies
    // textSize_ below.
    if (LocalizedMgr::getLanguageCode() == "en") {
        textSize_ = 28;
    }
    GuidePages::Layout layout;
    layout.pages = kPages;
    layout.titleWidth = 0.5f;
    layout.firstText = pageTextKey(0);
    layout.textSize = textSize_;
    layout.dotStep = 60.0f;
    pages_.build(
        this, layout,
        [this](engine::Ref* sender, engine::ControlEvent event) { toCloseMenuItem(sender, event); },
        [this](engine::Ref* sender, engine::ControlEvent event) { toDoneMenuItem(sender, event); });
    createTableView();
    refreshButton();
    DialogShell::popIn(this);
    return true;
}

void UI_ChallengeGuideDialog::createTableView() {
    ChallengeGuideTableView* view =
        ChallengeGuideTableView::create(this, engine::Size(GuidePages::kPageWidth, GuidePages::kPageHeight));
    if (view) {
        view->setGuideDialog(this);
    }
    pages_.addPages(view, this);
}

engine::Size UI_ChallengeGuideDialog::tableCellSizeForIndex(engine::TableView*, long) {
    return engine::Size(GuidePages::kPageWidth, GuidePages::kPageHeight);
}

engine::TableCell* UI_ChallengeGuideDialog::tableCellAtIndex(engine::TableView* table, long index) {
    auto* cell = dynamic_cast<UI_ChallengeGuideTableViewCell*>(table->takeReusableCell());
    if (!cell) {
        cell = UI_ChallengeGuideTableViewCell::create(static_cast<int>(index));
    }
    // A reused cell may still show another page, so its picture is set again here; for a new cell
    // this repeats what init did.
    if (cell) {
        cell->SetData(static_cast<int>(index));
    }
    return cell;
}

long UI_ChallengeGuideDialog::numberOfCellsInTableView(engine::TableView*) {
    return kPages;
}

void UI_ChallengeGuideDialog::showPage(int page) {
    pages_.showPage(page);
    refreshButton();
}

void UI_ChallengeGuideDialog::checkTableViewPos() {
    showPage(pages_.pageAfterDrag());
}

void UI_ChallengeGuideDialog::refreshButton() {
    // With two pages, page 0 offers button_continue and page 1 button_ok.
    pages_.refresh(LocalizedMgr::getLocalizedString(pageTextKey(pages_.page())),
                   LocalizedMgr::getLocalizedString(pages_.onLastPage() ? "button_ok" : "button_continue"));
}

void UI_ChallengeGuideDialog::toCloseMenuItem(engine::Ref* sender, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside) {
        return;
    }
    shell_.close(this, sender, "sound/close_button.mp3", [this] { exitFinishCall(5, "call"); });
}

void UI_ChallengeGuideDialog::toDoneMenuItem(engine::Ref*, engine::ControlEvent event) {
    // A tap during the closing animation is dropped, so it can neither turn a page nor start a
    // second close.
    if (event != engine::ControlEvent::TouchUpInside || shell_.isClosing()) {
        return;
    }
    if (pages_.onLastPage()) {
        // The button stays as it is while the dialog fades.
        shell_.close(this, nullptr, "sound/button.mp3", [this] { exitFinishCall(5, "call"); });
        return;
    }
    ZTUtilities::playEffect("sound/button.mp3");
    showPage(pages_.page() + 1);
}

void UI_ChallengeGuideDialog::scrollToRow(int page) {
    pages_.scrollToPage(page);
}

void UI_ChallengeGuideDialog::removeSp(engine::Ref*) {
    removeFromParent();
}
