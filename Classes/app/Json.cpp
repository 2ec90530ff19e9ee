#include "app/Json.h"

#include <rapidjson/pointer.h>

namespace ov {

std::string Json::stringValue(const std::string& pointer, const rapidjson::Value& root,
                              const std::string& fallback) {
    rapidjson::Pointer p(pointer.c_str(), pointer.size());
    if (!p.IsValid()) {
        return fallback;
    }
    const rapidjson::Value* value = p.Get(root);
    if (value == nullptr || !value->IsString()) {
        return fallback;
    }
    return std::string(value->GetString(), value->GetStringLength());
}

}  // namespace ov
