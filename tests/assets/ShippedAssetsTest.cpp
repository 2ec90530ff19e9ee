// The shipped asset root: every file the game names exists in the form its reader expects, and the
// engine's own readers (texture cache, skeletons, particle lists, audio, labels) load it.

#include "AssetFiles.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/AudioPlayer.h"
#include "engine/platform/FileUtils.h"
#include "engine/textures/ImageHeader.h"
#include "engine/textures/TextureCache.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ParticleSystem.h"
#include "engine/widgets/SkeletonData.h"
#include "engine/widgets/SkeletonNode.h"
#include "tests/support/EngineFixture.h"

using namespace assetfiles;

namespace {

const std::string kRoot = PUZZLE_ASSET_ROOT;
const std::string kManifest = std::string(PUZZLE_ASSET_SOURCE) + "/manifest.txt";

std::string at(const std::string& rel) {
    return kRoot + "/" + rel;
}

// The engine over the shipped root, its log empty.
class ShippedAssets : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::FileUtils::getInstance()->setAssetRoot(kRoot);
        engine::Log::clear();
    }

    // The errors and warnings the engine logged, one line each.
    static std::string complaints() {
        std::string lines;
        for (const engine::LogRecord& record : engine::Log::records()) {
            if (record.level == engine::LogLevel::Error || record.level == engine::LogLevel::Warning) {
                lines += record.text + "\n";
            }
        }
        return lines;
    }
};

// The pixel size of an image as the engine's texture cache loads it; nothing when it cannot.
std::optional<Size> loadedSize(const std::string& rel) {
    const engine::Texture* texture = engine::TextureCache::getInstance()->load(rel);
    if (!texture) {
        return std::nullopt;
    }
    return Size{static_cast<int>(texture->pixelSize().width), static_cast<int>(texture->pixelSize().height)};
}

// The engine recognises an image by its bytes alone; a device's decoder may go by the name, so the
// name's extension must say what the bytes are.
bool formatMatchesName(const std::string& rel) {
    const auto header = engine::ImageHeader::readFile(at(rel));
    const std::string ext = rel.substr(rel.rfind('.'));
    const auto wanted = ext == ".png" ? engine::ImageHeader::Format::Png : engine::ImageHeader::Format::Jpeg;
    return header && header->format == wanted;
}

// The name a "%d" pattern gives for n, as the code's printf forms it.
std::string format(const std::string& pattern, int n) {
    const size_t slot = pattern.find("%d");
    return slot == std::string::npos ? pattern
                                     : pattern.substr(0, slot) + std::to_string(n) + pattern.substr(slot + 2);
}

rapidjson::Document parseJson(const std::string& rel) {
    rapidjson::Document doc;
    const std::string text = readFile(at(rel));
    doc.Parse(text.c_str(), text.size());
    return doc;
}

TEST_F(ShippedAssets, EveryManifestFileLoadsInItsFormatAndSize) {
    const auto entries = readManifest(kManifest);
    ASSERT_GT(entries.size(), 900u);
    std::vector<std::string> faults;
    for (const auto& e : entries) {
        const std::string bytes = readFile(at(e.path));
        const std::string ext = e.path.substr(e.path.rfind('.'));
        bool ok = !bytes.empty();
        if (e.size) {
            const auto size = loadedSize(e.path);
            ok = ok && formatMatchesName(e.path) && size && size->width == e.size->width &&
                 size->height == e.size->height;
        } else if (ext == ".mp3") {
            ok = ok && bytes.size() > 4 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
                 (static_cast<unsigned char>(bytes[1]) & 0xE0) == 0xE0;
        } else if (ext == ".wav") {
            ok = ok && bytes.rfind("RIFF", 0) == 0 && bytes.compare(8, 4, "WAVE") == 0;
        } else if (ext == ".ttf") {
            ok = ok && bytes.rfind(std::string("\x00\x01\x00\x00", 4), 0) == 0;
        }
        if (!ok) {
            faults.push_back(e.path + " (manifest line " + std::to_string(e.line) + ")");
        }
    }
    EXPECT_TRUE(faults.empty()) << faults.size() << " missing or wrong, first: " << faults.front();
    EXPECT_EQ(complaints(), "");
}

// The image names the code forms, as the Parts give them: a printf pattern over a range, or a
// plain name (range 0..0 with no "%d"). Families that the code builds from a number are the ones
// a missing member breaks silently.
struct NameFamily {
    const char* pattern;
    int first;
    int last;
};

const NameFamily kPartImages[] = {
    {"kolibo/nums/%d.png", 1, 9},
    {"kolibo/nums/w_%d.png", 1, 9},
    {"kolibo/bestScore/%d.png", 1, 5},
    {"kolibo/flyScore/flyScore_%d.png", 0, 9},
    {"kolibo/factorsNum/%d.png", 0, 9},
    {"merge/fonts/bai_%d.png", 0, 9},
    {"merge/fonts/daily_%d.png", 0, 9},
    {"merge/fonts/num_score_%d.png", 0, 9},
    {"merge/fonts/whiteL_%d.png", 0, 9},
    {"finish/win_%d.png", 0, 9},
    {"UI/start/sz/%d.png", 0, 9},
    {"UI/specialBuy/g_%d.png", 0, 9},
    {"UI/specialBuy/time_%d.png", 0, 9},
    {"UI/font/green1_%d.png", 0, 9},
    {"UI/font/white_L%d.png", 0, 9},
    {"UI/font/white_M%d.png", 0, 9},
    {"UI/font/white_liti%d.png", 0, 9},
    {"UI/badge/%d.png", 1, 60},
    {"UI/challenge/djiangbei%d.png", 1, 4},
    {"UI/challenge/%d.png", 28, 31},
    {"UI/common/hong%d.png", 1, 3},
    {"UI/dailybonus/day%d.png", 1, 7},
    {"UI/hall/daily/baoxiang%d_1.png", 1, 3},
    {"UI/hall/daily/baoxiang%d_2.png", 1, 3},
    {"UI/hall/ditiao%d.png", 0, 2},
    {"UI/hall/item%d.png", 0, 2},
    {"UI/hall/item%d_1.png", 0, 2},
    {"UI/iapnewshop/jinbi%d.png", 1, 7},
    {"UI/iapshop/baoshi%d.png", 2, 5},
    {"UI/tips/icon%d.png", 0, 1},
    {"UI/activity/guide/icon%d.png", 1, 6},
    {"UI/activity/postcard/bian%d.png", 1, 3},
    {"UI/activity/postcard/pintu_%d.png", 1, 3},
    {"UI/activity/postcard/select_%d.png", 1, 3},
    {"UI/activity/res/0/bg%d.png", 1, 1},
    {"UI/activity/res/0/iconx%d.png", 1, 1},
    {"UI/activity/res/99/icon_%d.png", 1, 4},
    {"UI/activity/res/99/huizhang_%d.png", 1, 4},
    {"UI/loading/bgnew%d.JPG", 1, 1},
    {"bg/bg%d.jpg", 0, 5},
    {"bgAnim/0/rain_%d.png", 1, 3},
    {"bgAnim/1/yezi%d.png", 1, 4},
    {"bgAnim/2/2_%d.png", 15, 18},
    {"bgAnim/3/guang%d.png", 1, 4},
    {"daily/%d.png", 1, 5},
    {"daily/%d_1.png", 1, 5},
    {"Icon/tub%d.png", 1, 8},
    {"9923w/%d.png", 1, 9},
    {"ui_sz_%d.png", 0, 9},
    {"ui_gold_%d.png", 0, 9},
    {"UI/removeads/Don't Like ADS_.png", 0, 0},
    {"UI/specialBuy/ONLY ONCE_.png", 0, 0},
    {"UI/iapshop/x$.png", 0, 0},
    {"kolibo/daoju+3.png", 0, 0},
    {"UI/specialBuy/+2650.png", 0, 0},
    {"UI/activity/reward/+.png", 0, 0},
    {"UI/PRIVACY.png", 0, 0},
};

TEST_F(ShippedAssets, ImageFamiliesTheCodeFormsAreComplete) {
    std::vector<std::string> missing;
    for (const auto& family : kPartImages) {
        for (int n = family.first; n <= family.last; ++n) {
            const std::string rel = format(family.pattern, n);
            if (!loadedSize(rel)) {
                missing.push_back(rel);
            }
        }
    }
    for (int month = 1; month <= 12; ++month) {
        for (int trophy = 1; trophy <= 4; ++trophy) {
            const std::string rel = "UI/challenge/jiangbei/" + std::to_string(month) + "/djiangbei" +
                                    std::to_string(trophy) + ".png";
            if (!loadedSize(rel)) {
                missing.push_back(rel);
            }
        }
    }
    EXPECT_TRUE(missing.empty()) << missing.size() << " missing, first: " << missing.front();
}

// Sizes that layouts measure: nine-slice cap insets, inner panels, cut texture rectangles, rows.
struct MinimumSize {
    const char* path;
    int width;
    int height;
};

const MinimumSize kLayoutSizes[] = {
    {"UI/common/public_xiaotc.png", 471, 711},  // cap insets (210, 130, 260, 580)
    {"UI/common/public_datc.png", 660, 860},    // insets (150, 210, 340, 460); inner panel 660 x 860
    {"UI/common/gongyongbar.png", 128, 132},    // texture rectangle (0, 0, 128, 132)
    {"UI/specialBuy/buyanniu.png", 329, 88},
    {"UI/settinglanguage/tiao2.png", 625, 100},
    {"UI/settinglanguage/tiao_title.png", 625, 55},
    {"bg/bg0.jpg", 750, 1700},  // taller than a tall phone's widened design
    {"bg/bg5.jpg", 750, 1700},
    {"UI/loading/bgnew1.JPG", 750, 1700},
    {"kolibo/nums/5.png", 72, 72},
    {"kolibo/xuanzhong.png", 72, 72},
    {"kolibo/tishikuang.png", 72, 72},
};

TEST_F(ShippedAssets, ImagesAreLargeEnoughForTheLayoutsThatMeasureThem) {
    for (const auto& want : kLayoutSizes) {
        const auto size = loadedSize(want.path);
        ASSERT_TRUE(size) << want.path;
        EXPECT_GE(size->width, want.width) << want.path;
        EXPECT_GE(size->height, want.height) << want.path;
    }
    // Board cells are 72.67 x 72.5: the digit and selection pictures must not overhang them.
    for (const char* cell : {"kolibo/nums/1.png", "kolibo/nums/w_9.png", "kolibo/xuanzhong.png"}) {
        const auto size = loadedSize(cell);
        ASSERT_TRUE(size) << cell;
        EXPECT_LE(size->width, 73) << cell;
        EXPECT_LE(size->height, 73) << cell;
    }
}

// Skeletons: the animations the Parts play, and bounds their timelines put on the durations.
struct SkeletonUse {
    const char* stem;
    std::vector<std::string> animations;
};

std::vector<SkeletonUse> skeletonUses() {
    std::vector<std::string> box, cards;
    for (int n = 1; n <= 3; ++n) {
        for (const char* kind : {"_A1", "_A2", "_A3", "_A4"}) {
            box.push_back("Box" + std::to_string(n) + kind);
        }
    }
    box.insert(box.end(), {"Box4_A2", "Box4_A3", "Box4_A4"});
    cards.push_back("B_daiji1");
    for (int n = 1; n <= 5; ++n) {
        for (const char* pattern : {"B_fanzhuan%d", "Z_fanzhuan%d", "Zg_daiji%d_chuxian", "Zg_daiji%d"}) {
            cards.push_back(format(pattern, n));
        }
    }
    return {
        {"spines/xc", {"animation"}},
        {"spines/shuye", {"shuye_1", "shuye_2"}},
        {"spines/paopao", {"paopao_1", "paopao_2", "paopao_3"}},
        {"spines/huahua", {"hua1_2", "hua2_2", "hua2_1"}},
        {"spines/kolibo/xx", {"1"}},
        {"spines/tfbg", {"animation"}},
        {"spines/jibai", {"animation"}},
        {"spines/caitiao", {"caidai"}},
        {"spines/caidai", {"animation"}},
        {"spines/finger", {"finger_an"}},
        {"spines/baoxiang1", {"dakai", "daiji"}},
        {"spines/jinbi_1", {"shanguang", "daiji"}},
        {"spines/jinbi", {"daiji", "shanguang"}},
        {"spines/lihe_12", {"lihe1_A1", "lihe1_A2", "lihe1_A3"}},
        {"spines/ui_1", {"zhuanpan2", "shipin1", "shipin2", "shipin3", "fenxiang2"}},
        {"spines/Box_1", box},
        {"spines/RetainBonusChest_box", {"BonusChestGameStart", "BonusChestIdle"}},
        {"spines/StarBox1", {"Box_A4"}},
        {"spines/BOX", {"daiji02B", "doudong02B"}},
        {"spines/jiangbei", {"Highest_chuxian", "Highest_xunhuan", "Highest_xiaoshi", "Today", "jiangbei"}},
        {"spines/jiangbei2", {"jiangbei1", "jiangbei2"}},
        {"spines/choujinag", cards},
        {"spines/dating", {"jb_2", "fxt", "jt_2", "lz1"}},
        {"spines/gouzi1", {"gou3_1", "gou2_2", "gou2_1"}},
        {"common/spines/icon_topfree", {"A1"}},
    };
}

// The skeleton as the engine's stand-in reads it, with its atlas; nothing when it cannot.
engine::SkeletonData* loadSkeleton(const std::string& stem) {
    return engine::SkeletonData::create(stem + ".json", stem + ".atlas");
}

// The time of the named event in an animation; nothing when it has none of that name.
std::optional<double> eventTime(const engine::SkeletonData::Animation& animation, const std::string& name) {
    for (const auto& event : animation.events) {
        if (event.name == name) {
            return event.time;
        }
    }
    return std::nullopt;
}

TEST_F(ShippedAssets, SkeletonsHoldEveryAnimationThePartsPlayAndAnAtlas) {
    for (const auto& use : skeletonUses()) {
        SCOPED_TRACE(use.stem);
        const engine::SkeletonData* data = loadSkeleton(use.stem);
        ASSERT_TRUE(data) << complaints();
        ASSERT_FALSE(data->getAnimationNames().empty()) << "no animations read";
        for (const auto& name : use.animations) {
            ASSERT_TRUE(data->findAnimation(name)) << "missing animation " << name;
        }
        for (const auto& name : data->getAnimationNames()) {
            const auto& anim = *data->findAnimation(name);
            EXPECT_GT(anim.duration, 0) << name;
            for (const auto& event : anim.events) {
                EXPECT_LE(event.time, anim.duration) << name << " event " << event.name;
            }
        }
        // The engine passes over an event without a name, or with a time it cannot use, in silence.
        const auto doc = parseJson(std::string(use.stem) + ".json");
        for (const auto& member : doc["animations"].GetObject()) {
            const auto* anim = data->findAnimation(member.name.GetString());
            ASSERT_TRUE(anim) << member.name.GetString() << " was passed over";
            const auto events = member.value.FindMember("events");
            rapidjson::SizeType written = 0;
            if (events != member.value.MemberEnd()) {
                ASSERT_TRUE(events->value.IsArray()) << member.name.GetString();
                written = events->value.Size();
            }
            EXPECT_EQ(anim->events.size(), written)
                << member.name.GetString() << ": an event was passed over";
        }
        // The engine only remembers the atlas: its page image must lie beside it.
        std::istringstream atlas(readFile(at(data->getAtlasFile())));
        std::string first;
        for (std::string line; first.empty() && std::getline(atlas, line);) {
            if (line.size() > 4 && line.compare(line.size() - 4, 4, ".png") == 0) {
                first = line;
            }
        }
        ASSERT_FALSE(first.empty()) << "atlas without a page";
        const std::string dir = std::string(use.stem).substr(0, std::string(use.stem).rfind('/') + 1);
        EXPECT_TRUE(loadedSize(dir + first)) << dir + first;
    }
    EXPECT_EQ(complaints(), "");
}

// Each animation played once on a skeleton node: every event fires once, in the frame that reaches its
// authored time, and the completion fires once, in the frame that reaches the duration, after them.
TEST_F(ShippedAssets, PlayingEveryAnimationFiresItsEventsAndCompletionAtTheAuthoredTimes) {
    constexpr float kStep = 1.0f / 60.0f;
    constexpr double kSlack = 1e-5;
    struct Heard {
        std::string event;  // "" for the completion
        double at;          // animation time at the end of the frame that fired it
    };
    size_t animations = 0;
    for (const auto& use : skeletonUses()) {
        engine::SkeletonData* data = loadSkeleton(use.stem);
        ASSERT_TRUE(data) << use.stem;
        for (const auto& name : data->getAnimationNames()) {
            SCOPED_TRACE(std::string(use.stem) + " " + name);
            const auto& authored = *data->findAnimation(name);
            engine::SkeletonNode* node = engine::SkeletonNode::create(data);
            std::vector<Heard> heard;
            double now = 0.0;
            node->setEventListener([&](int, const std::string&, const std::string& event) {
                heard.push_back({event, now});
            });
            node->setCompletionListener([&](int, const std::string&) { heard.push_back({"", now}); });
            ASSERT_TRUE(node->playAnimation(0, name, false));
            node->advance(0.0f);  // the first frame starts it: events at 0 fire here
            while (now < authored.duration + 2 * kStep) {
                now += static_cast<double>(kStep);
                node->advance(kStep);
            }
            node->advance(1.0f);  // a finished entry stays and fires nothing more

            ASSERT_EQ(heard.size(), authored.events.size() + 1);
            for (size_t i = 0; i < authored.events.size(); ++i) {
                const auto& want = authored.events[i];
                EXPECT_EQ(heard[i].event, want.name) << "event " << i;
                EXPECT_GE(heard[i].at, want.time - kSlack) << want.name << " fired early";
                EXPECT_LT(heard[i].at, want.time + kStep + kSlack) << want.name << " fired late";
            }
            const Heard& completion = heard.back();
            EXPECT_EQ(completion.event, "");
            EXPECT_GE(completion.at, authored.duration - kSlack) << "completed early";
            EXPECT_LT(completion.at, authored.duration + kStep + kSlack) << "completed late";
            ++animations;
        }
    }
    size_t listed = 0;
    for (const auto& use : skeletonUses()) {
        listed += use.animations.size();
    }
    EXPECT_GE(animations, listed);
    EXPECT_EQ(complaints(), "");
}

// Bounds from the timelines: {stem, animation, shortest, longest} in animation seconds.
struct DurationBound {
    const char* stem;
    const char* animation;
    double shortest;
    double longest;
};

const DurationBound kTimelines[] = {
    {"spines/xc", "animation", 0.05, 0.5},  // one merge effect per removed pair
    {"spines/huahua", "hua2_1", 0.05, 1.0},
    {"spines/kolibo/xx", "1", 0.05, 1.0},
    {"spines/jibai", "animation", 0.05, 2.0},  // the round banner closes on its own timeline
    {"spines/caitiao", "caidai", 1.0, 2.0},
    {"spines/caidai", "animation", 1.0, 2.0},
    {"spines/lihe_12", "lihe1_A3", 0.5, 1.5},
    {"spines/ui_1", "shipin2", 0.05, 3.99},  // replayed every 4 to 5 s
    {"spines/Box_1", "Box4_A2", 0.05, 3.99},
    {"spines/StarBox1", "Box_A4", 0.05, 3.99},
    {"spines/BOX", "doudong02B", 0.05, 2.49},           // a shake every 2.5 to 5.5 s
    {"spines/jiangbei", "Highest_xiaoshi", 0.01, 0.2},  // the dialog closes 0.2 s after it starts
    {"spines/jiangbei", "Today", 1.5, 2.5},
    {"spines/jiangbei", "jiangbei", 1.5, 2.5},
    {"spines/RetainBonusChest_box", "BonusChestGameStart", 1.0, 2.0},
    {"spines/choujinag", "B_daiji1", 0.05, 1.05},  // the first card turns 1.05 animation-seconds in
    {"spines/dating", "jb_2", 0.05, 3.0},          // restarted every 3 s
    {"spines/dating", "fxt", 0.05, 3.0},
    {"spines/dating", "jt_2", 0.05, 3.0},
};

TEST_F(ShippedAssets, SkeletonDurationsFitThePartsTimelines) {
    for (const auto& bound : kTimelines) {
        const engine::SkeletonData* data = loadSkeleton(bound.stem);
        ASSERT_TRUE(data && data->findAnimation(bound.animation)) << bound.stem << " " << bound.animation;
        const double d = data->findAnimation(bound.animation)->duration;
        EXPECT_GE(d, bound.shortest) << bound.stem << " " << bound.animation;
        EXPECT_LE(d, bound.longest) << bound.stem << " " << bound.animation;
    }
    // A card shows its value 0.4 animation-seconds into the turn and turns back 3.5 after it began.
    const engine::SkeletonData* cards = loadSkeleton("spines/choujinag");
    ASSERT_TRUE(cards);
    for (int n = 1; n <= 5; ++n) {
        const std::string turn = format("B_fanzhuan%d", n);
        ASSERT_TRUE(cards->findAnimation(turn)) << turn;
        EXPECT_GE(cards->findAnimation(turn)->duration, 0.4) << turn;
        EXPECT_LE(cards->findAnimation(turn)->duration, 3.5) << turn;
    }
}

TEST_F(ShippedAssets, EveryChestOpeningFiresEventOneNearTwoThirds) {
    // The chest dialogs can only be left once event "1" has dealt the rewards.
    const engine::SkeletonData* box = loadSkeleton("spines/Box_1");
    ASSERT_TRUE(box);
    for (const char* name : {"Box1_A3", "Box2_A3", "Box3_A3", "Box4_A3"}) {
        ASSERT_TRUE(box->findAnimation(name)) << name;
        const auto& anim = *box->findAnimation(name);
        EXPECT_GE(anim.duration, 1.0) << name;
        EXPECT_LE(anim.duration, 2.0) << name;
        const auto one = eventTime(anim, "1");
        ASSERT_TRUE(one) << name;
        const double share = *one / anim.duration;
        EXPECT_GT(share, 0.5) << name;
        EXPECT_LT(share, 0.85) << name;
    }
}

// Particle definitions: the duration and particle life the engine reads, and their texture.
TEST_F(ShippedAssets, ParticlesDefineDurationLifeAndAnExistingTexture) {
    const std::map<std::string, bool> particles = {
        {"particles/Box_lizi1.plist", true},
        {"particles/lihua.plist", false},
        {"particles/loading.plist", true},
        {"particles/particle_box.plist", true},
        {"particles/particle_tuowei2.plist", true},
        {"particles/particle_tuowei2a.plist", true},
        {"particles/xue.plist", true},
    };
    for (const auto& [rel, endless] : particles) {
        SCOPED_TRACE(rel);
        const engine::ParticleSystem* system = engine::ParticleSystem::create(rel);
        ASSERT_TRUE(system) << complaints();
        // The engine takes a missing duration for "endless" and a missing life for none: both are
        // written out.
        for (const char* key : {"duration", "particleLifespan", "textureFileName"}) {
            EXPECT_TRUE(system->getValues().count(key)) << key;
        }
        EXPECT_GT(system->getParticleLife(), 0);
        // Only the fireworks end by themselves (and are then removed); the others run until removed.
        EXPECT_EQ(endless, system->getDuration() == engine::ParticleSystem::kDurationForever)
            << system->getDuration();
        EXPECT_TRUE(loadedSize(system->getTextureFile())) << system->getTextureFile();
    }
    EXPECT_EQ(complaints(), "");
}

TEST_F(ShippedAssets, SoundsAndFontsOfThePartsLoad) {
    const char* sounds[] = {
        "bgmusic.mp3",       "bomb.mp3",         "button.mp3",       "close_button.mp3", "collectGems.mp3",
        "combo_amazing.mp3", "combo_bravo.mp3",  "combo_cool.mp3",   "combo_nice.mp3",   "fly.mp3",
        "gem.mp3",           "goodjob.mp3",      "qipan.mp3",        "tips.mp3",         "zhaoxiang.mp3",
        "number_click.mp3",  "number_shake.mp3", "number_merge.mp3", "emptyLine.mp3",    "number_copy.wav",
        "btnAdd.wav",        "btnTips.wav",      "cmbo.wav",         "congratulate.mp3", "new_level.mp3",
        "popDialog.mp3",     "bonus.mp3",        "starBox.mp3",      "starBoxCard.mp3",  "knock_seal.mp3",
        "upgrade.mp3",       "scoreChange1.mp3", "well_done.mp3",    "highScore.mp3",    "guide0.mp3",
        "guide1.mp3",        "guide_finish.mp3", "badgeIn.mp3",      "badgeIOut.mp3",
    };
    ASSERT_EQ(std::size(sounds), 39u);
    engine::AudioPlayer* audio = engine::AudioPlayer::getInstance();
    for (const char* sound : sounds) {
        audio->preloadSound(std::string("sound/") + sound);
    }
    audio->playSound("sub_button.mp3");
    audio->playSound("sub_button.wav");
    const auto records = audio->takeRecords();
    ASSERT_EQ(records.size(), 41u);
    for (const auto& record : records) {
        EXPECT_FALSE(record.missing) << record.file;
    }
    for (const char* font : {"fonts/vistaBold.ttf", "fonts/SourceHanSansKR-Bold.ttf",
                             "fonts/FrancoisOne-Regular.ttf", "fonts/tahomabd.ttf"}) {
        EXPECT_TRUE(engine::Label::createWithFontFile("123", font, 30)) << font;
    }
    EXPECT_EQ(complaints(), "");
}

TEST_F(ShippedAssets, EveryShippedJsonParsesAndNoDeveloperSwitchesShip) {
    int documents = 0;
    for (const auto& rel : listFiles(kRoot)) {
        const std::string name = rel.substr(rel.rfind('/') + 1);
        EXPECT_NE(name, "test.json") << rel << ": developer switches never ship";
        if (rel.size() > 5 && rel.compare(rel.size() - 5, 5, ".json") == 0) {
            const auto doc = parseJson(rel);
            EXPECT_FALSE(doc.HasParseError()) << rel << " at offset " << doc.GetErrorOffset();
            ++documents;
        }
    }
    EXPECT_GE(documents, 29);  // 25 skeletons, 3 configuration documents, the language names
}

TEST_F(ShippedAssets, LanguageNamesListTheSixteenCodesInPickerOrder) {
    const auto doc = parseJson("xdata/language.json");
    ASSERT_TRUE(doc.IsObject());
    const std::vector<std::string> codes = {"en", "ja", "ko", "zh-Hant", "zh-Hans", "es", "de", "pt",
                                            "ru", "fr", "it", "id",      "ms",      "vi", "th", "pt-BR"};
    std::vector<std::string> found;
    for (const auto& member : doc.GetObject()) {
        found.push_back(member.name.GetString());
        EXPECT_TRUE(member.value.IsString() && member.value.GetStringLength() > 0) << found.back();
    }
    EXPECT_EQ(found, codes);
}

enum class Kind { Bool, Number, Text };

bool hasKind(const rapidjson::Value& v, Kind kind) {
    switch (kind) {
        case Kind::Bool:
            return v.IsBool();
        case Kind::Number:
            return v.IsNumber();
        case Kind::Text:
            return v.IsString();
    }
    return false;
}

TEST_F(ShippedAssets, AppConfigurationHoldsEveryKeyWithTheTypeItsReaderTakes) {
    // A boolean written as 1, or a number written as text, is refused or lands in the wrong map,
    // and a fresh install would then log errors and run on other values than the defaults.
    const std::vector<std::pair<const char*, Kind>> scalars = {
        {"show_start_interstitial", Kind::Bool},
        {"show_stickee", Kind::Bool},
        {"show_local_cb_interstritial", Kind::Bool},
        {"show_ampwell", Kind::Bool},
        {"show_friend_game", Kind::Bool},
        {"show_more_games", Kind::Bool},
        {"show_rating_page", Kind::Bool},
        {"show_game_wall", Kind::Bool},
        {"show_rewarded_video", Kind::Bool},
        {"hbanner_duration", Kind::Number},
        {"cb_video_first", Kind::Bool},
        {"cb_video_rate", Kind::Number},
        {"cb_interstitial_rate", Kind::Number},
        {"cb_interval_req", Kind::Number},
        {"cb_interstitial_location", Kind::Text},
        {"sta_ad", Kind::Bool},
        {"sta_level", Kind::Bool},
        {"sta_show", Kind::Bool},
        {"sta_wgg", Kind::Bool},
        {"sta_lc", Kind::Bool},
        {"sta_gg", Kind::Bool},
        {"sta_countries", Kind::Text},
        {"api_ip", Kind::Text},
        {"sta_ta", Kind::Bool},
        {"sta_ta_rate", Kind::Number},
        {"sta_ta_countries", Kind::Text},
        {"local_cb_version", Kind::Text},
    };
    const auto doc = parseJson("Configs/JSON/appconfig.json");
    ASSERT_TRUE(doc.IsObject());
    for (const auto& [key, kind] : scalars) {
        ASSERT_TRUE(doc.HasMember(key)) << key;
        EXPECT_TRUE(hasKind(doc[key], kind)) << key;
    }
    ASSERT_TRUE(doc.HasMember("game_function_setting") && doc["game_function_setting"].IsObject());
    const auto& settings = doc["game_function_setting"];
    const std::set<std::string> texts = {"01_CurrentVersion", "01_ForceUpdateMinVersion",
                                         "03_RateInStoreCountry", "03_RateHiddenCountries"};
    const std::set<std::string> bools = {
        "APPCONFIG_S3_CB_TIP_SHOULD_SHOW", "APPCONFIG_S3_CB_START_SHOULD_SHOW",
        "APPCONFIG_S3_CB_MAP_SHOULD_SHOW", "APPCONFIG_S3_CB_DISPLAY_SHOULD_SHOW"};
    for (const auto& member : settings.GetObject()) {
        const std::string key = member.name.GetString();
        const Kind kind = texts.count(key) ? Kind::Text : bools.count(key) ? Kind::Bool : Kind::Number;
        EXPECT_TRUE(hasKind(member.value, kind)) << key;
    }
    for (const char* key : {"01_CurrentVersion", "09_FlipTimesOneDay", "02_DailyOpenLevel",
                            "APPCONFIG_S3_AppRestartWaitingTimes", "APPCONFIG_S3_PUSH_22_PushPausedMins"}) {
        EXPECT_TRUE(settings.HasMember(key)) << key;
    }
    // One red-badge picture per flip-card interstitial a day.
    ASSERT_TRUE(settings["09_FlipTimesOneDay"].IsInt());
    for (int n = 1; n <= settings["09_FlipTimesOneDay"].GetInt(); ++n) {
        EXPECT_TRUE(isFile(at(format("UI/common/hong%d.png", n)))) << n;
    }
}

TEST_F(ShippedAssets, RemoteAndCrossPromotionConfigurationsAreCompleteAndQuiet) {
    const auto remote = parseJson("Configs/JSON/remoteconfig.json");
    ASSERT_TRUE(remote.IsObject());
    for (const char* key : {"min_version", "mandatory_version", "min_versions", "mandatory_versions",
                            "lastest_version", "lastest_url"}) {
        ASSERT_TRUE(remote.HasMember(key)) << key;
        EXPECT_TRUE(remote[key].IsString()) << key;
    }
    ASSERT_TRUE(remote.HasMember("update_prompts"));
    EXPECT_TRUE(remote["update_prompts"].IsInt());
    ASSERT_TRUE(remote.HasMember("game_function_setting"));
    EXPECT_TRUE(remote["game_function_setting"].IsObject());
    // Nothing calls the local cross-promotion in a release: an empty list.
    const auto local = parseJson("Configs/JSON/ccbconfig.json");
    ASSERT_TRUE(local.IsArray());
    EXPECT_EQ(local.Size(), 0u);
}

}  // namespace
