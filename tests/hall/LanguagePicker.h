#pragma once

#include <string>
#include <vector>

#include "engine/widgets/TableView.h"

// What a player sees of the language picker on the running scene: its table, the rows it lists (read
// by scrolling it through from the top), the names that carry the tick, and a row brought into view.
namespace languagepicker {

engine::TableView* table();
// The text of each row in order: a section title or a language's name ("" for a nameless one).
std::vector<std::string> rows();
// The names of the rows on screen that show the tick.
std::vector<std::string> tickedOnScreen();
// Scrolls the table so that the first row with that text is on screen; false when no row has it.
bool scrollTo(const std::string& text);
// Scrolls back to the top, by a drag as a finger would.
void dragToTop();

}  // namespace languagepicker
