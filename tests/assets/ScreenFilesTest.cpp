// A few screens' worth of shipped files, opened by name through the engine's classes as the screens
// open them: each gives a real node (or a sound that is found), and the running scene shows them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/AudioPlayer.h"
#include "engine/platform/FileUtils.h"
#include "engine/textures/Texture.h"
#include "engine/textview/ScreenText.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/ParticleSystem.h"
#include "engine/widgets/SkeletonNode.h"
#include "engine/widgets/Sprite.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Opens the files of a few sample screens through the engine and checks that each gives a node or
// a sound that is found. Rows of File, made by one helper per kind, drive the test: open() turns a
// row into a node, and shownAs() turns the same row into the text expected in the scene dump.
// Nodes run in the scene for half a second before the dump is taken, while a sound is checked at
// once against the player's latest record. A new kind needs a case in both switches.
enum class Kind { Picture, NineSlice, Label, Skeleton, Particles, Sound };

// One row of a screen; the kind decides which fields count, and the helpers below leave the others
// empty. The pointers are not owned, so they must outlive the row, as string literals do.
struct File {
    Kind kind;
    // Relative to the asset root. For a skeleton it has no extension, because open() adds ".json"
    // and ".atlas" itself.
    const char* name;    // a skeleton's stem
    const char* detail;  // a label's text, a skeleton's animation
    Rect insets;         // a nine-slice's cap insets (its centre rectangle)
    Size size;           // a nine-slice's preferred size
};

struct Screen {
    const char* name;
    std::vector<File> files;
};

File picture(const char* name) {
    return {Kind::Picture, name, "", Rect(), Size()};
}
File frame(const char* name, Rect insets, Size size) {
    return {Kind::NineSlice, name, "", insets, size};
}
// The font goes into name and the text into detail; open() passes them to the label in the
// opposite order.
File label(const char* font, const char* text) {
    return {Kind::Label, font, text, Rect(), Size()};
}
File skeleton(const char* stem, const char* animation) {
    return {Kind::Skeleton, stem, animation, Rect(), Size()};
}
File particles(const char* name) {
    return {Kind::Particles, name, "", Rect(), Size()};
}
File sound(const char* name) {
    return {Kind::Sound, name, "", Rect(), Size()};
}

// Built on the first call and kept, so the returned reference stays valid.
const std::vector<Screen>& screens() {
    static const std::vector<Screen> all = {
        {"chest dialog",
         {frame("UI/common/public_xiaotc.png", Rect(210, 130, 260, 580), Size(620, 898)),
          picture("UI/common/biaotikuang.png"), picture("UI/common/x.png"),
          label("fonts/vistaBold.ttf", "CHEST"), skeleton("spines/Box_1", "Box1_A3"),
          particles("particles/Box_lizi1.plist"), sound("sound/starBox.mp3")}},
        {"coin reward",
         {frame("UI/common/public_datc.png", Rect(150, 210, 340, 460), Size(660, 860)),
          picture("UI/start/jinbi.png"), skeleton("spines/jinbi_1", "shanguang"),
          label("fonts/SourceHanSansKR-Bold.ttf", "코인 +50"), particles("particles/lihua.plist"),
          sound("sound/collectGems.mp3")}},
        {"game bar",
         {picture("kolibo/dingbar.png"), picture("kolibo/nums/5.png"), picture("kolibo/nums/w_9.png"),
          label("fonts/vistaBold.ttf", "12345"), skeleton("spines/finger", "finger_an"),
          particles("particles/loading.plist"), sound("sound/number_click.mp3"), sound("sub_button.wav")}},
        {"language picker",
         {frame("UI/common/frame.png", Rect(30, 30, 40, 40), Size(625, 610)),
          picture("UI/settinglanguage/tiao2.png"), picture("UI/settinglanguage/tiao_title.png"),
          label("fonts/tahomabd.ttf", "ภาษาไทย"), label("fonts/FrancoisOne-Regular.ttf", "Tiếng Việt"),
          sound("sound/button.mp3")}},
    };
    return all;
}

// What the text view must show of the node a file gave.
std::string shownAs(const File& file) {
    switch (file.kind) {
        case Kind::Picture:
        case Kind::NineSlice:
            return std::string("tex=\"") + file.name + "\"";
        case Kind::Label:
            return std::string("text=\"") + file.detail + "\"";
        case Kind::Skeleton:
            // For the chest this gives file="spines/Box_1.json" track0="Box1_A3". Track 0 is the
            // one open() plays on.
            return std::string("file=\"") + file.name + ".json\" track0=\"" + file.detail + "\"";
        case Kind::Particles:
            return std::string("file=\"") + file.name + "\" active";
        case Kind::Sound:
            break;
    }
    // An empty text is found in any dump, so the caller has to skip sounds instead of searching
    // for this.
    return "";
}

// Makes the node of a file, as a screen does; nothing for a sound, which is played.
Node* open(const File& file) {
    switch (file.kind) {
        case Kind::Picture:
            return Sprite::create(file.name);
        case Kind::NineSlice: {
            NineSliceSprite* nine = NineSliceSprite::create(file.name, Rect(), file.insets);
            if (nine) {
                // Has to happen before the test compares the node's content size with the size in
                // the row.
                nine->setPreferredSize(file.size);
            }
            return nine;
        }
        case Kind::Label:
            return Label::createWithFontFile(file.detail, file.name, 40);
        case Kind::Skeleton: {
            SkeletonNode* node = SkeletonNode::create(std::string(file.name) + ".json",
                                                      std::string(file.name) + ".atlas", 0.65f);
            // An inert node or a refused animation becomes nullptr, so the caller's single null
            // check covers both. The animation loops, so it is still on its track when the dump is
            // taken.
            if (node->isInert() || !node->playAnimation(0, file.detail, true)) {
                return nullptr;
            }
            return node;
        }
        case Kind::Particles:
            return ParticleSystem::create(file.name);
        case Kind::Sound:
            // Leaves a record in the player, which is the only result of a sound. The nullptr
            // returned afterwards is no failure, so the caller must look at the kind before the
            // node.
            AudioPlayer::getInstance()->playSound(file.name);
            break;
    }
    return nullptr;
}

class ScreenFiles : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        FileUtils::getInstance()->setAssetRoot(PUZZLE_ASSET_ROOT);
        // Cleared last, so that messages logged during the set-up do not count in the check at the
        // end of the test.
        Log::clear();
    }
};

TEST_F(ScreenFiles, AHandfulOfScreensOpenTheirFilesByNameAsRealNodes) {
    for (const Screen& screen : screens()) {
        SCOPED_TRACE(screen.name);
        // Each screen gets its own layer, so its dump holds no nodes of another screen. The layer
        // joins the scene first, because stepFor only moves what runs there.
        Node* layer = Node::create();
        scene()->addChild(layer);
        for (const File& file : screen.files) {
            Node* node = open(file);
            if (file.kind == Kind::Sound) {
                // Guards the back() below, which needs at least one record. Records pile up over
                // the screens, so only the last one belongs to the sound just played.
                ASSERT_FALSE(AudioPlayer::getInstance()->records().empty());
                const AudioRecord& played = AudioPlayer::getInstance()->records().back();
                EXPECT_EQ(played.file, file.name);
                EXPECT_FALSE(played.missing) << file.name;
                continue;
            }
            // Stops the test here, since the lines below use the node.
            ASSERT_TRUE(node) << file.name;
            if (file.kind == Kind::NineSlice) {
                // The centre of the slices lies inside the picture, whatever panel it is stretched to.
                const Size picture = static_cast<NineSliceSprite*>(node)->getTexture()->pixelSize();
                // For insets (210, 130, 260, 580) the centre ends at x 470 and y 710, so the
                // picture must be at least 471 x 711. The strict comparison leaves at least one
                // pixel for the right and bottom slices.
                EXPECT_LT(file.insets.getMaxX(), picture.width) << file.name;
                EXPECT_LT(file.insets.getMaxY(), picture.height) << file.name;
                EXPECT_EQ(node->getContentSize(), file.size) << file.name;
            }
            node->setPosition(Vec2(375, 667));
            layer->addChild(node);
        }
        stepFor(0.5);  // the skeleton and the particles run in the scene

        // Taken while the layer is still in the scene and after the step, so it shows the nodes as
        // they run, not as they were created.
        const std::string dump = ScreenText::dumpTree(layer);
        for (const File& file : screen.files) {
            if (file.kind != Kind::Sound) {
                EXPECT_NE(dump.find(shownAs(file)), std::string::npos) << shownAs(file) << " not in\n"
                                                                       << dump;
            }
        }
        layer->removeFromParent();
    }
    // Covers all screens at once, including what was logged while the scene was running. The text
    // of the record is the only hint at the file concerned.
    for (const LogRecord& record : Log::records()) {
        EXPECT_TRUE(record.level != LogLevel::Error && record.level != LogLevel::Warning) << record.text;
    }
}

}  // namespace
