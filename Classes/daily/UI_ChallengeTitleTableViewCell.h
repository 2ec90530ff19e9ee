#pragma once

#include <vector>

#include "app/ChallengeData.h"
#include "engine/widgets/TableCell.h"

namespace engine {
class Label;
}

// A heading row of the month list: the year of its first entry.
class UI_ChallengeTitleTableViewCell : public engine::TableCell {
public:
    static constexpr const char* kReuseId = "year";

    // Null when init fails (it does not). The row is not used.
    static UI_ChallengeTitleTableViewCell* create(int row, std::vector<ChallengeData> entries);
    using engine::TableCell::init;
    virtual bool init(int row, const std::vector<ChallengeData>& entries);
    const char* kindName() const override { return "UI_ChallengeTitleTableViewCell"; }

    void SetData(std::vector<ChallengeData> entries);

private:
    engine::Label* year_ = nullptr;
};
