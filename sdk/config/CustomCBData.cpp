#include "sdk/config/CustomCBData.h"

#include "sdk/config/LocalCBItem.h"

CustomCBData CustomCBData::of(const nimbo::LocalCBItem& item) {
    CustomCBData data;
    data.id = item.getTheId();
    data.name = item.getName();
    data.description = item.getDescription();
    data.weight = item.getWeight();
    data.package = item.getPackage();
    data.imageURL = item.getImageURL();
    data.storeURL = item.getStoreURL();
    data.setLocalImagePath(item.getLocalImagePath());
    return data;
}
