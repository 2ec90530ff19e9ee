#include "daily/UI_ChallengeGuideDialog.h"

#include "app/GameConstants.h"
#include "app/GameDataService.h"
#include "app/ScrollRules.h"
#include "daily/ChallengeGuideTableView.h"
#include "daily/UI_ChallengeGuideTableViewCell.h"
#include "engine/base/Create.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/Sprite.h"
#include "toolkit/LocalizedMgr.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"
#include "toolkit/ZTUtilities.h"

namespace {

constexpr engine::Color4B kTextColour(122, 60, 15, 255);
constexpr float kSnapSeconds = 0.2f;

std::string pageTextKey(int page) {
    return "challenge_guide" + std::to_string(page + 2);
}

engine::Vec2 centreOf(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return engine::Vec2(size.width / 2.0f, size.height / 2.0f);
}

}  // namespace

UI_ChallengeGuideDialog* UI_ChallengeGuideDialog::create() {
    return engine::createObject<UI_ChallengeGuideDialog>();
}

bool UI_ChallengeGuideDialog::init() {
    if (!Layer::init()) {
        return false;
    }
    visibleSize_ = kSizeDevice;
    setContentSize(kSizeDevice);
    GameDataService::getGameInstance()->setIsFirstChallenge(true);
    DialogShell::open(this);

    frame_ = engine::NineSliceSprite::create("UI/activity/postcard/diban.png");
    if (!frame_) {
        return true;
    }
    frame_->setPosition(visibleSize_.width / 2.0f, visibleSize_.height / 2.0f);
    addChild(frame_, 2);
    const engine::Size frame = frame_->getContentSize();

    title_ = UIResMgr::creatLabel("activity_title4", Title_FontSize, title_color_1,
                                  static_cast<int>(frame.width * 0.5f), 0);
    if (title_) {
        title_->setOutline(outline_color_b1, 2);
        title_->setPosition(frame.width / 2.0f, frame.height - 78.0f);
        frame_->addChild(title_);
    }
    pageHolder_ = engine::Sprite::create(UI_RES_DIALOG_INNER_FRAME);
    if (pageHolder_) {
        pageHolder_->setOpacity(0);
        pageHolder_->setContentSize(engine::Size(kPageWidth, kPageHeight));
        pageHolder_->setPosition(frame.width / 2.0f, 580.0f);
        frame_->addChild(pageHolder_);
        if (engine::Sprite* backdrop = engine::Sprite::create("UI/activity/guide/yuan.png")) {
            backdrop->setPosition(298.0f, 400.0f);
            pageHolder_->addChild(backdrop);
        }
    }
    closeButton_ = UIResMgr::createButton(
        UI_RES_CLOSE,
        [this](engine::Ref* sender, engine::ControlEvent event) { toCloseMenuItem(sender, event); });
    if (closeButton_) {
        closeButton_->setPosition(engine::Vec2(frame.width, frame.height) + UI_POS_CLOSE_DIFF_B);
        frame_->addChild(closeButton_);
    }
    if (LocalizedMgr::getLanguageCode() == "en") {
        textSize_ = 28;
    }
    text_ = UIResMgr::creatLabel(pageTextKey(page_), textSize_, kTextColour,
                                 static_cast<int>(frame.width * 0.9f), 0);
    if (text_) {
        text_->setWrap(true);
        text_->setDimensions(frame.width * 0.88f, 150.0f);
        text_->setPosition(frame.width / 2.0f, frame.height * 0.35f);
        frame_->addChild(text_);
    }
    for (int i = 0; i < kPages; ++i) {
        engine::Sprite* dot = engine::Sprite::create("UI/activity/postcard/yuan.png");
        if (!dot) {
            continue;
        }
        dot->setPosition(frame.width / 2.0f + 60.0f * (static_cast<float>(i) - 0.5f), frame.height * 0.24f);
        frame_->addChild(dot);
        markers_[i] = engine::Sprite::create("UI/activity/postcard/yuan1.png");
        if (markers_[i]) {
            markers_[i]->setPosition(centreOf(dot));
            dot->addChild(markers_[i]);
        }
    }
    doneButton_ = UIResMgr::createButton(
        UI_BUTTON_GREEN,
        [this](engine::Ref* sender, engine::ControlEvent event) { toDoneMenuItem(sender, event); });
    if (doneButton_) {
        doneButton_->setPosition(frame.width / 2.0f, 140.0f);
        frame_->addChild(doneButton_);
        const engine::Size button = doneButton_->getContentSize();
        doneLabel_ = UIResMgr::creatLabel("button_ok", 46, white_color, static_cast<int>(button.width * 0.8f),
                                          static_cast<int>(button.height * 0.8f));
        if (doneLabel_) {
            doneLabel_->setOutline(outline_color, 2);
            doneLabel_->setPosition(button.width / 2.0f, button.height * textInbuttonPty_B);
            doneButton_->addChild(doneLabel_);
        }
    }
    createTableView();
    refreshButton();
    DialogShell::popIn(this);
    return true;
}

void UI_ChallengeGuideDialog::createTableView() {
    if (!pageHolder_) {
        return;
    }
    pages_ = ChallengeGuideTableView::create(this, engine::Size(kPageWidth, kPageHeight));
    if (!pages_) {
        return;
    }
    pages_->setGuideDialog(this);
    pages_->setDirection(engine::ScrollView::Direction::Horizontal);
    pages_->setPosition(0.0f, 0.0f);
    pages_->setTableDelegate(this);
    pages_->setSwallowsTouches(false);
    pageHolder_->addChild(pages_, 1);
    pages_->reload();
    pages_->getContainer()->setLocalZOrder(-1);
}

engine::Size UI_ChallengeGuideDialog::tableCellSizeForIndex(engine::TableView*, long) {
    return engine::Size(kPageWidth, kPageHeight);
}

engine::TableCell* UI_ChallengeGuideDialog::tableCellAtIndex(engine::TableView* table, long index) {
    auto* cell = dynamic_cast<UI_ChallengeGuideTableViewCell*>(table->takeReusableCell());
    if (!cell) {
        cell = UI_ChallengeGuideTableViewCell::create(static_cast<int>(index));
    }
    if (cell) {
        cell->SetData(static_cast<int>(index));
    }
    return cell;
}

long UI_ChallengeGuideDialog::numberOfCellsInTableView(engine::TableView*) {
    return kPages;
}

void UI_ChallengeGuideDialog::showPage(int page) {
    page_ = page;
    pageOffset_ = scrollrules::pageOffset(page_, kPageWidth);
    if (pages_) {
        pages_->setContentOffsetOverTime(engine::Vec2(pageOffset_, 0.0f), kSnapSeconds);
    }
    refreshButton();
}

void UI_ChallengeGuideDialog::checkTableViewPos() {
    if (!pages_) {
        return;
    }
    const float dragged = pages_->getContentOffset().x - pageOffset_;
    showPage(scrollrules::pageAfterDrag(page_, dragged, kPages));
}

void UI_ChallengeGuideDialog::refreshButton() {
    if (text_) {
        engine::FontConfig font;
        font.fontFilePath = LocalizedMgr::getFont();
        font.fontSize = static_cast<float>(textSize_);
        font.glyphs = glyph;
        text_->setFontConfig(font);
        text_->setText(LocalizedMgr::getLocalizedString(pageTextKey(page_)));
    }
    for (int i = 0; i < kPages; ++i) {
        if (markers_[i]) {
            markers_[i]->setVisible(i == page_);
        }
    }
    if (doneLabel_) {
        doneLabel_->setFontSize(46.0f);
        doneLabel_->setText(
            LocalizedMgr::getLocalizedString(page_ == kPages - 1 ? "button_ok" : "button_continue"));
    }
}

void UI_ChallengeGuideDialog::toCloseMenuItem(engine::Ref* sender, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside) {
        return;
    }
    shell_.close(this, sender, "sound/close_button.mp3", [this] { exitFinishCall(5, "call"); });
}

void UI_ChallengeGuideDialog::toDoneMenuItem(engine::Ref*, engine::ControlEvent event) {
    if (event != engine::ControlEvent::TouchUpInside || shell_.isClosing()) {
        return;
    }
    if (page_ == kPages - 1) {
        // The button stays as it is while the dialog fades.
        shell_.close(this, nullptr, "sound/button.mp3", [this] { exitFinishCall(5, "call"); });
        return;
    }
    ZTUtilities::playEffect("sound/button.mp3");
    showPage(page_ + 1);
}

void UI_ChallengeGuideDialog::scrollToRow(int page) {
    if (page < 0 || page > 2 || !pages_) {
        return;
    }
    pageOffset_ = scrollrules::pageOffset(page, kPageWidth);
    pages_->setContentOffsetOverTime(engine::Vec2(pageOffset_, 0.0f), kSnapSeconds);
}

void UI_ChallengeGuideDialog::removeSp(engine::Ref*) {
    removeFromParent();
}
