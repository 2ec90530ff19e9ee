#pragma once

#include <string>

#include "sdk/config/TracedItemOrigin.h"

namespace nimbo {

template <typename R>
class FieldTable;

// What the bodies of the five format start requests carry: the device, the app, the country, whether
// the format starts for the first time and the store platform.
class TracedItemStart : public TracedItemOrigin {
public:
    virtual bool getFirstStart() const { return firstStart_; }
    virtual void setFirstStart(bool value) { firstStart_ = value; }

protected:
    bool firstStart_ = false;
};

// The start bodies that also name the language the promoted texts come in.
class TracedItemLocalizedStart : public TracedItemStart {
public:
    virtual std::string getLanguageCode() const { return languageCode_; }
    virtual void setLanguageCode(std::string code) { languageCode_ = std::move(code); }

protected:
    std::string languageCode_{"en"};
};

}  // namespace nimbo
