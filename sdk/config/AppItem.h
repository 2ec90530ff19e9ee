#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "sdk/config/Enumerations.h"
#include "sdk/config/RecordText.h"
#include "sdk/config/Serializable.h"
#include "sdk/core/RandomHelper.h"

namespace nimbo {

template <typename R>
class FieldTable;

// What every promoted app has, whatever the format that shows it: read from an element of an
// ad-server answer (or from the text a view of the Java side hands back) and written as JSON for the
// views. Each format record derives from it and adds its own members.
class AppItem : public Serializable {
public:
    std::string serialize() const override;
    bool deserialize(const std::string& text) override;

    virtual std::uint32_t getTag() const { return tag_; }
    virtual void setTag(std::uint32_t tag) { tag_ = tag; }
    virtual std::uint32_t getWeight() const { return weight_; }
    virtual void setWeight(std::uint32_t weight) { weight_ = weight; }
    virtual const std::string& getPackage() const { return package_; }
    virtual void setPackage(const std::string& package) { package_ = package; }
    virtual const std::string& getImageURL() const { return imageURL_; }
    virtual void setImageURL(const std::string& url) { imageURL_ = url; }
    virtual const std::string& getStoreURL() const { return storeURL_; }
    virtual void setStoreURL(const std::string& url) { storeURL_ = url; }
    virtual const std::string& getAdjustTracker() const { return adjustTracker_; }
    virtual void setAdjustTracker(const std::string& tracker) { adjustTracker_ = tracker; }
    virtual const std::string& getAdjustCreative() const { return adjustCreative_; }
    virtual void setAdjustCreative(const std::string& creative) { adjustCreative_ = creative; }
    virtual StoreJumpAction getStoreJumpAction() const { return storeJumpAction_; }
    virtual void setStoreJumpAction(StoreJumpAction action) { storeJumpAction_ = action; }

    // Appends the members to an open JSON object; false when any write failed (all are attempted).
    virtual bool writeObject(JsonWriter& writer) const;
    // Reads the base members from a JSON value (the interstitial record adds its own); reports
    // under "AppItem".
    virtual bool deserialize(const nbjson::Value& value);

    static const FieldTable<AppItem>& fields();

    // The list as one compact JSON array of the items' objects; "[]" (and a "Serialize Error" report)
    // when a write failed.
    template <typename T>
    static std::string serialize(const std::vector<T>& items);
    // Appends the items of a JSON array that read, in order; false for a text of fewer than 3
    // characters, one that does not parse, or a root that is not an array.
    template <typename T>
    static bool deserialize(const std::string& text, std::vector<T>& out);
    // A weighted random index: a draw in [0, sum of the weights] on the SDK's engine, walked by
    // `pick`; 0 without a draw for fewer than two items.
    template <typename T>
    static unsigned long rand(const std::vector<T>& items);
    // The walk: the first item of weight above 0 whose running total of weights reaches the draw;
    // the last one when there is none (every weight 0). The first item of weight above 0 is one draw
    // more likely than its weight alone, as draw 0 always picks it.
    static unsigned long pick(const std::vector<std::uint32_t>& weights, std::uint32_t draw);

protected:
    // The format records read their own image key into the base's image URL.
    std::uint32_t tag_ = 0;
    std::uint32_t weight_ = 1;
    std::string package_;
    std::string imageURL_;
    std::string storeURL_;
    std::string adjustTracker_;
    std::string adjustCreative_;
    StoreJumpAction storeJumpAction_ = static_cast<StoreJumpAction>(1);
};

template <typename T>
std::string AppItem::serialize(const std::vector<T>& items) {
    if (items.empty()) {
        return "[]";
    }
    nbjson::StringBuffer buffer;
    JsonWriter writer(buffer);
    bool ok = writer.StartArray();
    for (const T& item : items) {
        ok = writer.StartObject() && ok;
        ok = item.writeObject(writer) && ok;
        ok = writer.EndObject() && ok;
    }
    ok = ok && writer.EndArray();
    if (!ok) {
        RecordText::report("AppItem", "Serialize Error");
        return "[]";
    }
    return std::string(buffer.GetString(), buffer.GetSize());
}

template <typename T>
bool AppItem::deserialize(const std::string& text, std::vector<T>& out) {
    if (text.size() < 3) {
        return false;
    }
    nbjson::Document document;
    if (!JsonUtil::parse(document, text) || !document.IsArray()) {
        return false;
    }
    for (const nbjson::Value& element : document.GetArray()) {
        T item;
        if (item.deserialize(element)) {
            out.push_back(item);
        }
    }
    return true;
}

template <typename T>
unsigned long AppItem::rand(const std::vector<T>& items) {
    if (items.size() < 2) {
        return 0;
    }
    std::vector<std::uint32_t> weights;
    std::uint32_t sum = 0;
    for (const T& item : items) {
        weights.push_back(item.getWeight());
        sum += item.getWeight();  // wraps as the server's 32-bit weights do
    }
    std::uniform_int_distribution<std::uint32_t> draw(0, sum);
    return pick(weights, draw(RandomHelper::getEngine()));
}

}  // namespace nimbo
