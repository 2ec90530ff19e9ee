#pragma once

#include <string>
#include <vector>

// What the dialog at the end of a timed activity shows, apart from drawing it: its title and text, the
// postcards completed, its pages and whether "time's up" shows. A ranking match has two pages (the
// places by total and by best score); a postcard collection one page per completed postcard, or one
// with the hourglass when none was completed.
namespace activityend {

struct Form {
    std::string title;
    // The text under the pages; a match's comes from the shown page's place.
    std::string text;
    int completed = 0;
    int pages = 1;
    bool timeOver = true;
};

Form matchForm();
// The form of a postcard collection from its level flags (entry i for level i + 1, non-zero when won;
// a flag the record lacks counts as not won), or without a progress record (null): three postcards.
Form postcardForm(const std::vector<int>* flags);
// The text of a match's page from its medal (1 to 4 within the top ten, 0 below).
const char* matchText(int medal);

}  // namespace activityend
