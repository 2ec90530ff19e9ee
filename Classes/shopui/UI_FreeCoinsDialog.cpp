#include "shopui/UI_FreeCoinsDialog.h"

#include "app/GameConstants.h"
#include "app/GameDataService.h"
#include "engine/base/Create.h"
#include "engine/base/ProcessState.h"
#include "toolkit/StartedScreen.h"

UI_FreeCoinsDialog* UI_FreeCoinsDialog::instance = nullptr;

namespace {
// The screen clears it when it goes; a fresh process has none.
[[maybe_unused]] const bool kRegistered =
    engine::ProcessState::add("UI_FreeCoinsDialog::instance", engine::ProcessState::Stage::Managers,
                              [] { UI_FreeCoinsDialog::instance = nullptr; });
}  // namespace

UI_FreeCoinsDialog::~UI_FreeCoinsDialog() {
    if (instance == this) {
        instance = nullptr;
    }
}

UI_FreeCoinsDialog* UI_FreeCoinsDialog::create(int source, int level, const engine::Vec2& flyTarget) {
    UI_FreeCoinsDialog* dialog = engine::createObject<UI_FreeCoinsDialog>(source, level);
    if (dialog) {
        dialog->flyTarget_ = flyTarget;
    }
    return dialog;
}

bool UI_FreeCoinsDialog::init(int source, int level) {
    if (!VoDialog::init()) {
        return false;
    }
    instance = this;
    setContentSize(kSizeDevice);
    source_ = source;
    level_ = level < 1 ? GameDataService::getGameInstance()->getPlayTimes() + 2 : level;
    startedscreen::addFrame(this, "freecoins_biaoti", [this] { startedscreen::closeDialog(this); });
    return true;
}
