#pragma once

#include "sdk/config/RespondItem.h"

namespace nimbo {

// The ad server's answer to the init request: only its success counts, the body is not read.
class RespondItemInit : public RespondItem {};

}  // namespace nimbo
