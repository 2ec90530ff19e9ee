#pragma once

#include <string>

#include "sdk/config/RespondItem.h"

namespace nimbo {

// What the answers of the three configuration fetches share. A 304 answer is a success that uses the
// stored copy. The answer's entity tag travels with it, with the URL it belongs to: whoever accepts
// (and caches) the body stores it, so a refused body or a failed cache write never keeps it.
class ConfigRespond : public RespondItem {
public:
    virtual bool getUseCache() const { return useCache_; }
    virtual void setUseCache(bool useCache) { useCache_ = useCache; }

    const std::string& getETag() const { return etag_; }
    void setETag(const std::string& etag) { etag_ = etag; }
    const std::string& getUrl() const { return url_; }
    void setUrl(const std::string& url) { url_ = url; }

private:
    bool useCache_ = false;
    std::string etag_;
    std::string url_;
};

}  // namespace nimbo
