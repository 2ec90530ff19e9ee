#pragma once

#include <map>
#include <string>
#include <vector>

#include "sdk/config/FieldTable.h"
#include "sdk/config/RecordText.h"
#include "sdk/config/RespondItem.h"
#include "sdk/core/DeviceInfoManager.h"

namespace nimbo {

// What every answer of the ad server that lists promoted apps shares (start, catch and more-games
// answers): the server time, the format's store jump action, the "/err" rule, and the promoted apps
// of "/apps" read one element at a time into the format's record, split into the apps not installed
// on the device (array order, duplicates kept) and the installed ones (one per package, the later
// element winning, in package order). A reading empties the first list and adds to the second.
template <typename Item>
class AppsRespond : public RespondItem {
public:
    virtual const std::vector<Item>& getApps() const { return apps_; }
    virtual void setApps(const std::vector<Item>& apps) { apps_ = apps; }
    virtual const std::vector<Item>& getInstalledApps() const { return installedApps_; }
    virtual void setInstalledApps(const std::vector<Item>& apps) { installedApps_ = apps; }

    virtual const double& getTime() const { return time_; }
    virtual void setTime(const double& time) { time_ = time; }
    virtual StoreJumpAction getStoreJumpAction() const { return storeJumpAction_; }
    virtual void setStoreJumpAction(StoreJumpAction action) { storeJumpAction_ = action; }

protected:
    // The answer's own settings copied into each app kept (the store jump action in every format).
    virtual void adopt(Item& app) const { app.setStoreJumpAction(storeJumpAction_); }

    // Parses, applies the "/err" rule, then runs the response's table (its keys and the apps step).
    template <typename R>
    static bool readAnswer(R& response, const std::string& text, const FieldTable<R>& table) {
        nbjson::Document document;
        return RecordText::parse(text, table.event(), document) &&
               !RecordText::refusedByServer(document, table.event()) && table.read(response, document);
    }

    // The last step of every response's table.
    template <typename R>
    static ReadStep appsStep(R& response, const nbjson::Value& root, const char* event) {
        return static_cast<AppsRespond&>(response).readApps(root, event);
    }

private:
    ReadStep readApps(const nbjson::Value& root, const char* event) {
        apps_.clear();
        if (!JsonUtil::contains("/apps", root)) {
            RecordText::report(event, "Deserialize Error: \"/apps\" is not found");
            return ReadStep::Failed;
        }
        const nbjson::Value& list = root["apps"];
        if (!list.IsArray()) {
            RecordText::report(event, "Deserialize Error: \"/apps\" value is not array");
            return ReadStep::Failed;
        }
        if (list.Empty()) {
            return ReadStep::Stopped;
        }
        std::map<std::string, Item> installed;
        DeviceInfoManager* device = DeviceInfoManager::getInstance();
        for (const nbjson::Value& element : list.GetArray()) {
            Item app;
            if (!app.deserialize(RecordText::compact(element))) {
                continue;
            }
            adopt(app);
            if (device->getAppIsInstalled(app.getPackage())) {
                installed[app.getPackage()] = app;
            } else {
                apps_.push_back(app);
            }
        }
        for (auto& entry : installed) {
            installedApps_.push_back(entry.second);
        }
        return apps_.empty() && installedApps_.empty() ? ReadStep::Failed : ReadStep::Next;
    }

    std::vector<Item> apps_;
    std::vector<Item> installedApps_;

protected:
    double time_ = 0.0;
    StoreJumpAction storeJumpAction_ = static_cast<StoreJumpAction>(1);
};

}  // namespace nimbo
