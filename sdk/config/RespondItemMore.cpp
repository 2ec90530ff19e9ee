#include "sdk/config/RespondItemMore.h"

namespace nimbo {

const FieldTable<RespondItemMore>& RespondItemMore::fields() {
    static const FieldTable<RespondItemMore> table{
        "RespondItemMore",
        {
            {"/time", &RespondItemMore::time_, ReadRule::Mandatory},
            {"/time_interval", &RespondItemMore::restartInterval_, ReadRule::Mandatory, As::Minutes},
            {"/merge_interval", &RespondItemMore::trackInterval_, ReadRule::Mandatory},
            {"/ios_jump_mode", &RespondItemMore::storeJumpAction_, ReadRule::Mandatory},
            appsStep<RespondItemMore>,
        }};
    return table;
}

bool RespondItemMore::deserialize(const std::string& text) {
    return readAnswer(*this, text, fields());
}

}  // namespace nimbo
