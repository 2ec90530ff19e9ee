/*
 * Dresses a bare screen node as a dialog. addFrame sizes the node and opens it through DialogShell
 * before anything is hung on it; the title and the close button then go on the frame picture,
 * placed by its size. A tap on the button runs the caller's close, and closeDialog is the animated
 * way out.
 */
#include "toolkit/StartedScreen.h"

#include <memory>
#include <utility>

#include "app/GameConstants.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "toolkit/DialogShell.h"
#include "toolkit/UIConstants.h"
#include "toolkit/UIResMgr.h"
#include "toolkit/ZTUtilities.h"

namespace startedscreen {

void addFrame(engine::Node* screen, const std::string& titleKey, std::function<void()> close) {
    screen->setContentSize(kSizeDevice);
    DialogShell::open(screen);

    engine::NineSliceSprite* frame = engine::NineSliceSprite::create(UI_RES_DIALOG);
    // The title and the button are children of the frame, so neither is made when its picture is
    // missing.
    if (!frame) {
        return;
    }
    frame->setPosition(engine::Vec2(kSizeDevice.width / 2.0f, kSizeDevice.height / 2.0f));
    screen->addChild(frame, 2);
    const engine::Size size = frame->getContentSize();
    engine::Label* title = UIResMgr::creatLabel(titleKey, Title_FontSize, title_color_1,
                                                static_cast<int>(size.width * title_scale), 0);
    title->setOutline(outline_color_b1, 2);
    // 58 below the frame's top edge (68 − 10): y 542 in a frame 600 high.
    title->setPosition(engine::Vec2(size.width / 2.0f, size.height - UI_TITLE_POSY_DIFF + 10.0f));
    frame->addChild(title, 2);

    engine::ControlButton* button =
        engine::ControlButton::create(engine::NineSliceSprite::create(UI_RES_CLOSE));
    if (!button) {
        return;
    }
    // One tap closes; a second one while the screen goes finds nothing to do.
    auto shell = std::make_shared<DialogShell>();
    // Shared, not held by value, so that copies of the handler see one closing state, which also
    // outlives this call.
    button->addHandler(engine::ControlEvent::TouchUpInside,
                       [shell, close = std::move(close)](engine::Ref*, engine::ControlEvent) {
                           if (!shell->beginClose()) {
                               return;
                           }
                           ZTUtilities::playEffect("sound/close_button.mp3");
                           if (close) {
                               close();
                           }
                       });
    button->setPosition(engine::Vec2(size.width, size.height) + UI_POS_CLOSE_DIFF_B);
    frame->addChild(button, 3);
}

void closeDialog(engine::Node* dialog) {
    DialogShell::runClose(dialog, nullptr, nullptr);
}

}  // namespace startedscreen
