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

void Json::createDocument(const std::string& path, rapidjson::Document& document) {
    rapidjson::Document::AllocatorType& allocator = document.GetAllocator();
    rapidjson::Value* at = &document;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) {
            end = path.size();
        }
        if (!at->IsObject()) {
            at->SetObject();
        }
        if (end > start) {
            const auto length = static_cast<rapidjson::SizeType>(end - start);
            const rapidjson::Value name(rapidjson::StringRef(path.data() + start, length));
            auto member = at->FindMember(name);
            if (member == at->MemberEnd()) {
                // The name is copied: the path does not outlive the document.
                at->AddMember(rapidjson::Value(path.data() + start, length, allocator),
                              rapidjson::Value(rapidjson::kObjectType), allocator);
                member = at->MemberEnd() - 1;
            }
            at = &member->value;
        }
        start = end + 1;
    }
    if (!at->IsObject()) {
        at->SetObject();
    }
}

}  // namespace ov
