#pragma once

#include <string>
#include <vector>

#include "sdk/config/ConfigItem.h"

namespace nimbo {

template <typename R>
class FieldTable;

// The remote configuration: the app's update gate (the versions that should or must update, how
// often the prompt shows, the newest version and where to get it) and a second set of game-function
// settings. Read from the fetched document or its cached or packaged copy; never written back.
class RemoteConfigItem : public ConfigItem {
public:
    // False only when the text gives no document; a missing or mistyped key is reported and skipped.
    bool deserialize(const std::string& text) override;

    virtual std::string getMinVersion() const { return minVersion_; }
    virtual void setMinVersion(std::string value) { minVersion_ = std::move(value); }
    virtual std::string getMandatoryVersion() const { return mandatoryVersion_; }
    virtual void setMandatoryVersion(std::string value) { mandatoryVersion_ = std::move(value); }
    virtual std::vector<std::string> getMinVersions() const { return minVersions_; }
    virtual void setMinVersions(std::vector<std::string> value) { minVersions_ = std::move(value); }
    virtual std::vector<std::string> getMandatoryVersions() const { return mandatoryVersions_; }
    virtual void setMandatoryVersions(std::vector<std::string> value) {
        mandatoryVersions_ = std::move(value);
    }
    virtual int getUpdatePrompts() const { return updatePrompts_; }
    virtual void setUpdatePrompts(int value) { updatePrompts_ = value; }
    virtual std::string getLastestVersion() const { return lastestVersion_; }
    virtual void setLastestVersion(std::string value) { lastestVersion_ = std::move(value); }
    virtual std::string getLastestUrl() const { return lastestUrl_; }
    virtual void setLastestUrl(std::string value) { lastestUrl_ = std::move(value); }

    static const FieldTable<RemoteConfigItem>& fields();

private:
    std::string minVersion_;
    std::string mandatoryVersion_;
    std::vector<std::string> minVersions_;
    std::vector<std::string> mandatoryVersions_;
    int updatePrompts_ = 0;
    std::string lastestVersion_;
    std::string lastestUrl_;
};

// The versions of a comma-separated list: "" gives none; otherwise every space is removed from the
// text (the caller's text changes) and the non-empty pieces between commas are kept in order.
std::vector<std::string> stringToArray(std::string& text);

}  // namespace nimbo
