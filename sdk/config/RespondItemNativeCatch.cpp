#include "sdk/config/RespondItemNativeCatch.h"

namespace nimbo {

const FieldTable<RespondItemNativeCatch>& RespondItemNativeCatch::fields() {
    static const FieldTable<RespondItemNativeCatch> table{
        "RespondItemNativeCatch",
        {
            {"/time", &RespondItemNativeCatch::time_, ReadRule::Mandatory},
            {"/method", &RespondItemNativeCatch::method_, ReadRule::Mandatory},
            {"/cache", &RespondItemNativeCatch::cache_, ReadRule::Mandatory},
            {"/ios_jump_mode", &RespondItemNativeCatch::storeJumpAction_, ReadRule::Mandatory},
            appsStep<RespondItemNativeCatch>,
        }};
    return table;
}

bool RespondItemNativeCatch::deserialize(const std::string& text) {
    return readAnswer(*this, text, fields());
}

}  // namespace nimbo
