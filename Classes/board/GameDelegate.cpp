/*
 * Defines game fields shared by the whole process and registers a function that puts them back to
 * their starting values. Those values are written twice, so a changed default or a new field must
 * be entered in both places.
 */
#include "board/GameDelegate.h"

#include "engine/base/ProcessState.h"

std::string GameDelegate::gameStartType;
int32_t GameDelegate::challengeYear = 0;
int32_t GameDelegate::challengeMonth = 0;
int32_t GameDelegate::challengeDay = 0;
bool GameDelegate::isChallengeGuide = false;
bool GameDelegate::isActivityGameMode = false;
int32_t GameDelegate::activityLevelId = 0;
float GameDelegate::countBoxRemainTime = 600.0f;
int32_t GameDelegate::gameScore = 0;

namespace {
// The constant exists for its initialiser, which registers the reset during static initialisation;
// standing below the fields, it runs after they are constructed.
[[maybe_unused]] const bool kRegistered =
    engine::ProcessState::add("GameDelegate's fields", engine::ProcessState::Stage::Managers, [] {
        GameDelegate::gameStartType.clear();
        GameDelegate::challengeYear = 0;
        GameDelegate::challengeMonth = 0;
        GameDelegate::challengeDay = 0;
        GameDelegate::isChallengeGuide = false;
        GameDelegate::isActivityGameMode = false;
        GameDelegate::activityLevelId = 0;
        GameDelegate::countBoxRemainTime = 600.0f;
        GameDelegate::gameScore = 0;
    });
}  // namespace
