/*
 * Fills a list row with up to two collected rewards. init builds both halves whatever the number
 * of entries and ends with SetData, which can also refill the cell later. SetData hides a half
 * without an entry and, for the others, sets everything in which a medal and a postcard differ, so
 * a half can change from one to the other.
 */
#include "activities/UI_CollectionTableViewCell.h"

#include <fmt/format.h>

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/Sprite.h"
#include "toolkit/LocalizedMgr.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"

namespace {

const engine::Color4B kNameColour(122, 60, 15, 255);

// A texture from a computed name; a missing one keeps the picture it had, with one log line.
void showPicture(engine::Sprite* sprite, const std::string& picture) {
    if (sprite && !sprite->setTexture(picture)) {
        engine::Log::warning("UI_CollectionTableViewCell: no picture %s", picture.c_str());
    }
}

}  // namespace

UI_CollectionTableViewCell* UI_CollectionTableViewCell::create(int row, std::vector<CollectionData> entries) {
    return engine::createObject<UI_CollectionTableViewCell>(row, std::move(entries));
}

bool UI_CollectionTableViewCell::init(int, std::vector<CollectionData> entries) {
    if (!TableCell::init()) {
        return false;
    }
    setReuseIdentifier(kReuseId);
    for (int i = 0; i < kHalves; ++i) {
        engine::NineSliceSprite* panel =
            engine::NineSliceSprite::create("UI/hall/collection/challenge/jiangbeiban.png");
        if (!panel) {
            // panels_[i] stays null and SetData skips this half, so its label is not touched.
            continue;
        }
        panel->setPreferredSize(engine::Size(165.0f, 240.0f));
        // The panel's own picture is transparent; the panel serves as parent and measure for its
        // half.
        panel->setOpacity(0);
        panel->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
        // The halves are centred at 170 and 430, 130 to each side of 300, and stand on the row's
        // lower edge.
        panel->setPosition((static_cast<float>(i) - 0.5f) * 260.0f + 300.0f, 0.0f);
        panel->setVisible(static_cast<size_t>(i) < entries.size());
        addChild(panel);
        panels_[i] = panel;
        const engine::Size size = panel->getContentSize();
        frames_[i] = engine::Sprite::create("UI/activity/postcard/bian1.png");
        if (frames_[i]) {
            frames_[i]->setPosition(size.width * 0.5f, 200.0f);
            panel->addChild(frames_[i]);
            const engine::Size frame = frames_[i]->getContentSize();
            // A starting picture that SetData replaces when the half has an entry.
            pictures_[i] = engine::Sprite::create("UI/activity/res/0/bg1.png");
            if (pictures_[i]) {
                pictures_[i]->setPosition(frame.width * 0.5f, frame.height * 0.52f);
                pictures_[i]->setScale(0.35f);
                frames_[i]->addChild(pictures_[i]);
            }
        }
        names_[i] = UIResMgr::creatLabel("", 28, kNameColour, 240, 0);
        names_[i]->setPosition(size.width * 0.5f, 70.0f);
        panel->addChild(names_[i]);
        if (engine::Sprite* strip = engine::Sprite::create("UI/hall/collection/postcard/ditiao.png")) {
            strip->setPosition(size.width * 0.5f, 30.0f);
            panel->addChild(strip);
            const engine::Size bar = strip->getContentSize();
            // A picture 400 wide allows the date 360; without a picture the width passed is 0.
            const float width = pictures_[i] ? pictures_[i]->getContentSize().width * 0.9f : 0.0f;
            dates_[i] = UIResMgr::creatLabel("", 20, white_color, static_cast<int>(width), 0);
            dates_[i]->setOutline(outline_color, 2);
            dates_[i]->setPosition(bar.width * 0.5f, bar.height * 0.52f);
            strip->addChild(dates_[i]);
        }
    }
    separator_ = engine::Sprite::create("UI/hall/collection/challenge/xian.png");
    if (separator_) {
        separator_->setPosition(300.0f, 0.0f);
        addChild(separator_);
    }
    // Up to here only the number of entries was used, so the list can be moved on.
    SetData(std::move(entries));
    return true;
}

void UI_CollectionTableViewCell::SetData(std::vector<CollectionData> entries) {
    for (int i = 0; i < kHalves; ++i) {
        if (!panels_[i]) {
            continue;
        }
        // One entry shows the left half and hides the right; an empty list hides both. A hidden
        // half keeps its old content until it is filled again.
        const bool shown = static_cast<size_t>(i) < entries.size();
        panels_[i]->setVisible(shown);
        if (!shown) {
            continue;
        }
        const CollectionData& entry = entries[static_cast<size_t>(i)];
        if (entry.resId == CollectionData::kMedalResId) {
            showPicture(frames_[i], "UI/activity/postcard/bian1.png");
            if (frames_[i]) {
                // The medal picture is a child of the frame, so the frame is made transparent;
                // hiding it would hide the medal too.
                frames_[i]->setOpacity(0);
            }
            showPicture(pictures_[i],
                        fmt::format("UI/activity/res/{}/huizhang_{}.png", entry.resId, entry.level));
            if (pictures_[i]) {
                pictures_[i]->setScale(1.2f);
            }
        } else {
            // A postcard's level counts from 0 and its file names from 1, while a medal's level is
            // used as it is: level 2 gives bian3.png and bg3.png here, but huizhang_2.png above.
            showPicture(frames_[i], fmt::format("UI/activity/postcard/bian{}.png", entry.level + 1));
            if (frames_[i]) {
                // Undoes the transparency a medal may have left in this half; the scale below is
                // restored for the same reason.
                frames_[i]->setOpacity(255);
            }
            showPicture(pictures_[i],
                        fmt::format("UI/activity/res/{}/bg{}.png", entry.resId, entry.level + 1));
            if (pictures_[i]) {
                pictures_[i]->setScale(0.35f);
            }
        }
        names_[i]->setText(LocalizedMgr::getLocalizedString(entry.name));
        // There is no date label when the strip under it could not be created.
        if (dates_[i]) {
            dates_[i]->setText(entry.date);
        }
    }
}
