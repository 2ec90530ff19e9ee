/*
 * Hands the more-games list to the Java view as five parallel arrays and asks that view to open
 * while the base class holds entries.
 */
#include "sdk/android/MoreShowerAndroid.h"

#include "sdk/android/JavaBoundary.h"
#include "sdk/android/JavaCall.h"
#include "sdk/android/JavaStaticCall.h"

namespace nimbo {

MoreShower* MoreShower::getInstance() {
    // Never destroyed: the view's events may reach it while the process exits.
    static MoreShower* instance = new MoreShowerAndroid();
    return instance;
}

void MoreShowerAndroid::show() {
    if (!getAppMoreItems().empty()) {
        JavaStaticCall::callVoid(java::NBMoreShower::show);
    }
}

void MoreShowerAndroid::setAppMoreItems(const std::vector<AppMoreItem>& items) {
    // The base keeps the list first, so `show` still sees it when the Java method is missing and
    // the check below returns early.
    MoreShower::setAppMoreItems(items);
    const java::StaticMethod& method = java::NBMoreShower::setAppMoreItemsByList;
    JavaCall call(method.className, method.name, method.signature);
    if (!call) {
        return;
    }
    std::vector<std::string> packages, imageURLs, storeURLs, names;
    std::vector<jint> tags;
    for (const AppMoreItem& item : items) {
        packages.push_back(item.getPackage());
        imageURLs.push_back(item.getImageURL());
        storeURLs.push_back(item.getStoreURL());
        names.push_back(item.getName());
        tags.push_back(static_cast<jint>(item.getTag()));
    }
    // Slots follow the order of the Java signature, and index i of every array describes the same
    // item.
    jvalue args[5];
    args[0].l = call.textArray(packages);
    args[1].l = call.textArray(imageURLs);
    args[2].l = call.textArray(storeURLs);
    args[3].l = call.textArray(names);
    args[4].l = call.intArray(tags);
    call.callVoid(args);
}

}  // namespace nimbo
