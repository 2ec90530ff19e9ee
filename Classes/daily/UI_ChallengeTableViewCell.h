#pragma once

#include <vector>

#include "app/ChallengeData.h"
#include "engine/widgets/TableCell.h"

namespace engine {
class Label;
class NineSliceSprite;
class Sprite;
}  // namespace engine

// A row of the month list: up to two months side by side, each with its trophy, its name and the
// days of it won out of its days; a slot without a month is hidden.
class UI_ChallengeTableViewCell : public engine::TableCell {
public:
    static constexpr const char* kReuseId = "month";

    // Null when init fails (it does not). The row is not used.
    static UI_ChallengeTableViewCell* create(int row, std::vector<ChallengeData> entries);
    using engine::TableCell::init;
    virtual bool init(int row, const std::vector<ChallengeData>& entries);
    const char* kindName() const override { return "UI_ChallengeTableViewCell"; }

    // Shows the first two months; later ones are not shown.
    void SetData(std::vector<ChallengeData> entries);

private:
    static constexpr int kSlots = 2;
    engine::NineSliceSprite* boards_[kSlots] = {};
    engine::Sprite* trophies_[kSlots] = {};
    engine::Label* months_[kSlots] = {};
    engine::Sprite* bars_[kSlots] = {};
    engine::Label* counts_[kSlots] = {};
    engine::Sprite* divider_ = nullptr;
};
