// The hall's collection page as a player meets it: read through the text view.

#include "hall/UI_HallPageCollection.h"

#include <gtest/gtest.h>

#include "tests/support/GameFixture.h"

namespace {

using testsupport::GameFixture;

class CollectionPage : public GameFixture {};

TEST_F(CollectionPage, ShowsItsTitle) {
    ASSERT_TRUE(show<UI_HallPageCollection>(engine::Size(750, 1056)));
    EXPECT_TRUE(screenShows("Trophies")) << screen();
}

}  // namespace
