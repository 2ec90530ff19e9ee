#pragma once

#include <string>

#include "sdk/config/Serializable.h"

namespace nimbo {

template <typename R>
class FieldTable;

// One entry of the local custom cross-promotion list: an app shown without the ad server, with its
// image fetched from the list. Read from one element of the list; never written as JSON.
class LocalCBItem : public Serializable {
public:
    // Every key is needed: the first one missing or mistyped ends the reading with false.
    bool deserialize(const std::string& text) override;

    virtual int getTag() const { return tag_; }
    virtual void setTag(int tag) { tag_ = tag; }
    virtual int getTheId() const { return id_; }
    virtual void setTheId(int id) { id_ = id; }
    virtual const std::string& getName() const { return name_; }
    virtual void setName(const std::string& name) { name_ = name; }
    virtual const std::string& getDescription() const { return description_; }
    virtual void setDescription(const std::string& description) { description_ = description; }
    virtual int getWeight() const { return weight_; }
    virtual void setWeight(int weight) { weight_ = weight; }
    virtual const std::string& getPackage() const { return package_; }
    virtual void setPackage(const std::string& package) { package_ = package; }
    virtual const std::string& getImageURL() const { return imageURL_; }
    virtual void setImageURL(const std::string& url) { imageURL_ = url; }
    virtual const std::string& getStoreURL() const { return storeURL_; }
    virtual void setStoreURL(const std::string& url) { storeURL_ = url; }
    // The image's local file when the downloader of local entries has it, else "".
    virtual std::string getLocalImagePath() const;
    virtual int getSafeIndex() const { return safeIndex_; }
    virtual void setSafeIndex(int index) { safeIndex_ = index; }

    // May be shown now: an entry (id not -1) whose image is local, whose app is not installed and
    // whose package was not shown yet.
    bool isAvailable() const;
    // The order entries are offered in: higher weight first, then lower id, then lower safe index.
    bool operator<(const LocalCBItem& other) const;

    static const FieldTable<LocalCBItem>& fields();

private:
    int tag_ = 0;
    int id_ = -1;
    std::string name_;
    std::string description_;
    int weight_ = 0;
    std::string package_;
    std::string imageURL_;
    std::string storeURL_;
    int safeIndex_ = 0;
};

}  // namespace nimbo
