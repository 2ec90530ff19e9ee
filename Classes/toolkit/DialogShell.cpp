/*
 * Opens and closes modal dialogs with the toolkit's background, pop layer and animations. Opening
 * keeps no state; closing_ is set by the first close and is not reset here, so one shell serves
 * one close. close is beginClose followed by runClose.
 */
#include "toolkit/DialogShell.h"

#include <utility>

#include "engine/widgets/ControlButton.h"
#include "toolkit/ZTPopLayer.h"
#include "toolkit/ZTUtilities.h"

ZTUI::ZTPopLayer* DialogShell::open(engine::Node* dialog) {
    return open(dialog, Backdrop());
}

ZTUI::ZTPopLayer* DialogShell::open(engine::Node* dialog, const Backdrop& backdrop) {
    // An opacity of 0 still adds the background; only a negative one skips it.
    if (backdrop.opacity >= 0.0f) {
        ZTUtilities::AddSemiBlackBg(dialog, backdrop.fadeIn, backdrop.opacity);
    }
    ZTUI::ZTPopLayer* pop = ZTUI::ZTPopLayer::create();
    pop->setIsSelfDismiss(false);
    dialog->addChild(pop, backdrop.popLayerZ, "popLayer");
    return pop;
}

void DialogShell::popIn(engine::Node* node, std::function<void()> then) {
    ZTUtilities::DoPopDialogAnim(node, std::move(then));
}

bool DialogShell::close(engine::Node* dialog, engine::Ref* sender, const char* sound,
                        std::function<void()> then) {
    if (!beginClose()) {
        return false;
    }
    runClose(dialog, sender, sound, std::move(then));
    return true;
}

bool DialogShell::beginClose() {
    if (closing_) {
        return false;
    }
    closing_ = true;
    return true;
}

// This has no guard of its own, so call it only after beginClose has returned true.
void DialogShell::runClose(engine::Node* dialog, engine::Ref* sender, const char* sound,
                           std::function<void()> then) {
    // The cast gives null for a null sender or another type, and then nothing is disabled.
    if (auto* button = dynamic_cast<engine::ControlButton*>(sender)) {
        button->setEnabled(false);
    }
    if (sound) {
        ZTUtilities::playEffect(sound);
    }
    ZTUtilities::DoCloseDialogAnim(dialog, std::move(then), 0.0f, true);
}
