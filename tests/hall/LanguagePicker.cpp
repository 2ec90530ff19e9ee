/*
 * Lets tests read and move the language dialog's table as it appears on screen. Callers use
 * table() to reach it, and the other functions look it up again on each call, so they hold no
 * pointer between calls and give an empty or false result when the dialog is not open. A table
 * gives access only to the cells at its current offset, so reading or finding a row means stepping
 * through the offsets with sweep.
 */
#include "tests/hall/LanguagePicker.h"

#include <map>

#include "engine/events/Input.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/textview/ScreenText.h"
#include "hall/UI_SettingLanguageDialog.h"

namespace languagepicker {

namespace {

// A depth-first search that tests the node itself before its children and returns the first table
// it meets.
engine::TableView* find(engine::Node* node) {
    if (auto* found = dynamic_cast<engine::TableView*>(node)) {
        return found;
    }
    for (engine::Node* child : node->getChildren()) {
        if (engine::TableView* found = find(child)) {
            return found;
        }
    }
    return nullptr;
}

// The first text shown in the subtree, or "" (a nameless row shows an empty label).
std::string textIn(const engine::Node* node) {
    const std::string own = engine::ScreenText::ownText(node);
    if (!own.empty()) {
        return own;
    }
    for (const engine::Node* child : node->getChildren()) {
        const std::string text = textIn(child);
        if (!text.empty()) {
            return text;
        }
    }
    return "";
}

bool showsTick(const engine::Node* node) {
    // A hidden node rules out its whole subtree, so a tick under a hidden parent does not count.
    if (!node->isVisible()) {
        return false;
    }
    if (engine::ScreenText::textureOf(node) == "UI/settinglanguage/dduihao.png") {
        return true;
    }
    for (const engine::Node* child : node->getChildren()) {
        if (showsTick(child)) {
            return true;
        }
    }
    return false;
}

// Every offset from the top of the table to its bottom, a row's height at a time.
template <typename Visit>
void sweep(engine::TableView* view, Visit visit) {
    // The top is the most negative offset and the bottom is 0. With a view of 430 and a container
    // of 1000 the steps are -570, -520 and so on to -20, then 30, which is cut to 0 so that the
    // last rows are seen too. A container shorter than the view gives a positive start and a
    // single visit at 0.
    const float top = view->getViewSize().height - view->getContainerSize().height;
    for (float y = top;; y += 50.0f) {
        view->setContentOffset(engine::Vec2(0.0f, y > 0.0f ? 0.0f : y));
        if (visit()) {
            return;
        }
        if (y >= 0.0f) {
            return;
        }
    }
}

}  // namespace

engine::TableView* table() {
    // The picker's own table: the screen beneath (the hall's pages) may hold tables too.
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) {
        return nullptr;
    }
    for (engine::Node* child : scene->getChildren()) {
        if (dynamic_cast<UI_SettingLanguageDialog*>(child)) {
            return find(child);
        }
    }
    return nullptr;
}

std::vector<std::string> rows() {
    engine::TableView* view = table();
    if (!view) {
        return {};
    }
    // Steps overlap, so a row is met several times. The index as key keeps it once and puts the
    // rows in table order.
    std::map<long, std::string> seen;
    sweep(view, [&] {
        for (long index : view->getIndicesOnScreen()) {
            seen[index] = textIn(view->cellAtIndex(index));
        }
        // Returning false keeps the sweep going to the end, so the table is left at its bottom.
        return false;
    });
    std::vector<std::string> texts;
    for (const auto& [index, text] : seen) {
        texts.push_back(text);
    }
    return texts;
}

// Reads only the rows at the current offset and does not scroll; a ticked row further away is
// missed until scrollTo brings it in.
std::vector<std::string> tickedOnScreen() {
    std::vector<std::string> names;
    if (engine::TableView* view = table()) {
        for (long index : view->getIndicesOnScreen()) {
            engine::TableCell* cell = view->cellAtIndex(index);
            if (showsTick(cell)) {
                names.push_back(textIn(cell));
            }
        }
    }
    return names;
}

bool scrollTo(const std::string& text) {
    engine::TableView* view = table();
    bool found = false;
    if (view) {
        sweep(view, [&] {
            for (long index : view->getIndicesOnScreen()) {
                // Wholly inside the view, so that a tap on its centre reaches it.
                const engine::Rect box = view->cellAtIndex(index)->getWorldShownBox();
                const engine::Rect shown = view->getWorldShownBox();
                if (textIn(view->cellAtIndex(index)) == text && box.getMinY() >= shown.getMinY() &&
                    box.getMaxY() <= shown.getMaxY()) {
                    found = true;
                }
            }
            // Stopping as soon as the row is found leaves the table at that offset, ready for a
            // tap. If no row matches, the table ends at its bottom.
            return found;
        });
    }
    return found;
}

void dragToTop() {
    engine::TableView* view = table();
    if (!view) {
        return;
    }
    const engine::Rect shown = view->getWorldShownBox();
    const engine::Vec2 middle(shown.getMidX(), shown.getMidY());
    // Each drag pulls the content down by 0.4 of the view's height, so ten of them cover about
    // four heights by dragging alone.
    for (int i = 0; i < 10; ++i) {
        engine::Input::drag(middle, middle - engine::Vec2(0.0f, shown.size.height * 0.4f), 8);
    }
}

}  // namespace languagepicker
