#include "hall/UI_TestButtonDialog.h"

#include "engine/base/Create.h"
#include "engine/base/ProcessState.h"
#include "toolkit/StartedScreen.h"

bool UI_TestButtonDialog::isSkipMaterialBuyAn = false;

namespace {
[[maybe_unused]] const bool kRegistered = engine::ProcessState::add(
    "UI_TestButtonDialog::isSkipMaterialBuyAn", engine::ProcessState::Stage::Managers,
    [] { UI_TestButtonDialog::isSkipMaterialBuyAn = false; });
}  // namespace

UI_TestButtonDialog* UI_TestButtonDialog::create() {
    return engine::createObject<UI_TestButtonDialog>();
}

bool UI_TestButtonDialog::init() {
    if (!VoDialog::init()) {
        return false;
    }
    startedscreen::addFrame(this, "Test", [this] { startedscreen::closeDialog(this); });
    return true;
}
