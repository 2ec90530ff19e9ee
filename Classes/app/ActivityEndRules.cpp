/*
 * Chooses texts, page count and hourglass for the end dialog; a postcard collection is judged by
 * its level flags.
 */
#include "app/ActivityEndRules.h"

#include <cstddef>

namespace activityend {

namespace {

// The last level of each postcard: 9, 18 and 34.
constexpr int kPostcardEnds[] = {9, 18, 34};

// Counts from level 1 each time, so postcard 2 needs levels 1 to 18 and not just 10 to 18.
bool wonUpTo(const std::vector<int>& flags, int lastLevel) {
    for (int level = 1; level <= lastLevel; ++level) {
        const size_t entry = static_cast<size_t>(level - 1);
        if (entry >= flags.size() || flags[entry] == 0) {
            return false;
        }
    }
    return true;
}

Form complete() {
    Form form;
    form.title = "activity_title2";
    form.text = "activity_card_tips3";
    form.completed = 3;
    form.pages = 3;
    form.timeOver = false;
    return form;
}

}  // namespace

Form matchForm() {
    Form form;
    form.title = "activity_title3";
    form.pages = 2;
    form.timeOver = true;
    return form;
}

Form postcardForm(const std::vector<int>* flags) {
    if (!flags) {
        return complete();
    }
    int completed = 0;
    for (int last : kPostcardEnds) {
        if (!wonUpTo(*flags, last)) {
            break;
        }
        ++completed;
    }
    if (completed == 3) {
        return complete();
    }
    Form form;
    form.title = "activity_title3";
    form.text = "activity_card_tips2";
    form.completed = completed;
    // Three completed postcards have returned above, so 0, 1 and 2 give 1, 1 and 2 pages. With
    // levels 1 to 20 won, completed is 2.
    form.pages = completed == 2 ? 2 : 1;
    form.timeOver = true;
    return form;
}

const char* matchText(int medal) {
    return medal >= 1 && medal <= 10 ? "activity_rank_tips1" : "activity_rank_tips2";
}

}  // namespace activityend
