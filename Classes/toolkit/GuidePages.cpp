/*
 * Builds the framed page view of a how-to dialog and keeps its page number, scroll offset, text
 * and dots. build comes first, since it stores the layout and makes the page holder that addPages
 * attaches the table view to. showPage and scrollToPage move the view, pageAfterDrag works out
 * where a drag ended, and refresh brings the text, markers and caption up to date. Nodes that
 * could not be made stay null, and the steps that need them are skipped.
 */
#include "toolkit/GuidePages.h"

#include "app/GameConstants.h"
#include "app/ScrollRules.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/Sprite.h"
#include "toolkit/LocalizedMgr.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"

namespace {

constexpr engine::Color4B kTextColour(122, 60, 15, 255);
constexpr float kSnapSeconds = 0.2f;

}  // namespace

void GuidePages::build(engine::Layer* dialog, const Layout& layout, const engine::ControlHandler& close,
                       const engine::ControlHandler& done) {
    // Stored before anything can fail, so pages and onLastPage answer from this layout even when
    // the frame is missing.
    layout_ = layout;
    const engine::Size visible = kSizeDevice;
    frame_ = engine::NineSliceSprite::create("UI/activity/postcard/diban.png");
    if (!frame_) {
        return;
    }
    frame_->setPosition(visible.width / 2.0f, visible.height / 2.0f);
    dialog->addChild(frame_, 2);
    const engine::Size frame = frame_->getContentSize();

    if (engine::Label* title = UIResMgr::creatLabel("activity_title4", Title_FontSize, title_color_1,
                                                    static_cast<int>(frame.width * layout.titleWidth), 0)) {
        title->setOutline(outline_color_b1, 2);
        title->setPosition(frame.width / 2.0f, frame.height - 78.0f);
        frame_->addChild(title);
    }
    pageHolder_ = engine::Sprite::create(UI_RES_DIALOG_INNER_FRAME);
    if (pageHolder_) {
        // The holder's own picture is fully transparent; the sprite serves as a parent of the page
        // size for the backdrop and the table view.
        pageHolder_->setOpacity(0);
        pageHolder_->setContentSize(engine::Size(kPageWidth, kPageHeight));
        pageHolder_->setPosition(frame.width / 2.0f, 580.0f);
        frame_->addChild(pageHolder_);
        if (engine::Sprite* backdrop = engine::Sprite::create("UI/activity/guide/yuan.png")) {
            backdrop->setPosition(298.0f, 400.0f);
            pageHolder_->addChild(backdrop, 0);
        }
    }
    if (engine::ControlButton* closeButton = UIResMgr::createButton(UI_RES_CLOSE, close)) {
        closeButton->setPosition(engine::Vec2(frame.width, frame.height) + UI_POS_CLOSE_DIFF_B);
        frame_->addChild(closeButton);
    }
    text_ = UIResMgr::creatLabel(layout.firstText, layout.textSize, kTextColour,
                                 static_cast<int>(frame.width * 0.9f), 0);
    if (text_) {
        text_->setWrap(true);
        text_->setDimensions(frame.width * 0.88f, 150.0f);
        text_->setPosition(frame.width / 2.0f, frame.height * 0.35f);
        frame_->addChild(text_);
    }
    // One slot for each page, null until filled, so a missing dot or marker does not shift the
    // indexes of the others.
    markers_.assign(static_cast<size_t>(layout.pages), nullptr);
    // The index at the centre of the row. With 3 pages it is 1, and a step of 30 puts the dots at
    // −30, 0 and 30 from the frame's middle; with 4 pages it is 1.5, giving −45, −15, 15 and 45.
    const float middle = static_cast<float>(layout.pages - 1) / 2.0f;
    for (int i = 0; i < layout.pages; ++i) {
        engine::Sprite* dot = engine::Sprite::create("UI/activity/postcard/yuan.png");
        if (!dot) {
            continue;
        }
        dot->setPosition(frame.width / 2.0f + layout.dotStep * (static_cast<float>(i) - middle),
                         frame.height * 0.24f);
        frame_->addChild(dot);
        engine::Sprite* marker = engine::Sprite::create("UI/activity/postcard/yuan1.png");
        if (marker) {
            const engine::Size size = dot->getContentSize();
            // The marker is a child of its dot, so its position is in the dot's space: half the
            // size centres it.
            marker->setPosition(size.width / 2.0f, size.height / 2.0f);
            dot->addChild(marker);
        }
        markers_[static_cast<size_t>(i)] = marker;
    }
    if (engine::ControlButton* doneButton = UIResMgr::createButton(UI_BUTTON_GREEN, done)) {
        doneButton->setPosition(frame.width / 2.0f, 140.0f);
        frame_->addChild(doneButton);
        const engine::Size button = doneButton->getContentSize();
        doneLabel_ = UIResMgr::creatLabel("button_ok", 46, white_color, static_cast<int>(button.width * 0.8f),
                                          static_cast<int>(button.height * 0.8f));
        if (doneLabel_) {
            doneLabel_->setOutline(outline_color, 2);
            doneLabel_->setPosition(button.width / 2.0f, button.height * textInbuttonPty_B);
            doneButton->addChild(doneLabel_);
        }
    }
}

void GuidePages::addPages(engine::TableView* view, engine::TableViewDelegate* delegate) {
    if (!pageHolder_ || !view) {
        return;
    }
    view_ = view;
    view_->setDirection(engine::ScrollView::Direction::Horizontal);
    view_->setPosition(0.0f, 0.0f);
    view_->setTableDelegate(delegate);
    view_->setSwallowsTouches(false);
    pageHolder_->addChild(view_, 1);
    // The direction and the delegate are set before this, so the load already works with them.
    view_->reload();
    view_->getContainer()->setLocalZOrder(-1);
}

// The page is not checked against the layout, so the caller keeps it in range. The text and dots
// stay as they were until refresh is called.
void GuidePages::showPage(int page) {
    page_ = page;
    pageOffset_ = scrollrules::pageOffset(page_, kPageWidth);
    if (view_) {
        view_->setContentOffsetOverTime(engine::Vec2(pageOffset_, 0.0f), kSnapSeconds);
    }
}

// Passes on how far the view lies from the offset last asked for. It only reports the page and
// leaves page_ alone; turning to it takes a call to showPage. Without a view the current page is
// the answer.
int GuidePages::pageAfterDrag() const {
    if (!view_) {
        return page_;
    }
    return scrollrules::pageAfterDrag(page_, view_->getContentOffset().x - pageOffset_, layout_.pages);
}

void GuidePages::scrollToPage(int page) {
    if (page < 0 || page > kLastScrollPage || !view_) {
        return;
    }
    // The offset is recorded so that a later drag is measured from where the view comes to rest,
    // while page_ and the markers keep their page.
    pageOffset_ = scrollrules::pageOffset(page, kPageWidth);
    view_->setContentOffsetOverTime(engine::Vec2(pageOffset_, 0.0f), kSnapSeconds);
}

// The marker follows page_ but the text comes from the caller, so call this after showPage with
// the text of the same page.
void GuidePages::refresh(const std::string& text, const std::string& buttonText) {
    if (text_) {
        // The font file is asked for again on each refresh instead of being kept from build.
        engine::FontConfig font;
        font.fontFilePath = LocalizedMgr::getFont();
        font.fontSize = static_cast<float>(layout_.textSize);
        font.glyphs = glyph;
        text_->setFontConfig(font);
        text_->setText(text);
    }
    for (size_t i = 0; i < markers_.size(); ++i) {
        if (markers_[i]) {
            // With page_ at 1 of 3 pages, the second marker shows and the first and third are
            // hidden.
            markers_[i]->setVisible(static_cast<int>(i) == page_);
        }
    }
    if (doneLabel_) {
        doneLabel_->setFontSize(46.0f);
        doneLabel_->setText(buttonText);
    }
}
