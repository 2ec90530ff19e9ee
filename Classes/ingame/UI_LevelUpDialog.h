#pragma once

#include "engine/scene/Layer.h"
#include "engine/widgets/ControlButton.h"
#include "toolkit/DialogShell.h"
#include "toolkit/OVImageLabelSprite.h"

class OVImageLabelSpriteFormated;
class UI_LevelUpDelegate;

namespace engine {
class Label;
}  // namespace engine

// The player's new level after a game. Building it applies the level-up: the experience of the next
// level comes off the stored experience and the level goes up by one (800 stays 800), whether or not
// the player confirms. The confirm button closes it in 0.3 s, and then the delegate hears
// LevelUpSuccess once. The game scene opens it at z-order 99 when the experience bar went through a
// level. A plain layer, not a dialog of the dialog base: it plays no pop sound and posts no dialog
// notification.
class UI_LevelUpDialog : public engine::Layer {
public:
    UI_LevelUpDialog() = default;
    // Null when init fails.
    static UI_LevelUpDialog* create(UI_LevelUpDelegate* delegate);
    using Layer::init;
    virtual bool init(UI_LevelUpDelegate* delegate);
    const char* kindName() const override { return "UI_LevelUpDialog"; }

    UI_LevelUpDelegate* getDelegate() const { return delegate_; }
    int getNewLevel() const { return newLevel_; }

    // The confirm button closes it without a sound; toCloseMenuItem closes alike with the close sound (no
    // button calls it).
    void toUpgrade(engine::Ref* sender, engine::ControlEvent event);
    void toCloseMenuItem(engine::Ref* sender, engine::ControlEvent event);

    // The picture fonts of big and small numbers; no screen shows them.
    static OVImageLabelSpriteFormated* font_big_number(OVImageLabelSpriteFileType fileType,
                                                       OVImageLabelSpriteTextAlignment alignment);
    static OVImageLabelSpriteFormated* font_small_number(OVImageLabelSpriteFileType fileType,
                                                         OVImageLabelSpriteTextAlignment alignment);

private:
    void close(engine::Ref* sender, const char* sound);

    UI_LevelUpDelegate* delegate_ = nullptr;
    int newLevel_ = 0;
    DialogShell shell_;
};
