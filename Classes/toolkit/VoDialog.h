#pragma once

#include "engine/scene/Layer.h"

// The base of the game's dialogs: entering a scene plays the pop sound and, while the send-event flag
// is set (the default), posts EVENT_DIALOG_POP with the dialog; leaving posts EVENT_DIALOG_CLOSE.
// The game scene counts play time only while no dialog is open.
class VoDialog : public engine::Layer {
public:
    VoDialog() = default;
    ~VoDialog() override = default;

    void SetSendEvent(bool send) { sendEvent_ = send; }

    void onEnter() override;
    void onExit() override;

private:
    bool sendEvent_ = true;
};
