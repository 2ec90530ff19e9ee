// The desktop host's picture of the screen: small scenes drawn, the PNG decoded, its pixels read.

#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ClippingNode.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/ProgressTimer.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "gamescene/GameMapLayer.h"
#include "gamescene/NumberCube.h"
#include "host/native/ScreenPicture.h"
#include "tests/support/GameFixture.h"

using testsupport::GameFixture;

// Pango matches fonts on threads of its own, which hand their results over under GLib's locks, whose
// waits the thread sanitizer cannot see: under it, the cases that draw text are left out (the drawing
// itself runs on one thread).
#if defined(__SANITIZE_THREAD__)
#define PUZZLE_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
// The feature test has an #if of its own, since a preprocessor without __has_feature could not
// parse the call even behind a defined() in the same condition.
#define PUZZLE_THREAD_SANITIZER 1
#endif
#endif
#ifdef PUZZLE_THREAD_SANITIZER
// A macro and not a function, because GTEST_SKIP returns from the function it stands in. It has to
// be in the test body itself, ahead of any drawing.
#define SKIP_TEXT_UNDER_THREAD_SANITIZER() \
    GTEST_SKIP() << "Pango's font threads lock out of the sanitizer's sight"
#else
// An empty statement, so the call with its semicolon compiles the same in both builds.
#define SKIP_TEXT_UNDER_THREAD_SANITIZER() (void)0
#endif

namespace {

// Channels run from 0 to 255 but are kept as int, so that a difference can be negative before abs
// is taken.
struct Rgb {
    int r, g, b;
    // Each channel is compared by itself and the limit is included: with the default of 3, a red
    // of 217 passes for 220 and 216 does not. The slack takes up the rounding of blending and
    // scaling.
    bool near(const Rgb& o, int tolerance = 3) const {
        return std::abs(r - o.r) <= tolerance && std::abs(g - o.g) <= tolerance &&
               std::abs(b - o.b) <= tolerance;
    }
};

// Lets a failed check print the colour it read, for example rgb(20,40,80).
std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "rgb(" << c.r << "," << c.g << "," << c.b << ")";
}

// The same numbers as the colour layer made in SetUp; the two must be changed together, or every
// check for bare background fails.
constexpr Rgb kBackground{20, 40, 80};
constexpr Rgb kRed{220, 30, 30};
constexpr Rgb kGreen{30, 200, 60};
constexpr Rgb kBlack{0, 0, 0};

// Position in a PNG held in memory. The string is borrowed and must live until decoding ends,
// which is within Picture's constructor.
struct PngReader {
    const std::string* bytes;
    size_t at = 0;
};

// Cairo asks for exact lengths and has no notion of a short read, so too few bytes left is an
// error. As at moves only after that check, it never passes the end and the subtraction cannot
// wrap.
cairo_status_t readPng(void* closure, unsigned char* data, unsigned int length) {
    auto* reader = static_cast<PngReader*>(closure);
    if (reader->bytes->size() - reader->at < length) {
        return CAIRO_STATUS_READ_ERROR;
    }
    std::copy_n(reader->bytes->data() + reader->at, length, data);
    reader->at += length;
    return CAIRO_STATUS_SUCCESS;
}

// Cairo hands over the PNG in pieces, in order. The length is passed on because the data contains
// zero bytes.
cairo_status_t appendPng(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// A decoded picture; points are design points (y up), read at the pixel they fall on.
class Picture {
public:
    explicit Picture(const std::string& png) {
        PngReader reader{&png};
        // On bad data cairo returns a surface in an error state and not null, so decoded() can ask
        // for its status later.
        surface_ = cairo_image_surface_create_from_png_stream(readPng, &reader);
        const engine::Size win = engine::Director::getInstance()->getWinSize();
        // Pixels per design unit, the smaller ratio of the two so that the whole design fits. at()
        // and inkIn() add no offset for bars, so they suit pictures of the window's own
        // proportions; others are read with pixel().
        scale_ =
            std::min(width() / static_cast<double>(win.width), height() / static_cast<double>(win.height));
        winHeight_ = win.height;
    }
    // The surface belongs to this object alone; the tests build each Picture in place and do not
    // copy it.
    ~Picture() { cairo_surface_destroy(surface_); }
    bool decoded() const { return cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS; }
    int width() const { return cairo_image_surface_get_width(surface_); }
    int height() const { return cairo_image_surface_get_height(surface_); }
    // Takes the picture's own pixels, y down, with no range check. A pixel is one 32-bit word with
    // red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7; the top byte is ignored. Rows are
    // found by the stride, which counts bytes and may exceed width * 4.
    Rgb pixel(int x, int y) const {
        const unsigned char* data = cairo_image_surface_get_data(surface_);
        const int stride = cairo_image_surface_get_stride(surface_);
        const uint32_t p = *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4);
        return Rgb{static_cast<int>((p >> 16) & 0xff), static_cast<int>((p >> 8) & 0xff),
                   static_cast<int>(p & 0xff)};
    }
    // Turns the y axis round: at scale 1, y = 200 is the row 200 above the bottom edge. y has to
    // be above 0, since 0 would be the row after the last.
    Rgb at(double x, double y) const {
        return pixel(static_cast<int>(x * scale_), static_cast<int>((winHeight_ - y) * scale_));
    }
    // Pixels of a design box that differ from a colour.
    int inkIn(double x0, double y0, double x1, double y1, const Rgb& paper) const {
        int ink = 0;
        // The upper edge y1 gives the first row and y0 the end, because rows count downwards.
        for (int y = static_cast<int>((winHeight_ - y1) * scale_);
             y < static_cast<int>((winHeight_ - y0) * scale_); ++y) {
            for (int x = static_cast<int>(x0 * scale_); x < static_cast<int>(x1 * scale_); ++x) {
                // A wide tolerance of 40, so that faint edges of smoothed glyphs do not count as
                // ink.
                ink += pixel(x, y).near(paper, 40) ? 0 : 1;
            }
        }
        return ink;
    }

private:
    cairo_surface_t* surface_;
    double scale_ = 1.0;
    double winHeight_ = 0.0;
};

// Scenes are built under a root node of the test's own, and draw() renders just that node. What
// else the running scene holds stays out of the picture.
class ScreenPictureTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        const engine::Size win = engine::Director::getInstance()->getWinSize();
        root_ = engine::Node::create();
        scene()->addChild(root_, 1000);
        // An opaque layer over the whole window at z -1, beneath the sprites added at the default
        // order, so each pixel left free has a known colour.
        background_ = engine::ColorLayer::create(engine::Color4B{20, 40, 80, 255}, win.width, win.height);
        root_->addChild(background_, -1);
    }

    // A flat picture file of the test's own; with `marked` its left quarter is black, so a mirror shows.
    std::string writePicture(const std::string& name, int width, int height, const Rgb& colour,
                             bool marked = false) {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
        cairo_t* cr = cairo_create(surface);
        cairo_set_source_rgb(cr, colour.r / 255.0, colour.g / 255.0, colour.b / 255.0);
        cairo_paint(cr);
        // For a picture 200 wide the mark covers the first 50 pixels from the left.
        if (marked) {
            cairo_set_source_rgb(cr, 0, 0, 0);
            cairo_rectangle(cr, 0, 0, width / 4.0, height);
            cairo_fill(cr);
        }
        cairo_destroy(cr);
        std::string png;
        cairo_surface_write_to_png_stream(surface, appendPng, &png);
        cairo_surface_destroy(surface);
        const std::string path = writable().path() + name;
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before a sprite loads it. Binary mode keeps the bytes unchanged.
        std::ofstream(path, std::ios::binary) << png;
        return path;
    }

    engine::Sprite* sprite(const std::string& path, float x, float y) {
        engine::Sprite* s = engine::Sprite::create(path);
        // EXPECT and not ASSERT, which cannot be used in a function that returns a value.
        EXPECT_NE(s, nullptr) << path;
        s->setPosition(x, y);
        root_->addChild(s);
        return s;
    }

    // The picture of root_ (the whole screen when `whole`), at the window's size unless given.
    std::string draw(int width = 0, int height = 0) {
        const engine::Size win = engine::Director::getInstance()->getWinSize();
        std::string png, error;
        // A width or height of 0 stands for the window's, so a test of size 0 itself has to call
        // drawPng directly.
        EXPECT_TRUE(picture_.drawPng(root_, width ? width : static_cast<int>(win.width),
                                     height ? height : static_cast<int>(win.height), png, error))
            << error;
        return png;
    }

    // One drawer for all draws of a test; lastStats() is asked of it after them.
    hands::ScreenPicture picture_;
    engine::Node* root_ = nullptr;
    engine::ColorLayer* background_ = nullptr;
};

TEST_F(ScreenPictureTest, SpritesDrawInOrderAndHiddenOnesLeaveTheBackground) {
    const std::string red = writePicture("red.png", 100, 100, kRed);
    const std::string green = writePicture("green.png", 100, 100, kGreen);
    // Positions are centres: this one covers 150 to 250 across, and the green one 210 to 310.
    sprite(red, 200, 200);
    sprite(green, 260, 200);  // later, so on top where they overlap (210 to 250)
    sprite(red, 600, 600)->setVisible(false);
    // A global z above the rest draws over later nodes: the first of these two wins their overlap.
    sprite(red, 500, 900)->setGlobalZOrder(1.0f);
    // Here the overlap runs from 510 to 550. Point 530 lies in it and must be red, although green
    // was added later.
    sprite(green, 560, 900);
    const Picture picture(draw());
    EXPECT_TRUE(picture.at(530, 900).near(kRed)) << picture.at(530, 900);
    ASSERT_TRUE(picture.decoded());
    EXPECT_TRUE(picture.at(180, 200).near(kRed)) << picture.at(180, 200);
    EXPECT_TRUE(picture.at(230, 200).near(kGreen)) << picture.at(230, 200);
    EXPECT_TRUE(picture.at(300, 200).near(kGreen)) << picture.at(300, 200);
    // 50 above the red square's upper edge, so a picture drawn too large or too high would show
    // here.
    EXPECT_TRUE(picture.at(200, 300).near(kBackground)) << picture.at(200, 300);
    EXPECT_TRUE(picture.at(600, 600).near(kBackground)) << picture.at(600, 600);
}

TEST_F(ScreenPictureTest, OpacityCascadesWhereTheEngineCascadesIt) {
    const std::string red = writePicture("red.png", 100, 100, kRed);
    engine::Node* parent = engine::Node::create();
    // 128 of 255 is about a half; with the child's own half the sprite is drawn at about a
    // quarter.
    parent->setOpacity(128);
    parent->setCascadeOpacityEnabled(true);
    root_->addChild(parent);
    engine::Sprite* child = engine::Sprite::create(red);
    child->setOpacity(128);
    child->setPosition(300, 300);
    parent->addChild(child);
    // Without cascading a child keeps its own opacity: the invisible frame carries a visible icon.
    engine::Node* frame = engine::Node::create();
    // Cascading is not switched on for this node, so its opacity of 0 must not reach the icon.
    frame->setOpacity(0);
    root_->addChild(frame);
    engine::Sprite* icon = engine::Sprite::create(red);
    icon->setPosition(600, 300);
    frame->addChild(icon);
    const Picture picture(draw());
    // A quarter of the way from background to red: 20 + 200 / 4 = 70, 40 - 2 = 38 and 80 - 12 =
    // 68. With only one of the two opacities applied, red would be near 120, far outside the
    // tolerance of 4.
    const Rgb quarter{kBackground.r + (kRed.r - kBackground.r) / 4,
                      kBackground.g + (kRed.g - kBackground.g) / 4,
                      kBackground.b + (kRed.b - kBackground.b) / 4};
    EXPECT_TRUE(picture.at(300, 300).near(quarter, 4)) << picture.at(300, 300) << " wanted " << quarter;
    EXPECT_TRUE(picture.at(600, 300).near(kRed)) << picture.at(600, 300);
}

TEST_F(ScreenPictureTest, RotationAndFlipsPlaceThePicture) {
    const std::string wide = writePicture("wide.png", 200, 40, kRed, true);
    engine::Sprite* turned = sprite(wide, 300, 500);
    // The turned picture covers 280 to 320 across and 400 to 600 upwards.
    turned->setRotation(90.0f);  // now 40 wide and 200 high, around its centre
    engine::Sprite* flipped = sprite(wide, 700, 500);
    flipped->setFlippedX(true);
    engine::Sprite* plain = sprite(wide, 700, 300);
    const Picture picture(draw());
    // Inside the rotated rectangle near its corners, outside it beside them.
    for (const auto& [x, y] : {std::pair{285.0, 590.0}, {315.0, 590.0}, {285.0, 410.0}, {315.0, 410.0}}) {
        // Only "not background" is asked, because one end of the turned picture carries the black
        // mark.
        EXPECT_FALSE(picture.at(x, y).near(kBackground)) << x << "," << y << ": " << picture.at(x, y);
    }
    EXPECT_TRUE(picture.at(300, 620).near(kBackground)) << picture.at(300, 620);
    // Unturned, the picture would reach to x = 400 and cover this point.
    EXPECT_TRUE(picture.at(360, 500).near(kBackground)) << picture.at(360, 500);
    EXPECT_TRUE(picture.at(300, 390).near(kBackground)) << picture.at(300, 390);
    // The black quarter of the picture: left when plain, right when flipped.
    EXPECT_TRUE(picture.at(610, 300).near(kBlack)) << picture.at(610, 300);
    // Both pictures span 600 to 800, so the mark is at 600 to 650 when plain and at 750 to 800
    // when flipped; 610 and 790 tell the two apart.
    EXPECT_TRUE(picture.at(790, 300).near(kRed)) << picture.at(790, 300);
    EXPECT_TRUE(picture.at(610, 500).near(kRed)) << picture.at(610, 500);
    EXPECT_TRUE(picture.at(790, 500).near(kBlack)) << picture.at(790, 500);
    (void)plain;
}

TEST_F(ScreenPictureTest, ANineSliceKeepsItsCaps) {
    // A 60 × 60 picture: a black frame 20 wide around a red middle.
    const std::string path = writable().path() + "frame.png";
    {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 60, 60);
        cairo_t* cr = cairo_create(surface);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_paint(cr);
        cairo_set_source_rgb(cr, kRed.r / 255.0, kRed.g / 255.0, kRed.b / 255.0);
        // Leaves 20 pixels of black on each side of the red square.
        cairo_rectangle(cr, 20, 20, 20, 20);
        cairo_fill(cr);
        cairo_destroy(cr);
        std::string png;
        cairo_surface_write_to_png_stream(surface, appendPng, &png);
        cairo_surface_destroy(surface);
        std::ofstream(path, std::ios::binary) << png;
    }
    engine::NineSliceSprite* nine = engine::NineSliceSprite::create(path);
    ASSERT_NE(nine, nullptr);
    // Ten times the picture's width. No cap sizes are given, and the 20 expected below are a third
    // of 60.
    nine->setPreferredSize(engine::Size(600, 100));
    nine->setAnchorPoint(engine::Vec2(0, 0));
    nine->setPosition(100, 400);
    root_->addChild(nine);
    const Picture picture(draw());
    // The caps stay 20 wide: black from 100 to 120 and from 680 to 700, red between.
    EXPECT_TRUE(picture.at(110, 450).near(kBlack)) << picture.at(110, 450);
    // This point tells slicing from plain stretching: stretched tenfold, the left black part would
    // be 200 wide and still cover x = 125.
    EXPECT_TRUE(picture.at(125, 450).near(kRed)) << picture.at(125, 450);
    EXPECT_TRUE(picture.at(400, 450).near(kRed)) << picture.at(400, 450);
    EXPECT_TRUE(picture.at(675, 450).near(kRed)) << picture.at(675, 450);
    EXPECT_TRUE(picture.at(690, 450).near(kBlack)) << picture.at(690, 450);
    // Upwards the box runs from 400 to 500, so 410 and 490 lie in the lower and upper caps.
    EXPECT_TRUE(picture.at(400, 410).near(kBlack)) << picture.at(400, 410);
    EXPECT_TRUE(picture.at(400, 490).near(kBlack)) << picture.at(400, 490);
}

TEST_F(ScreenPictureTest, AProgressBarShowsItsPartAndClippingCutsChildren) {
    const std::string red = writePicture("red.png", 400, 40, kRed);
    engine::ProgressTimer* bar = engine::ProgressTimer::create(engine::Sprite::create(red));
    bar->setType(engine::ProgressTimer::Type::Bar);
    // The bar grows from its left end, and the change rate lets only its width follow the
    // percentage: 25 % of 400 shows 100 to 200, which the points 195 and 205 enclose.
    bar->setMidpoint(engine::Vec2(0, 0.5f));
    bar->setBarChangeRate(engine::Vec2(1, 0));
    bar->setPercentage(25);
    bar->setAnchorPoint(engine::Vec2(0, 0));
    bar->setPosition(100, 800);
    root_->addChild(bar);

    engine::Sprite* stencil = engine::Sprite::create(writePicture("stencil.png", 100, 100, kGreen));
    stencil->setAnchorPoint(engine::Vec2(0, 0));
    // The stencil sits at the node's origin, so children show only from 100 to 200 across and 1000
    // to 1100 upwards.
    engine::ClippingNode* clip = engine::ClippingNode::create(stencil);
    clip->setPosition(100, 1000);
    root_->addChild(clip);
    engine::Sprite* wide = engine::Sprite::create(red);  // 400 wide, reaching far outside the stencil
    wide->setAnchorPoint(engine::Vec2(0, 0));
    clip->addChild(wide);

    // A scroll view shows its content within its view alone.
    engine::ScrollView* view = engine::ScrollView::create(engine::Size(100, 100));
    view->setPosition(600, 1000);
    root_->addChild(view);
    // Also 400 wide, so it would reach x = 1000 if the view, 600 to 700, did not cut it.
    engine::Sprite* content = engine::Sprite::create(red);
    content->setAnchorPoint(engine::Vec2(0, 0));
    view->addChild(content);

    const Picture picture(draw());
    EXPECT_TRUE(picture.at(650, 1020).near(kRed)) << picture.at(650, 1020);
    EXPECT_TRUE(picture.at(750, 1020).near(kBackground)) << picture.at(750, 1020);
    EXPECT_TRUE(picture.at(105, 820).near(kRed)) << picture.at(105, 820);
    EXPECT_TRUE(picture.at(195, 820).near(kRed)) << picture.at(195, 820);
    EXPECT_TRUE(picture.at(205, 820).near(kBackground)) << picture.at(205, 820);
    EXPECT_TRUE(picture.at(490, 820).near(kBackground)) << picture.at(490, 820);
    EXPECT_TRUE(picture.at(150, 1020).near(kRed)) << picture.at(150, 1020);
    EXPECT_TRUE(picture.at(250, 1020).near(kBackground)) << picture.at(250, 1020);
}

TEST_F(ScreenPictureTest, LabelsHaveInkInEveryScriptAndAnEmptyOneDrawsNothing) {
    SKIP_TEXT_UNDER_THREAD_SANITIZER();
    struct Case {
        const char* text;
        float y;
    };
    // The boxes are 100 high and 200 apart, so the ink found in one cannot come from its
    // neighbour.
    const Case cases[] = {
        {"New Game", 1500}, {"新しいゲーム", 1300}, {"새 게임", 1100}, {"เกมใหม่", 900}, {"", 700}};
    for (const Case& c : cases) {
        engine::Label* label = engine::Label::createWithSystemFont(
            c.text, "Arial", 60, engine::Size(600, 100), engine::TextHAlignment::Center,
            engine::TextVAlignment::Center);
        label->setAnchorPoint(engine::Vec2(0, 0));
        label->setPosition(100, c.y);
        root_->addChild(label);
    }
    const Picture picture(draw());
    for (const Case& c : cases) {
        // Counted over exactly the label's own box, at whatever place the alignment puts the
        // glyphs.
        const int ink = picture.inkIn(100, c.y, 700, c.y + 100, kBackground);
        if (*c.text) {
            EXPECT_GT(ink, 300) << c.text;
        } else {
            EXPECT_EQ(ink, 0);
        }
    }
    // Five labels but four texts, as the empty one is not counted.
    EXPECT_EQ(picture_.lastStats().texts, 4);
    // Ink alone does not show that a font had the characters; this count does.
    EXPECT_EQ(picture_.lastStats().unknownGlyphs, 0);
}

TEST_F(ScreenPictureTest, AMissingPictureIsAMagentaBoxToldOnce) {
    SKIP_TEXT_UNDER_THREAD_SANITIZER();
    // Gives the name a size but no file, so the sprite can be created and only the drawing finds
    // nothing to load.
    picture("nowhere/gone.png", 200, 100);  // a texture without a file
    engine::Sprite* gone = engine::Sprite::create("nowhere/gone.png");
    ASSERT_NE(gone, nullptr);
    gone->setPosition(400, 400);
    root_->addChild(gone);
    const Picture first(draw());
    // A second draw of the same scene, to see that the log is not written to again.
    draw();
    // The sprite covers 300 to 500 by 350 to 450; the point read is near its upper left corner,
    // away from the middle.
    EXPECT_TRUE(first.at(320, 420).near(Rgb{255, 0, 255})) << first.at(320, 420);
    size_t told = 0;
    for (const engine::LogRecord& record : engine::Log::records()) {
        told += record.text.find("nowhere/gone.png") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(told, 1u);
    // The figures are those of the latest draw, so the missing picture is still counted there
    // though the log names it only once.
    EXPECT_EQ(picture_.lastStats().missingPictures, 1);
}

TEST_F(ScreenPictureTest, AFrameOfAnotherAspectKeepsTheDesign) {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const std::string png = draw(200, 200);
    const Picture picture(png);
    ASSERT_TRUE(picture.decoded());
    EXPECT_EQ(picture.width(), 200);
    EXPECT_EQ(picture.height(), 200);
    // The window is taller than wide: bars left and right, the design in the middle.
    const int shownWidth = static_cast<int>(200 * win.width / win.height);
    EXPECT_TRUE(picture.pixel(100, 100).near(kBackground)) << picture.pixel(100, 100);
    EXPECT_TRUE(picture.pixel((200 - shownWidth) / 2 - 2, 100).near(kBlack));

    std::string out, error;
    // Called directly, because draw() would replace the 0. The refusal must come with a message,
    // not just a false.
    EXPECT_FALSE(picture_.drawPng(root_, 0, 100, out, error));
    EXPECT_NE(error.find("out of range"), std::string::npos) << error;
}

// Draws a real board in the game scene, without the root and background that ScreenPictureTest
// adds.
class BoardPicture : public GameFixture {};

TEST_F(BoardPicture, EachCellShowsItsDigitOnItsStateColour) {
    SKIP_TEXT_UNDER_THREAD_SANITIZER();
    startNormalGame();
    showBoard();
    // Rows of nine, three and one cells, the counts that the loop at the end repeats.
    fill({"123456789", "x1a", "7"});
    ASSERT_TRUE(tapCell(0, 0));             // selected
    board()->getCube(0, 8)->showHintAni();  // hinted
    step();
    hands::ScreenPicture screen;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    std::string png, error;
    ASSERT_TRUE(
        screen.drawPng(nullptr, static_cast<int>(win.width), static_cast<int>(win.height), png, error))
        << error;
    const Picture picture(png);
    auto centre = [&](int row, int column) {
        const engine::Rect box = board()->getCube(row, column)->getWorldShownBox();
        return engine::Vec2(box.getMidX(), box.getMidY());
    };
    // Gives the cell's state colour, read 15 % in from the left and lower edges, where the digit
    // does not reach.
    auto colourAt = [&](int row, int column) {
        // Off the digit: a point near the cell's lower left corner.
        const engine::Rect box = board()->getCube(row, column)->getWorldShownBox();
        return picture.at(box.getMinX() + box.size.width * 0.15, box.getMinY() + box.size.height * 0.15);
    };
    // Cell (0,1) is neither tapped nor hinted, so it serves as the reference. Another state must
    // be more than 20 away in at least one channel, while the live cell of row 2 must match within
    // 3.
    const Rgb live = colourAt(0, 1);
    EXPECT_FALSE(colourAt(0, 0).near(live, 20)) << "selected " << colourAt(0, 0);
    EXPECT_FALSE(colourAt(0, 8).near(live, 20)) << "hinted " << colourAt(0, 8);
    EXPECT_FALSE(colourAt(1, 0).near(live, 20)) << "dead " << colourAt(1, 0);
    EXPECT_TRUE(colourAt(2, 0).near(live)) << "live " << colourAt(2, 0);
    // Every cell has ink of its digit at its centre area.
    for (const auto& [row, columns] : {std::pair{0, 9}, {1, 3}, {2, 1}}) {
        for (int column = 0; column < columns; ++column) {
            const engine::Rect box = board()->getCube(row, column)->getWorldShownBox();
            const engine::Vec2 mid = centre(row, column);
            // Each cell is measured against its own state colour, so selected, hinted and dead
            // cells need no case of their own.
            const Rgb paper = colourAt(row, column);
            // Looks at the middle 60 % of the cell, 0.3 of its size to each side of the centre,
            // which keeps the cell's border out of the count.
            EXPECT_GT(picture.inkIn(mid.x - box.size.width * 0.3, mid.y - box.size.height * 0.3,
                                    mid.x + box.size.width * 0.3, mid.y + box.size.height * 0.3, paper),
                      10)
                << row << "," << column;
        }
    }
}

}  // namespace
