#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchListener.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/textview/ScreenText.h"
#include "engine/widgets/ClippingNode.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LabelMenuItem.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/SpriteMenuItem.h"
#include "engine/widgets/TextMetric.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class ScreenTextTest : public testsupport::EngineFixture {
protected:
    // A window of 750 × 1334 design units (no design resolution: the frame size).
    Size frameSize() const override { return Size(750, 1334); }

    void SetUp() override {
        EngineFixture::SetUp();
        ColorLayer* dim = ColorLayer::create(Color4B(0, 0, 0, 220));
        scene()->addChild(dim, 0, "dim");
        frame_ = NineSliceSprite::create("UI/common/public_xiaotc.png");  // 620 × 880
        frame_->setPosition(Vec2(375, 667));
        scene()->addChild(frame_, 2, 7);
        Label* title = Label::createWithSystemFont("Settings", "Helvetica-Bold", 50);
        title->setPosition(Vec2(310, 800));
        frame_->addChild(title);
        button_ = ControlButton::create(NineSliceSprite::create("UI/common/anniu3.png"));
        button_->setPosition(Vec2(310, 140));
        button_->addHandler(ControlEvent::TouchUpInside, [this](Ref*, ControlEvent) { ++taps_; });
        frame_->addChild(button_, 1, "ok");
        Label* caption = Label::createWithSystemFont("OK", "Helvetica-Bold", 40);
        caption->setPosition(Vec2(150, 50));
        button_->addChild(caption);
        Sprite* lock = Sprite::create("UI/common/jb.png");
        lock->setVisible(false);
        lock->addChild(Label::createWithSystemFont("locked", "Arial", 20));
        frame_->addChild(lock);
        ClippingNode* clip = ClippingNode::create(Sprite::create("UI/common/iconMask.png"));
        frame_->addChild(clip);
    }

    NineSliceSprite* frame_ = nullptr;
    ControlButton* button_ = nullptr;
    int taps_ = 0;
};

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(text.substr(start, end - start));
    }
    return lines;
}

TEST_F(ScreenTextTest, DumpListsTheVisibleTreeWithWhatEachNodeShows) {
    const auto lines = splitLines(ScreenText::dumpScreen());
    const std::vector<std::string> expected = {
        "Scene pos=(0,0) size=750x1334 z=0",
        "  ColorLayer \"dim\" pos=(0,0) size=750x1334 z=0 opacity=220",
        "  NineSlice #7 pos=(375,667) size=620x880 z=2 tex=\"UI/common/public_xiaotc.png\"",
        "    Label pos=(310,800) size=200x50 z=0 text=\"Settings\" font=50",
        "    Sprite pos=(0,0) size=60x60 z=0 hidden tex=\"UI/common/jb.png\"",
        "    ClippingNode pos=(0,0) size=0x0 z=0 tex=\"UI/common/iconMask.png\"",
        "    ControlButton \"ok\" pos=(310,140) size=300x100 z=1 tex=\"UI/common/anniu3.png\" enabled",
        "      Label pos=(150,50) size=40x40 z=0 text=\"OK\" font=40",
    };
    EXPECT_EQ(lines, expected);

    // With the hidden subtrees.
    ScreenText::Options all;
    all.includeHidden = true;
    EXPECT_NE(ScreenText::dumpTree(frame_, all).find("text=\"locked\""), std::string::npos);

    button_->setEnabled(false);
    EXPECT_NE(ScreenText::describeNode(button_).find(" disabled"), std::string::npos);
}

TEST_F(ScreenTextTest, PictureDrawsBoxesAndTextsInDrawOrder) {
    const std::string picture = ScreenText::pictureOfScreen(60);
    const auto rows = splitLines(picture);
    ASSERT_EQ(rows.size(), 53u + 2u);  // 1334 / 750 × 60 / 2 rows, and the border
    EXPECT_EQ(rows.front(), "+" + std::string(60, '-') + "+");
    // The dimming layer covers the window; the frame and its title are drawn over it.
    EXPECT_EQ(rows[1], "|" + std::string(60, '.') + "|");
    EXPECT_NE(picture.find("Settings"), std::string::npos);
    EXPECT_NE(picture.find("OK"), std::string::npos);
    EXPECT_EQ(picture.find("locked"), std::string::npos);
    EXPECT_NE(picture.find("####"), std::string::npos);   // the button's frame
    EXPECT_NE(picture.find("+----"), std::string::npos);  // the picture frames
}

TEST_F(ScreenTextTest, ATapThatTakesItsNodeAwayIsStillTold) {
    // An overlay whose caption, when tapped, closes it: the tap's report outlives both.
    ColorLayer* overlay = ColorLayer::create(Color4B(0, 0, 0, 100));
    Label* caption = Label::createWithSystemFont("Loading", "Helvetica-Bold", 36);
    caption->setPosition(Vec2(375, 300));
    overlay->addChild(caption);
    scene()->addChild(overlay, 50);
    TouchListener* listener = TouchListener::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [](Touch*, Event*) { return true; };
    listener->onTouchEnded = [overlay](Touch*, Event*) { overlay->removeFromParent(); };
    Director::getInstance()->getEventDispatcher()->addListenerWithSceneGraphPriority(listener, overlay);
    // Only the scene holds the overlay from now on.
    step();

    const ScreenText::Tap tap = ScreenText::tapText("Loading");
    EXPECT_EQ(ScreenText::findByText("Loading"), nullptr);
    EXPECT_EQ(
        tap.describe(),
        "tapped Label pos=(375,300) size=126x36 z=0 text=\"Loading\" font=36: claimed by a node the touch "
        "removed");
}

TEST_F(ScreenTextTest, FindsANodeByItsTextAndTapsIt) {
    EXPECT_EQ(ScreenText::findByText("Settings")->getParent(), frame_);
    EXPECT_EQ(ScreenText::findByText("Sett"), nullptr);
    EXPECT_NE(ScreenText::findByText("Sett", nullptr, ScreenText::Match::Contains), nullptr);
    EXPECT_EQ(ScreenText::findByText("locked"), nullptr);  // hidden

    ScreenText::Tap tap = ScreenText::tapText("OK");
    EXPECT_EQ(taps_, 1);
    ASSERT_EQ(tap.report.claimerNodes.size(), 1u);
    EXPECT_EQ(tap.report.claimerNodes[0], button_);
    EXPECT_EQ(tap.describe(),
              "tapped Label pos=(150,50) size=40x40 z=0 text=\"OK\" font=40: claimed by ControlButton \"ok\" "
              "pos=(310,140) size=300x100 z=1 tex=\"UI/common/anniu3.png\" enabled");

    Log::clear();
    tap = ScreenText::tapText("Cancel");
    EXPECT_EQ(tap.node, nullptr);
    EXPECT_FALSE(tap.report.claimed);
    EXPECT_EQ(errorLines(), 1u);

    // A menu item's own label is found through the item.
    LabelMenuItem* skip = LabelMenuItem::create(Label::createWithSystemFont("skip", "Arial", 30));
    scene()->addChild(Menu::create({skip}), 5);
    EXPECT_EQ(ScreenText::findByText("skip"), skip);
}

// A kind the engine does not know, drawn from pictures of its own, describing itself.
struct Scoreboard : Node {
    std::string shown;
    std::string key;
    std::string describeText() const override { return shown; }
    std::string describeKey() const override { return key; }
};

TEST_F(ScreenTextTest, ANodeThatDescribesItselfStandsForItsSubtree) {
    auto* board = new Scoreboard();
    board->autorelease();
    board->shown = "row 0: 1 2\nrow 1: 3 4";
    board->setContentSize(Size(300, 200));
    board->setPosition(Vec2(100, 100));
    board->addChild(Sprite::create("UI/common/jb.png"));
    board->addChild(Label::createWithSystemFont("inside", "Arial", 20));
    scene()->addChild(board, 9);

    const std::string dump = ScreenText::dumpScreen();
    EXPECT_NE(
        dump.find("\n  Node pos=(100,100) size=300x200 z=9 text:\n    | row 0: 1 2\n    | row 1: 3 4\n"),
        std::string::npos)
        << dump;
    EXPECT_EQ(dump.find("inside"), std::string::npos) << "its children are not listed";
    EXPECT_EQ(ScreenText::findByText("inside"), nullptr);
    EXPECT_EQ(ScreenText::findByText("row 1", nullptr, ScreenText::Match::Contains), board);
    EXPECT_NE(ScreenText::pictureOfScreen(60).find("row 1: 3 4"), std::string::npos);

    // A key to reading the text is listed after it, but is nothing the node shows.
    board->key = "marks: 1 a one, 2 a two";
    EXPECT_NE(ScreenText::dumpScreen().find("    | row 1: 3 4\n    | marks: 1 a one, 2 a two\n"),
              std::string::npos);
    EXPECT_EQ(ScreenText::findByText("a two", nullptr, ScreenText::Match::Contains), nullptr);
    EXPECT_EQ(ScreenText::pictureOfScreen(60).find("a two"), std::string::npos);

    // One line: shown like any text, and found exactly.
    board->shown = "1234";
    EXPECT_NE(ScreenText::describeNode(board).find(" text=\"1234\""), std::string::npos);
    EXPECT_EQ(ScreenText::findByText("1234"), board);
}

// Digits drawn centred on the node's origin, left of and below its content box.
struct CentredDigits : Node {
    std::string describeText() const override { return "42"; }
    Rect getShownRect() const override { return Rect(-40, -20, 80, 40); }
};

TEST_F(ScreenTextTest, ANodeShowsItselfAndIsTappedWhereItSaysItDraws) {
    auto* digits = new CentredDigits();
    digits->autorelease();
    digits->setContentSize(Size(80, 40));
    digits->setPosition(Vec2(40, 1314));
    scene()->addChild(digits);
    // Drawn against the top-left corner of the window, not 40 points right and 20 up of it.
    const std::string picture = ScreenText::pictureOfScreen(75);
    EXPECT_NE(picture.find("\n|...42..."), std::string::npos) << picture;

    Vec2 touched;
    auto* listener = TouchListener::create();
    listener->onTouchBegan = [&](Touch* touch, Event*) {
        touched = touch->getLocation();
        return true;
    };
    const Subscription listening = listenFixed(listener, 1);
    ScreenText::tapText("42");
    EXPECT_EQ(touched, Vec2(40, 1314));
}

// The picture's rows are as wide as its frame on a terminal: a wide (CJK) character takes two
// columns, a combining mark none, and a wide character half painted over shows as a space.
TEST_F(ScreenTextTest, EveryRowOfThePictureIsAsWideAsItsFrame) {
    for (const char* text : {"新しいゲーム", "e\xCC\x81te\xCC\x81", "日本語 and ASCII"}) {
        Label* label = Label::createWithSystemFont(text, "Arial", 40);
        label->setPosition(Vec2(375, 300 + 100 * static_cast<float>(scene()->getChildrenCount())));
        scene()->addChild(label, 20);
    }
    // A narrow text drawn over the right half of a wide one.
    Label* wide = Label::createWithSystemFont("漢字漢字漢字", "Arial", 40);
    wide->setPosition(Vec2(375, 1200));
    scene()->addChild(wide, 20);
    Label* over = Label::createWithSystemFont("x", "Arial", 40);
    over->setPosition(Vec2(390, 1200));
    scene()->addChild(over, 21);

    const std::string picture = ScreenText::pictureOfScreen(60);
    EXPECT_NE(picture.find("新しいゲーム"), std::string::npos) << picture;
    for (const std::string& row : splitLines(picture)) {
        size_t width = 0;
        for (char32_t c : TextMetric::decode(row)) {
            width += TextMetric::isZeroWidth(c) ? 0 : TextMetric::isWide(c) ? 2 : 1;
        }
        EXPECT_EQ(width, 62u) << row;
    }
}

class TallWindowTest : public testsupport::EngineFixture {
protected:
    Size frameSize() const override { return Size(1, 16384); }
};

// A window far taller than wide is squeezed into four rows a column, not one row a few pixels.
TEST_F(TallWindowTest, ThePictureHasAtMostFourRowsAColumn) {
    EXPECT_EQ(splitLines(ScreenText::pictureOfScreen(60)).size(), 240u + 2);
}

TEST_F(ScreenTextTest, TapPictureFindsTheTopmostButtonOrMenuItemShowingIt) {
    // A plain picture on top and a menu item below it, showing the same picture: the item wins.
    int chosen = 0;
    SpriteMenuItem* add = SpriteMenuItem::create(Sprite::create("UI/common/anniu5.png"), nullptr, nullptr,
                                                 [&](Ref*) { ++chosen; });
    Menu* menu = Menu::create({add});
    menu->setPosition(Vec2(375, 300));
    scene()->addChild(menu, 5);
    Sprite* decoration = Sprite::create("UI/common/anniu5.png");
    decoration->setPosition(Vec2(100, 1200));
    scene()->addChild(decoration, 6);
    step();

    EXPECT_EQ(ScreenText::findByPicture("UI/common/anniu5.png"), add);
    EXPECT_EQ(ScreenText::findByPicture("anniu5.png"), add) << "the file name alone, in any folder";
    EXPECT_EQ(ScreenText::findByPicture("niu3.png"), nullptr) << "a part of a file name is no name";
    EXPECT_EQ(ScreenText::findByPicture("UI/common/jb.png"), nullptr) << "hidden";
    ScreenText::Tap tap = ScreenText::tapPicture("anniu5.png");
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(tap.node, add);

    // With no button showing it, the topmost picture.
    menu->setVisible(false);
    EXPECT_EQ(ScreenText::findByPicture("anniu5.png"), decoration);
    Log::clear();
    tap = ScreenText::tapPicture("daoju_jia.png");
    EXPECT_EQ(tap.node, nullptr);
    EXPECT_EQ(tap.describe(), "no visible node shows the picture \"daoju_jia.png\"");
    EXPECT_EQ(errorLines(), 1u);
}

}  // namespace
