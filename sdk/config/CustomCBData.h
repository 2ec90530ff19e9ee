#pragma once

#include <functional>
#include <string>

namespace nimbo {
class LocalCBItem;
}

// A copy of the local custom cross-promotion entry on offer, for the Java side.
class CustomCBData {
public:
    int id = -1;  // -1: no entry
    std::string name;
    std::string description;
    int weight = 0;
    std::string package;
    std::string imageURL;
    std::string storeURL;

    virtual ~CustomCBData() = default;

    virtual const std::string& getLocalImagePath() const { return localImagePath_; }
    virtual void setLocalImagePath(const std::string& path) { localImagePath_ = path; }

    // An entry whose image is local.
    bool isAvailable() const { return id != -1 && !getLocalImagePath().empty(); }
    // Kept for the Java side's interface; nothing is done with it.
    void setInstalledChecker(const std::function<bool(const CustomCBData&)>& /*checker*/) {}

    // The entry's fields and its local image path.
    static CustomCBData of(const nimbo::LocalCBItem& item);

private:
    std::string localImagePath_;
};
