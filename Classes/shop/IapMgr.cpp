#include "shop/IapMgr.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "app/DirectStoreKeys.h"
#include "app/StoreProducts.h"
#include "bridge/QXAD.h"
#include "engine/base/Json.h"
#include "engine/base/ProcessState.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Node.h"
#include "eventExSubscription.h"

eventEx<std::function<void(OVPurchase, const char*)>> IapMgr::sEventPurchase{"IapMgr::sEventPurchase"};
eventEx<std::function<void(OVPurchase)>> IapMgr::sEventRestore{"IapMgr::sEventRestore"};
eventEx<std::function<void(bool)>> IapMgr::sEventRequestPrice{"IapMgr::sEventRequestPrice"};
std::map<std::string, std::string> IapMgr::sAllIapPrices;

namespace {

// The price list is read from the store at its first use in a process.
[[maybe_unused]] const bool kRegistered = engine::ProcessState::add(
    "IapMgr's prices", engine::ProcessState::Stage::Managers, [] { IapMgr::sAllIapPrices.clear(); });

constexpr const char* kPricesKey = directkeys::kPrices.text;

// The price list used while none is stored: every product at its default price.
const std::string& defaultPrices() {
    static const std::string text = [] {
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        writer.StartObject();
        for (const storeproducts::Product& product : storeproducts::kProducts) {
            writer.Key(product.id);
            writer.String(product.defaultPrice);
        }
        writer.EndObject();
        return std::string(buffer.GetString(), buffer.GetSize());
    }();
    return text;
}

// The prices of a list, in document order, a repeated id keeping its first price; false when the text
// is too short to hold one or is not a JSON object. Members whose price is not a text are skipped.
bool readPrices(const std::string& text, std::map<std::string, std::string>& prices) {
    if (text.size() <= 2) {
        return false;
    }
    rapidjson::Document doc;
    if (!engine::Json::parse(doc, text) || !doc.IsObject()) {
        return false;
    }
    prices.clear();
    for (const auto& m : doc.GetObject()) {
        if (m.value.IsString()) {
            prices.emplace(std::string(m.name.GetString(), m.name.GetStringLength()),
                           std::string(m.value.GetString(), m.value.GetStringLength()));
        }
    }
    return true;
}

}  // namespace

void IapMgr::onPurchaseDidSucceed(const char* json) {
    rapidjson::Document doc;
    OVPurchase purchase;
    if (json == nullptr || !engine::Json::parse(doc, json) || !purchase.parse(doc)) {
        onPurchaseDidFail("");
        return;
    }
    sEventPurchase.onTrigger(purchase, static_cast<const char*>(nullptr));
}

void IapMgr::onPurchaseDidFail(const char* text) {
    sEventPurchase.onTrigger(OVPurchase::build(text != nullptr ? text : ""), "error");
    QXAD::setIsPausedByApp(false);
}

void IapMgr::onValidateProductDidSucceed(const char* priceList) {
    bool replaced = priceList != nullptr && readPrices(priceList, sAllIapPrices);
    if (replaced) {
        // Kept for the next start, whatever happens to this one.
        engine::KeyValueStore* store = engine::KeyValueStore::getInstance();
        store->setString(kPricesKey, priceList);
        (void)store->flush();
    }
    sEventRequestPrice.onTrigger(replaced);
}

std::map<std::string, std::string> IapMgr::GetAllIapPrices() {
    if (sAllIapPrices.empty()) {
        readPrices(engine::KeyValueStore::getInstance()->getString(kPricesKey, defaultPrices()),
                   sAllIapPrices);
    }
    return sAllIapPrices;
}

void IapMgr::onPurchaseDidSucceed(const OVPurchase& purchase) {
    sEventPurchase.onTrigger(purchase, static_cast<const char*>(nullptr));
}

void IapMgr::onRestoreDidSucceed(const char* json) {
    sEventRestore.onTrigger(OVPurchase::parse(json));
}

void IapMgr::onRestoreDidFail(const char* /*text*/) {}

void IapMgr::listenUntilExit(engine::Node* owner, const std::string& name, PurchaseListener listener) {
    if (!owner->keepsSubscription(name)) {
        owner->keepUntilExit(name,
                             eventExSubscription<PurchaseListener>(sEventPurchase, std::move(listener)));
    }
}
