#include "app/PostcardRules.h"

#include <algorithm>

namespace postcardrules {

Progress progressOf(const std::vector<int>& levelFlags) {
    Progress progress;
    bool currentFound = false;
    for (int p = 0; p < kPostcards; ++p) {
        const Postcard& postcard = kPostcardTable[static_cast<size_t>(p)];
        PostcardData& card = progress.cards[static_cast<size_t>(p)];
        card.levelCount = postcard.levelCount;
        for (int i = 0; i < postcard.levelCount; ++i) {
            const size_t level = static_cast<size_t>(postcard.firstLevel + i);
            const int flag = level < levelFlags.size() ? levelFlags[level] : 0;
            card.levelFlags[static_cast<size_t>(i)] = flag;
            if (flag == 1) {
                ++card.wonCount;
            } else if (progress.nextLevel < 0) {
                progress.nextLevel = static_cast<int>(level);
                progress.page = p;
            }
        }
        if (card.wonCount < card.levelCount && !currentFound) {
            card.isCurrent = true;
            currentFound = true;
            progress.current = p;
        }
    }
    return progress;
}

int openingPage(int page, bool showReward) {
    if (showReward) {
        page = std::max(page - 1, 0);
    }
    return std::min(page, kPostcards - 1);
}

Action actionOf(const PostcardData& card) {
    if (card.isCurrent) {
        return Action::Start;
    }
    return card.wonCount < card.levelCount ? Action::ToCurrent : Action::ToNext;
}

const char* actionKey(const PostcardData& card) {
    switch (actionOf(card)) {
        case Action::Start:
            return "button_start";
        case Action::ToCurrent:
            return "activity_card_button1";
        case Action::ToNext:
            break;
    }
    return "activity_card_button2";
}

int pageAfterAction(Action action, int page, int current) {
    switch (action) {
        case Action::ToCurrent:
            return current;
        case Action::ToNext:
            return (page + 1) % kPostcards;
        case Action::Start:
            break;
    }
    return page;
}

bool isLocked(const PostcardData& card) {
    return !card.isCurrent && card.wonCount < card.levelCount;
}

Point pieceCentre(int postcard, int piece) {
    const Postcard& p = kPostcardTable[static_cast<size_t>(std::clamp(postcard, 0, kPostcards - 1))];
    const float x0 = p.step / 2.0f + 14.0f;
    const float y0 = 573.0f - p.step / 2.0f;
    return {x0 + static_cast<float>(piece % p.columns) * p.step,
            y0 - static_cast<float>(piece / p.columns) * p.step};
}

int pieceOfLevel(int postcard, int level) {
    return level - kLevelsPerPage * postcard;
}

int levelOfPiece(int postcard, int piece) {
    return piece + kLevelsPerPage * postcard;
}

}  // namespace postcardrules
