#pragma once

#include <string>
#include <vector>

#include "engine/widgets/ControlButton.h"
#include "engine/widgets/TableView.h"

namespace engine {
class Label;
class Layer;
class NineSliceSprite;
class Sprite;
}  // namespace engine

// The frame and pages the game's how-to dialogs share: a titled frame of the dialog's size, a page
// holder of 596 × 597 with its backdrop, the close button, the page text, a row of page dots with
// their markers and the green continue button; and the paging over a horizontal table view. A drag
// moves at most one page; the continue button turns to the next page. The dialog owns the nodes
// through the scene graph; this keeps plain pointers to them.
class GuidePages {
public:
    static constexpr float kPageWidth = 596.0f;
    static constexpr float kPageHeight = 597.0f;
    static constexpr int kLastScrollPage = 2;

    struct Layout {
        int pages = 3;
        // The title's maximum width as a share of the frame's.
        float titleWidth = 0.5f;
        // The page text key shown until the first refresh, and its size.
        std::string firstText;
        int textSize = 40;
        // The distance between two page dots, centred on the frame.
        float dotStep = 30.0f;
    };

    // Builds the frame into the dialog (z 2) with its children. Nothing is built when the frame's
    // picture is missing; every child whose picture is missing is left out.
    void build(engine::Layer* dialog, const Layout& layout, const engine::ControlHandler& close,
               const engine::ControlHandler& done);
    // The page view in the page holder: horizontal, not swallowing touches, above the backdrop, its
    // container below the cells; loaded. Nothing without a page holder or a view.
    void addPages(engine::TableView* view, engine::TableViewDelegate* delegate);

    int page() const { return page_; }
    int pages() const { return layout_.pages; }
    bool onLastPage() const { return page_ == layout_.pages - 1; }
    // Turns to a page and moves the view there in 0.2 s.
    void showPage(int page);
    // The page a drag ended on, from the view's offset against the shown page's.
    int pageAfterDrag() const;
    // Moves the view to a page 0 to 2 (whatever the count of pages) without turning to it; nothing
    // for another.
    void scrollToPage(int page);
    // Shows the page's text at the text size in the language's font, its marker, and the button's
    // caption (46 points).
    void refresh(const std::string& text, const std::string& buttonText);

private:
    Layout layout_;
    int page_ = 0;
    float pageOffset_ = 0.0f;
    engine::NineSliceSprite* frame_ = nullptr;
    engine::Sprite* pageHolder_ = nullptr;
    engine::TableView* view_ = nullptr;
    engine::Label* text_ = nullptr;
    std::vector<engine::Sprite*> markers_;
    engine::Label* doneLabel_ = nullptr;
};
