#include "board/GameDelegate.h"

std::string GameDelegate::gameStartType;
int32_t GameDelegate::challengeYear = 0;
int32_t GameDelegate::challengeMonth = 0;
int32_t GameDelegate::challengeDay = 0;
bool GameDelegate::isChallengeGuide = false;
bool GameDelegate::isActivityGameMode = false;
int32_t GameDelegate::activityLevelId = 0;
float GameDelegate::countBoxRemainTime = 600.0f;
int32_t GameDelegate::gameScore = 0;
