#include "engine/base/Json.h"

#include <rapidjson/encodedstream.h>
#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

namespace engine {
namespace {

// Passes every event on to the document and refuses to open a level past the limit.
class DepthLimit {
public:
    explicit DepthLimit(rapidjson::Document& document) : document_(document) {}

    bool Null() { return document_.Null(); }
    bool Bool(bool b) { return document_.Bool(b); }
    bool Int(int i) { return document_.Int(i); }
    bool Uint(unsigned u) { return document_.Uint(u); }
    bool Int64(int64_t i) { return document_.Int64(i); }
    bool Uint64(uint64_t u) { return document_.Uint64(u); }
    bool Double(double d) { return document_.Double(d); }
    bool RawNumber(const char* s, rapidjson::SizeType length, bool copy) {
        return document_.RawNumber(s, length, copy);
    }
    bool String(const char* s, rapidjson::SizeType length, bool copy) {
        return document_.String(s, length, copy);
    }
    bool Key(const char* s, rapidjson::SizeType length, bool copy) { return document_.Key(s, length, copy); }
    bool StartObject() { return enter() && document_.StartObject(); }
    bool EndObject(rapidjson::SizeType members) {
        --depth_;
        return document_.EndObject(members);
    }
    bool StartArray() { return enter() && document_.StartArray(); }
    bool EndArray(rapidjson::SizeType elements) {
        --depth_;
        return document_.EndArray(elements);
    }

    bool tooDeep() const { return tooDeep_; }

private:
    bool enter() {
        tooDeep_ = ++depth_ > Json::kMaxDepth;
        return !tooDeep_;
    }

    rapidjson::Document& document_;
    unsigned depth_ = 0;
    bool tooDeep_ = false;
};

}  // namespace

bool Json::parse(rapidjson::Document& document, std::string_view text, std::string* error) {
    rapidjson::ParseResult result;
    bool tooDeep = false;
    auto generate = [&](rapidjson::Document& into) {
        rapidjson::MemoryStream bytes(text.data(), text.size());
        rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream> stream(bytes);
        rapidjson::Reader reader;
        DepthLimit limited(into);
        result = reader.Parse<rapidjson::kParseDefaultFlags>(stream, limited);
        tooDeep = limited.tooDeep();
        return !result.IsError();
    };
    document.Populate(generate);
    if (!result.IsError()) {
        return true;
    }
    // The document reports the parse error itself, as after a plain Parse: parsing again up to where
    // the first pass stopped fails at the same byte, no deeper than one level past the limit.
    document.Parse(text.data(), tooDeep ? result.Offset() : text.size());
    document.SetNull();
    if (error) {
        *error = (tooDeep ? "nested deeper than " + std::to_string(kMaxDepth) + " levels"
                          : std::string(rapidjson::GetParseError_En(result.Code()))) +
                 " at byte " + std::to_string(result.Offset());
    }
    return false;
}

}  // namespace engine
