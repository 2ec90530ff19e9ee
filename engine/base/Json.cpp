#include "engine/base/Json.h"

#include <cmath>

#include <rapidjson/encodedstream.h>
#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

namespace engine {
namespace {

// Passes every event on to the document, refusing a level past the limit and a number too large for
// a double (the reader gives those an infinity, which no writer can write back).
class DepthLimit {
public:
    explicit DepthLimit(rapidjson::Document& document) : document_(document) {}

    bool Null() { return document_.Null(); }
    bool Bool(bool b) { return document_.Bool(b); }
    bool Int(int i) { return document_.Int(i); }
    bool Uint(unsigned u) { return document_.Uint(u); }
    bool Int64(int64_t i) { return document_.Int64(i); }
    bool Uint64(uint64_t u) { return document_.Uint64(u); }
    bool Double(double d) {
        tooBig_ = !std::isfinite(d);
        return !tooBig_ && document_.Double(d);
    }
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
    bool tooBig() const { return tooBig_; }

private:
    bool enter() {
        tooDeep_ = ++depth_ > Json::kMaxDepth;
        return !tooDeep_;
    }

    rapidjson::Document& document_;
    unsigned depth_ = 0;
    bool tooDeep_ = false;
    bool tooBig_ = false;
};

}  // namespace

bool Json::parse(rapidjson::Document& document, std::string_view text, std::string* error) {
    rapidjson::ParseResult result;
    bool tooDeep = false;
    bool tooBig = false;
    auto generate = [&](rapidjson::Document& into) {
        rapidjson::MemoryStream bytes(text.data(), text.size());
        rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream> stream(bytes);
        rapidjson::Reader reader;
        DepthLimit limited(into);
        result = reader.Parse<rapidjson::kParseDefaultFlags>(stream, limited);
        tooDeep = limited.tooDeep();
        tooBig = limited.tooBig();
        return !result.IsError();
    };
    document.Populate(generate);
    if (!result.IsError()) {
        return true;
    }
    // The document reports the parse error itself, as after a plain Parse: parsing again up to where
    // the first pass stopped (the level past the limit, the start of the number) fails at that byte.
    const bool stopped = tooDeep || tooBig;
    document.Parse(text.data(), stopped ? result.Offset() : text.size());
    document.SetNull();
    if (error) {
        const rapidjson::ParseErrorCode code = tooBig ? rapidjson::kParseErrorNumberTooBig : result.Code();
        *error = (tooDeep ? "nested deeper than " + std::to_string(kMaxDepth) + " levels"
                          : std::string(rapidjson::GetParseError_En(code))) +
                 " at byte " + std::to_string(result.Offset());
    }
    return false;
}

}  // namespace engine
