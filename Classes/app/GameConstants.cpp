/*
 * Defines the shared, changeable design sizes and the fallback price labels.
 */
#include "app/GameConstants.h"

engine::Size kSizeDevice(750.0f, 1334.0f);
engine::Size kMiniGameSizeDevice(750.0f, 1334.0f);

const char* const priceStr[5] = {"$1.99", "$5.99", "$9.99", "$19.99", "$39.99"};
