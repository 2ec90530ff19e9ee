#pragma once

#include "engine/scene/Layer.h"

class UI_HightestScoreDialogDelegate;

namespace engine {
class SkeletonNode;
}

// The celebration of a new best score of the day: a trophy with fireworks on either side and the day's
// best under the title. It plays for 3.3 s, closes by itself and then tells its opener once.
class UI_HightestScoreDialog : public engine::Layer {
public:
    // Null when init fails; the delegate (may be null) is told after the close.
    static UI_HightestScoreDialog* create(UI_HightestScoreDialogDelegate* delegate);
    bool init() override;
    const char* kindName() const override { return "UI_HightestScoreDialog"; }

    // The trophy's farewell, then the close a moment later.
    void dispalyFinish();
    void xiaoshiFinish();

private:
    UI_HightestScoreDialogDelegate* delegate_ = nullptr;
    engine::SkeletonNode* trophy_ = nullptr;
    bool closing_ = false;
};
