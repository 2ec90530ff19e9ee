#include "engine/base/Json.h"

#include <gtest/gtest.h>

#include "tests/support/JsonDepthCases.h"

TEST(Json, ParsesUpToTheNestingLimitAndReportsDeeperTextsAsErrors) {
    testsupport::runJsonDepthCases(
        [](rapidjson::Document& document, const std::string& text, std::string* error) {
            return engine::Json::parse(document, text, error);
        },
        engine::Json::kMaxDepth);
}
