#pragma once

#include "sdk/config/Serializable.h"

namespace nimbo {

// The base of every answer of the ad server and of the configuration client. The client sets the
// success flag from the transfer and from the answer's reading; the readers never set it.
class RespondItem : public Serializable {
public:
    virtual bool getSuccess() const { return success_; }
    virtual void setSuccess(bool success) { success_ = success; }

private:
    bool success_ = false;
};

}  // namespace nimbo
