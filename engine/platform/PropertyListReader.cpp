/*
 * Turns property-list XML into a ValueMap by passing the whole text to expat in one call and
 * feeding its callbacks to a Builder. The Builder keeps a stack of open dicts and arrays; text is
 * gathered for the leaf element being read, converted when that element closes, and added to the
 * container on top of the stack. The first shape error sticks and turns later callbacks into
 * no-ops. The result is handed over only when expat found the document well formed and the Builder
 * reports no error.
 */
#include "engine/platform/PropertyListReader.h"

#include <expat.h>

#include <charconv>
#include <limits>
#include <optional>
#include <vector>

namespace engine {
namespace {

std::string trimmed(const std::string& s) {
    size_t begin = s.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos) {
        return std::string();
    }
    size_t end = s.find_last_not_of(" \t\r\n");
    return s.substr(begin, end - begin + 1);
}

// Gathers six bits per character and writes three bytes for each group of four, skipping
// whitespace. The closing '=' may be left out: "TWE" and "TWE=" both give "Ma".
std::optional<std::string> decodeBase64(const std::string& text) {
    std::string out;
    uint32_t bits = 0;
    int count = 0;
    int padding = 0;
    for (char c : text) {
        int v;
        if (c >= 'A' && c <= 'Z') {
            v = c - 'A';
        } else if (c >= 'a' && c <= 'z') {
            v = c - 'a' + 26;
        } else if (c >= '0' && c <= '9') {
            v = c - '0' + 52;
        } else if (c == '+') {
            v = 62;
        } else if (c == '/') {
            v = 63;
        } else if (c == '=') {
            ++padding;
            continue;
        } else if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            continue;
        } else {
            return std::nullopt;
        }
        if (padding > 0) {
            return std::nullopt;
        }
        bits = (bits << 6) | static_cast<uint32_t>(v);
        if (++count == 4) {
            out.push_back(static_cast<char>((bits >> 16) & 0xff));
            out.push_back(static_cast<char>((bits >> 8) & 0xff));
            out.push_back(static_cast<char>(bits & 0xff));
            bits = 0;
            count = 0;
        }
    }
    // One character left over carries six bits, too few for a byte.
    if (count == 1 || padding > 2) {
        return std::nullopt;
    }
    // Two leftover characters hold 12 bits, the low 4 of them filler; three hold 18 with 2 of
    // filler. For "TWE" the values 19, 22 and 4 make 79236: shifted by 10 that is 77 ('M'),
    // shifted by 2 and masked it is 97 ('a').
    if (count == 2) {
        out.push_back(static_cast<char>((bits >> 4) & 0xff));
    } else if (count == 3) {
        out.push_back(static_cast<char>((bits >> 10) & 0xff));
        out.push_back(static_cast<char>((bits >> 2) & 0xff));
    }
    return out;
}

// One open container: a dict waiting for its next key or value, or an array.
struct Frame {
    bool isDict = false;
    ValueMap dict;
    ValueVector array;
    std::optional<std::string> pendingKey;
};

// Expects start and end calls properly nested, as expat delivers them; end relies on that when it
// takes the top of the stack unchecked.
class Builder {
public:
    void start(const char* name) {
        if (failed()) {
            return;
        }
        std::string tag(name);
        if (inLeaf_) {
            fail("element <" + tag + "> inside <" + leaf_ + ">");
            return;
        }
        if (!seenPlist_) {
            if (tag != "plist") {
                fail("the root element is <" + tag + ">, not <plist>");
                return;
            }
            seenPlist_ = true;
            return;
        }
        if (done_) {
            fail("more than one value in <plist>");
            return;
        }
        // Past this test the stack is non-empty for a leaf, so the key check below and add can use
        // back().
        if (stack_.empty() && tag != "dict") {
            fail("the top value is <" + tag + ">, not <dict>");
            return;
        }
        if (!stack_.empty() && stack_.back().isDict && tag != "key" && !stack_.back().pendingKey) {
            fail("<" + tag + "> without a <key> before it");
            return;
        }
        if (tag == "dict" || tag == "array") {
            // The stack holds the open containers, so with 512 open the next one is refused.
            if (stack_.size() >= PropertyListReader::kMaxDepth) {
                fail("values nested deeper than " + std::to_string(PropertyListReader::kMaxDepth) +
                     " levels");
                return;
            }
            Frame frame;
            frame.isDict = tag == "dict";
            stack_.push_back(std::move(frame));
        } else if (tag == "key" || tag == "string" || tag == "integer" || tag == "real" || tag == "true" ||
                   tag == "false" || tag == "date" || tag == "data") {
            // Covers a key inside an array and a second key before the first got its value.
            if (tag == "key" && (!stack_.back().isDict || stack_.back().pendingKey)) {
                fail("a <key> where a value belongs");
                return;
            }
            inLeaf_ = true;
            leaf_ = tag;
            text_.clear();
        } else {
            fail("unknown element <" + tag + ">");
        }
    }

    void end(const char* name) {
        if (failed()) {
            return;
        }
        std::string tag(name);
        if (inLeaf_) {
            inLeaf_ = false;
            std::string text;
            text.swap(text_);
            if (tag == "key") {
                // The key is kept untrimmed, and an empty one still counts as pending because the
                // optional is set.
                stack_.back().pendingKey = std::move(text);
                return;
            }
            Value value;
            if (leafValue(tag, text, value)) {
                add(std::move(value));
            }
            return;
        }
        // Only the root gets here: a nested plist element has already failed in start.
        if (tag == "plist") {
            if (!done_) {
                fail("<plist> holds no <dict>");
            }
            return;
        }
        // The container leaves the stack before add runs, so that add stores it in its parent.
        Frame frame = std::move(stack_.back());
        stack_.pop_back();
        if (frame.pendingKey) {
            fail("<key>" + *frame.pendingKey + "</key> has no value");
            return;
        }
        if (stack_.empty()) {
            result_ = std::move(frame.dict);
            done_ = true;
            return;
        }
        add(frame.isDict ? Value(std::move(frame.dict)) : Value(std::move(frame.array)));
    }

    // expat may deliver one text in several pieces, so they are appended; outside a leaf only
    // whitespace passes.
    void characters(const char* s, int length) {
        if (failed()) {
            return;
        }
        if (inLeaf_) {
            text_.append(s, static_cast<size_t>(length));
        } else if (std::string(s, static_cast<size_t>(length)).find_first_not_of(" \t\r\n") !=
                   std::string::npos) {
            fail("text outside a value");
        }
    }

    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }
    ValueMap takeResult() { return std::move(result_); }
    bool complete() const { return done_; }

private:
    bool leafValue(const std::string& tag, const std::string& text, Value& out) {
        if (tag == "string" || tag == "date") {
            out = Value(text);
            return true;
        }
        if (tag == "true" || tag == "false") {
            if (!trimmed(text).empty()) {
                fail("<" + tag + "/> with text");
                return false;
            }
            out = Value(tag == "true");
            return true;
        }
        if (tag == "data") {
            std::optional<std::string> bytes = decodeBase64(text);
            if (!bytes) {
                fail("<data> is not base64");
                return false;
            }
            out = Value(std::move(*bytes));
            return true;
        }
        std::string number = trimmed(text);
        const char* first = number.data();
        const char* last = number.data() + number.size();
        // from_chars does not accept a leading plus sign, so it is skipped here.
        if (first != last && *first == '+') {
            ++first;
        }
        if (tag == "integer") {
            int64_t i = 0;
            auto [ptr, ec] = std::from_chars(first, last, i);
            // The whole text must be consumed: "12abc" stops at 'a' and fails, and
            // 9223372036854775808 fails as out of range for int64_t.
            if (ec == std::errc() && ptr == last && first != last) {
                out = Value(i);
                return true;
            }
        } else {
            double d = 0.0;
            auto [ptr, ec] = std::from_chars(first, last, d);
            if (ec == std::errc() && ptr == last && first != last) {
                out = Value(d);
                return true;
            }
        }
        fail("<" + tag + ">" + number + "</" + tag + "> is not a number");
        return false;
    }

    void add(Value value) {
        Frame& top = stack_.back();
        if (top.isDict) {
            // A key that occurs twice in a dict keeps its last value.
            top.dict[*top.pendingKey] = std::move(value);
            top.pendingKey.reset();
        } else {
            top.array.push_back(std::move(value));
        }
    }

    // Keeps the first reason. failed() tests error_ for being non-empty, so a reason must never be
    // empty.
    void fail(std::string why) {
        if (error_.empty()) {
            error_ = std::move(why);
        }
    }

    std::vector<Frame> stack_;
    ValueMap result_;
    std::string error_;
    std::string text_;
    std::string leaf_;
    bool inLeaf_ = false;
    bool seenPlist_ = false;
    bool done_ = false;
};

}  // namespace

bool PropertyListReader::parse(const std::string& xml) {
    // Clearing the previous outcome first means a failed parse leaves an empty result.
    result_.clear();
    error_.clear();
    // XML_Parse takes the length as an int, so a larger size would not survive the cast below.
    if (xml.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
        error_ = "the document is too large";
        return false;
    }
    Builder builder;
    XML_Parser parser = XML_ParserCreate("UTF-8");
    if (!parser) {
        error_ = "out of memory";
        return false;
    }
    XML_SetUserData(parser, &builder);
    XML_SetElementHandler(
        parser,
        [](void* data, const XML_Char* name, const XML_Char**) { static_cast<Builder*>(data)->start(name); },
        [](void* data, const XML_Char* name) { static_cast<Builder*>(data)->end(name); });
    XML_SetCharacterDataHandler(parser, [](void* data, const XML_Char* s, int length) {
        static_cast<Builder*>(data)->characters(s, length);
    });
    // XML_TRUE marks this as the final piece, so a document that stops midway is an error. Parsing
    // goes on after a Builder failure, so a syntax error further on takes precedence over it.
    bool wellFormed = XML_Parse(parser, xml.data(), static_cast<int>(xml.size()), XML_TRUE) == XML_STATUS_OK;
    if (!wellFormed) {
        // The line number and error code belong to the parser and must be read before it is freed.
        error_ = std::string("line ") + std::to_string(XML_GetCurrentLineNumber(parser)) + ": " +
                 XML_ErrorString(XML_GetErrorCode(parser));
    }
    XML_ParserFree(parser);
    if (wellFormed && builder.failed()) {
        error_ = builder.error();
    } else if (wellFormed && !builder.complete()) {
        error_ = "no <dict> in the document";
    }
    if (!error_.empty()) {
        return false;
    }
    result_ = builder.takeResult();
    return true;
}

}  // namespace engine
