/*
 * Fills a list entry from JSON text through a table of paths and member pointers, then decides
 * whether the entry can be shown and where it sorts. Availability joins the entry's own id with
 * answers from the download, device and shown-entry managers, so it can change between calls while
 * the entry stays the same.
 */
#include "sdk/config/LocalCBItem.h"

#include "sdk/config/FieldTable.h"
#include "sdk/config/RecordText.h"
#include "sdk/core/DeviceInfoManager.h"
#include "sdk/promo/DownloadManager.h"
#include "sdk/promo/LocalCBManager.h"

namespace nimbo {

// The table is built on the first call and shared by all entries; it holds member pointers, not
// values. The tag and the safe index have no path here, so reading leaves them alone and they come
// only from their setters.
const FieldTable<LocalCBItem>& LocalCBItem::fields() {
    static const FieldTable<LocalCBItem> table{"LocalCBItem",
                                               {
                                                   {"/id", &LocalCBItem::id_},
                                                   {"/name", &LocalCBItem::name_},
                                                   {"/description", &LocalCBItem::description_},
                                                   {"/weight", &LocalCBItem::weight_},
                                                   {"/bundleId", &LocalCBItem::package_},
                                                   {"/imageURL", &LocalCBItem::imageURL_},
                                                   {"/storeURL", &LocalCBItem::storeURL_},
                                               }};
    return table;
}

bool LocalCBItem::deserialize(const std::string& text) {
    nbjson::Document document;
    return RecordText::parse(text, "LocalCBItem", document) && fields().read(*this, document);
}

std::string LocalCBItem::getLocalImagePath() const {
    return DownloadManager<LocalCBItem>::localImagePathOf(*this);
}

bool LocalCBItem::isAvailable() const {
    // The id is tested first: -1 is its initial value, so an entry that was never filled is
    // refused before any manager is asked.
    return id_ != -1 && !getLocalImagePath().empty() &&
           !DeviceInfoManager::getInstance()->getAppIsInstalled(package_) &&
           !LocalCBManager::getInstance()->getLocalCBIsShowed(*this);
}

// With weights 5 and 3, the 5 sorts first; with equal weights and ids 2 and 7, the 2 does. Entries
// equal in all three numbers are equivalent, so a sorted set would keep just one of them, even if
// their names differ.
bool LocalCBItem::operator<(const LocalCBItem& other) const {
    if (weight_ != other.weight_) {
        return weight_ > other.weight_;
    }
    if (id_ != other.id_) {
        return id_ < other.id_;
    }
    return safeIndex_ < other.safeIndex_;
}

}  // namespace nimbo
