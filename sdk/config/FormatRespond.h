#pragma once

#include "sdk/config/AppsRespond.h"

namespace nimbo {

// The answers of the five formats, start and catch alike: the apps' answer and the format's method
// and cache (how many images the format's downloader fetches ahead).
template <typename Item>
class FormatRespond : public AppsRespond<Item> {
public:
    virtual float getMethod() const { return method_; }
    virtual void setMethod(float method) { method_ = method; }
    virtual int getCache() const { return cache_; }
    virtual void setCache(int cache) { cache_ = cache; }

protected:
    float method_ = 0.0f;
    int cache_ = 0;
};

}  // namespace nimbo
