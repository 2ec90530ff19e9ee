#pragma once

#include <vector>

#include "app/CollectionData.h"
#include "engine/widgets/TableCell.h"

namespace engine {
class Label;
class NineSliceSprite;
class Sprite;
}  // namespace engine

// A row of the collection page's postcard list: up to two rewards side by side, a postcard in its
// frame or a medal, with the activity's name and the date; a half without a reward is hidden.
class UI_CollectionTableViewCell : public engine::TableCell {
public:
    static constexpr const char* kReuseId = "postcard";

    // Null when init fails (it does not). The row is not used.
    static UI_CollectionTableViewCell* create(int row, std::vector<CollectionData> entries);
    using engine::TableCell::init;
    virtual bool init(int row, std::vector<CollectionData> entries);
    const char* kindName() const override { return "UI_CollectionTableViewCell"; }

    void SetData(std::vector<CollectionData> entries);

private:
    static constexpr int kHalves = 2;
    engine::NineSliceSprite* panels_[kHalves] = {};
    engine::Sprite* frames_[kHalves] = {};
    engine::Sprite* pictures_[kHalves] = {};
    engine::Label* names_[kHalves] = {};
    engine::Label* dates_[kHalves] = {};
    engine::Sprite* separator_ = nullptr;
};
