/*
 * Runs the shared JSON parse cases against engine::Json::parse, taking the nesting limit from the
 * parser's own kMaxDepth.
 */
#include "engine/base/Json.h"

#include <gtest/gtest.h>

#include "tests/support/JsonParseCases.h"

TEST(Json, ParsesUpToTheNestingLimitAndReportsDeeperTextsAndHugeNumbersAsErrors) {
    testsupport::runJsonParseCases(
        [](rapidjson::Document& document, const std::string& text, std::string* error) {
            return engine::Json::parse(document, text, error);
        },
        engine::Json::kMaxDepth);
}
