#pragma once

#include <functional>
#include <string>

namespace engine {
class Node;
}

// What a screen shows while its own content is not built yet, so that every way into it leads back
// out: the dimmed background, the touch-swallowing "popLayer", the dialog frame with its title and the
// close button. The close plays "sound/close_button.mp3" once and calls the screen's close.
namespace startedscreen {

void addFrame(engine::Node* screen, const std::string& titleKey, std::function<void()> close);

// The close of a dialog on the running scene: the close animation, then the dialog is removed.
void closeDialog(engine::Node* dialog);

}  // namespace startedscreen
