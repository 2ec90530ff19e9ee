/*
 * Defines the shared chooser pointer, null at start, and registers a process-state handler that
 * sets it back to null.
 */
#include "activities/PostcardPieceChooser.h"

#include "engine/base/ProcessState.h"

PostcardPieceChooser* PostcardPieceChooser::instance = nullptr;

namespace {
// A fresh process has none.
[[maybe_unused]] const bool kRegistered =
    engine::ProcessState::add("UI_PostcardDialog::instance", engine::ProcessState::Stage::Managers,
                              [] { PostcardPieceChooser::instance = nullptr; });
}  // namespace
