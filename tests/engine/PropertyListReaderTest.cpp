/*
 * Feeds property-list text to the reader and checks the values it yields, its depth limit and its
 * refusal of malformed input. The first two tests call the reader directly and look at its result
 * and error text. The last goes through FileUtils with files in a temporary asset folder, where a
 * failure shows as an empty map and one log line. Two helpers build the input: one wraps a body in
 * the usual header and root element, the other makes nested arrays.
 */
#include "engine/platform/PropertyListReader.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/TempDir.h"

using engine::FileUtils;
using engine::Log;
using engine::PropertyListReader;
using engine::Value;
using engine::ValueMap;

namespace {

// The body goes in unescaped and unchecked, so that callers can pass broken markup; an empty body
// gives a root element with nothing in it.
std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n" +
           body + "\n</plist>\n";
}

// Arrays inside each other, `levels` deep.
std::string nested(size_t levels) {
    // All opening tags come first, then all closing ones, so the innermost array is empty. Built
    // in loops, the text can be hundreds of thousands of levels deep without recursion here.
    std::string text;
    for (size_t i = 0; i < levels; ++i) {
        text += "<array>";
    }
    for (size_t i = 0; i < levels; ++i) {
        text += "</array>";
    }
    return text;
}

}  // namespace

TEST(PropertyListReader, ReadsEveryKindOfValue) {
    PropertyListReader reader;
    ASSERT_TRUE(reader.parse(plist(R"(<dict>
    <key>duration</key><real>-1</real>
    <key>maxParticles</key><integer>120</integer>
    <key>big</key><integer>-9000000000</integer>
    <key>textureFileName</key><string>fx/star &amp; moon.png</string>
    <key>empty</key><string/>
    <key>on</key><true/>
    <key>off</key><false/>
    <key>when</key><date>2024-05-17T00:00:00Z</date>
    <key>bytes</key><data>
        AAEC/w==
    </data>
    <key>list</key><array><integer>1</integer><string>two</string><array/></array>
    <key>nested</key><dict><key>x</key><real>0.5</real></dict>
</dict>)")))
        << reader.error();
    const ValueMap& m = reader.result();
    EXPECT_EQ(m.size(), 11u);
    EXPECT_EQ(m.at("duration").type(), Value::Type::Real);
    EXPECT_EQ(m.at("duration").toFloat(), -1.0f);
    EXPECT_EQ(m.at("maxParticles").toInt(), 120);
    EXPECT_EQ(m.at("big").toInt64(), -9000000000LL);
    // The value is below the range of a 32-bit int, so toInt() stops at the lowest int instead of
    // wrapping round.
    EXPECT_EQ(m.at("big").toInt(), std::numeric_limits<int>::min());
    EXPECT_EQ(m.at("textureFileName").toString(), "fx/star & moon.png");
    EXPECT_EQ(m.at("empty"), Value(""));
    EXPECT_EQ(m.at("on"), Value(true));
    EXPECT_EQ(m.at("off"), Value(false));
    EXPECT_EQ(m.at("when").toString(), "2024-05-17T00:00:00Z");
    // The length is given because the first byte is zero: without it the expected string would end
    // up empty. The line breaks and spaces around the base64 text are not part of the data.
    EXPECT_EQ(m.at("bytes").toString(), std::string("\x00\x01\x02\xff", 4));
    ASSERT_EQ(m.at("list").vector().size(), 3u);
    EXPECT_EQ(m.at("list").vector()[1].toString(), "two");
    EXPECT_EQ(m.at("list").vector()[2].type(), Value::Type::Vector);
    EXPECT_EQ(m.at("nested").map().at("x").toDouble(), 0.5);
}

TEST(PropertyListReader, ValuesNestUpToTheLimitAndNoDeeper) {
    PropertyListReader reader;
    // The top dict is the first level.
    const size_t inside = PropertyListReader::kMaxDepth - 1;
    // With a limit of 512, inside is 511: one dict and 511 arrays fill the levels exactly.
    ASSERT_TRUE(reader.parse(plist("<dict><key>a</key>" + nested(inside) + "</dict>"))) << reader.error();
    // Points into the reader's own result, so the walk has to finish before the next parse
    // replaces it.
    const Value* at = &reader.result().at("a");
    // Starts at the outermost array and goes down inside - 1 = 510 times, which ends at the
    // innermost, empty one.
    for (size_t level = 1; level < inside; ++level) {
        ASSERT_EQ(at->vector().size(), 1u);
        at = &at->vector()[0];
    }
    EXPECT_TRUE(at->vector().empty());
    // One array more makes 513 levels. The parse fails as a whole, and neither the part already
    // read nor the result of the earlier parse remains.
    EXPECT_FALSE(reader.parse(plist("<dict><key>a</key>" + nested(inside + 1) + "</dict>")));
    EXPECT_EQ(reader.error(), "values nested deeper than 512 levels");
    EXPECT_TRUE(reader.result().empty());
}

TEST(PropertyListReader, MalformedOrMissingFilesGiveAnEmptyMapAndOneLogLine) {
    Log::setEcho(false);
    testsupport::TempDir assets;
    // From here on, asset names are looked up in the temporary folder.
    FileUtils::getInstance()->setAssetRoot(assets.path());
    // Each text breaks one rule. The cut at 150 characters falls inside the opening plist tag, as
    // the two lines above it take 142, so that file ends in the middle of a tag. The deepest case
    // must be turned down by the depth limit; a reader that recursed freely could run out of stack
    // there.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty file", ""},
        {"not XML", "duration = -1"},
        {"cut short", plist("<dict><key>a</key><integer>1</integer>").substr(0, 150)},
        {"root is not plist", "<dict><key>a</key><integer>1</integer></dict>"},
        {"top value is an array", plist("<array><integer>1</integer></array>")},
        {"nothing inside plist", plist("")},
        {"two top values", plist("<dict/><dict/>")},
        {"key without value", plist("<dict><key>a</key></dict>")},
        {"value without key", plist("<dict><integer>1</integer></dict>")},
        {"two keys in a row", plist("<dict><key>a</key><key>b</key><true/></dict>")},
        {"key inside an array", plist("<dict><key>a</key><array><key>b</key></array></dict>")},
        {"not a number", plist("<dict><key>a</key><integer>12px</integer></dict>")},
        {"empty real", plist("<dict><key>a</key><real></real></dict>")},
        {"bad base64", plist("<dict><key>a</key><data>A*==</data></dict>")},
        {"unknown element", plist("<dict><key>a</key><colour>red</colour></dict>")},
        {"element inside a string", plist("<dict><key>a</key><string>x<b/></string></dict>")},
        {"stray text", plist("<dict>loose<key>a</key><true/></dict>")},
        {"text in true", plist("<dict><key>a</key><true>yes</true></dict>")},
        {"nested 300,000 deep", plist("<dict><key>a</key>" + nested(300000) + "</dict>")},
    };
    for (const auto& [name, text] : cases) {
        // Names the case in the message of a failed check, since the checks are the same for all
        // of them.
        SCOPED_TRACE(name);
        // The same path is overwritten on each pass, so the file has to be read afresh every time.
        assets.write("particles/bad.plist", text);
        // Cleared for each case, so that the count below covers this read alone.
        Log::clear();
        EXPECT_TRUE(FileUtils::getInstance()->readPropertyList("particles/bad.plist").empty());
        EXPECT_EQ(Log::records().size(), 1u);
    }
    Log::clear();
    // This file was not written to the folder: a missing file is reported just as a malformed one
    // is.
    EXPECT_TRUE(FileUtils::getInstance()->readPropertyList("particles/xue.plist").empty());
    EXPECT_EQ(Log::records().size(), 1u);

    // The counter-check: a well-formed file in the same folder is read with no log line, so the
    // empty maps above come from the contents and not from the set-up.
    assets.write("particles/good.plist", plist("<dict><key>angle</key><real>90</real></dict>"));
    Log::clear();
    EXPECT_EQ(FileUtils::getInstance()->readPropertyList("particles/good.plist").at("angle").toInt(), 90);
    EXPECT_TRUE(Log::records().empty());
}
