// The hall's daily goals page as a player meets it: read through the text view.

#include "hall/UI_HallPageDaily.h"

#include <gtest/gtest.h>

#include "tests/support/GameFixture.h"

namespace {

using testsupport::GameFixture;

class DailyPage : public GameFixture {};

TEST_F(DailyPage, ShowsItsTitle) {
    ASSERT_TRUE(show<UI_HallPageDaily>(engine::Size(750, 1056)));
    EXPECT_TRUE(screenShows("Daily Goals")) << screen();
}

}  // namespace
