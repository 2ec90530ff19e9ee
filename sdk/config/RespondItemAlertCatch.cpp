#include "sdk/config/RespondItemAlertCatch.h"

namespace nimbo {

const FieldTable<RespondItemAlertCatch>& RespondItemAlertCatch::fields() {
    static const FieldTable<RespondItemAlertCatch> table{
        "RespondItemAlertCatch",
        {
            {"/time", &RespondItemAlertCatch::time_, ReadRule::Mandatory},
            {"/method", &RespondItemAlertCatch::method_, ReadRule::Mandatory},
            {"/cache", &RespondItemAlertCatch::cache_, ReadRule::Mandatory},
            {"/ios_jump_mode", &RespondItemAlertCatch::storeJumpAction_, ReadRule::Mandatory},
            appsStep<RespondItemAlertCatch>,
        }};
    return table;
}

bool RespondItemAlertCatch::deserialize(const std::string& text) {
    return readAnswer(*this, text, fields());
}

}  // namespace nimbo
