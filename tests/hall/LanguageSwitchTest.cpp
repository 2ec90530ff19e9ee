// Choosing a language as a player does, for each of the game's languages: from the settings of the
// hall and of a game, every text on screen then reads in that language, and so it does after a restart
// from the loading scene on.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "app/GameDataService.h"
#include "engine/base/Json.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/textview/ScreenText.h"
#include "hall/UI_HallScene.h"
#include "hall/UI_LoadingScene.h"
#include "hall/UI_SettingDialog.h"
#include "tests/hall/LanguagePicker.h"
#include "tests/support/GameFixture.h"
#include "toolkit/LocalizedMgr.h"

namespace {

using testsupport::GameFixture;
using Texts = std::map<std::string, std::string>;

// A strings file of the game as key → text.
Texts textsOf(const std::string& code) {
    rapidjson::Document document;
    const std::string text = engine::FileUtils::getInstance()->readText("xdata/" + code + ".json");
    Texts texts;
    if (!engine::Json::parse(document, text, nullptr) || !document.IsObject()) {
        ADD_FAILURE() << "xdata/" << code << ".json does not parse";
        return texts;
    }
    for (const auto& member : document.GetObject()) {
        if (member.value.IsString()) {
            texts[member.name.GetString()] = member.value.GetString();
        }
    }
    return texts;
}

void visibleTexts(const engine::Node* node, std::vector<std::string>& out) {
    if (!node->isVisible()) {
        return;
    }
    const std::string own = engine::ScreenText::ownText(node);
    if (!own.empty()) {
        out.push_back(own);
    }
    for (const engine::Node* child : node->getChildren()) {
        visibleTexts(child, out);
    }
}

class LanguageSwitch : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        data()->SetGuided(true);
        english_ = textsOf("en");
        std::stringstream list(LocalizedMgr::kGameLanguages);
        codes_ = {"en"};
        for (std::string code; std::getline(list, code, ',');) {
            codes_.push_back(code);
        }
        rapidjson::Document names;
        ASSERT_TRUE(engine::Json::parse(
            names, engine::FileUtils::getInstance()->readText("xdata/language.json"), nullptr));
        for (const std::string& code : codes_) {
            names_[code] = names[code.c_str()].GetString();
        }
    }
    static engine::Scene* running() { return engine::Director::getInstance()->getRunningScene(); }
    // The texts under the node (the running scene by default) that are no texts of the language but an
    // English text (or a key) the game has: what a screen kept from before the switch.
    std::vector<std::string> leftovers(const Texts& language, const engine::Node* root = running()) const {
        std::set<std::string> own;
        for (const auto& entry : language) {
            own.insert(entry.second);
        }
        std::vector<std::string> shown;
        visibleTexts(root, shown);
        std::vector<std::string> left;
        for (const std::string& text : shown) {
            if (own.count(text)) {
                continue;
            }
            for (const auto& entry : english_) {
                if (text == entry.second || text == entry.first) {
                    left.push_back(text);
                    break;
                }
            }
        }
        return left;
    }
    // The settings on the running scene → change → the language's row → OK, as a player taps them.
    void choose(bool inGame, const std::string& code) {
        running()->addChild(UI_SettingDialog::create(inGame, 0.0f), kDialogZ);
        step(0.3);
        ASSERT_TRUE(tap(LocalizedMgr::getLocalizedString("set_button2")));
        step(0.3);
        ASSERT_TRUE(languagepicker::scrollTo(names_[code])) << screen();
        step();
        ASSERT_TRUE(tap(names_[code]));
        ASSERT_TRUE(tap(LocalizedMgr::getLocalizedString("button_ok")));
        step(1.0);
        ASSERT_EQ(LocalizedMgr::getLanguageCode(), code);
        ASSERT_FALSE(screenShows(LocalizedMgr::getLocalizedString("setting_SETTING")))
            << "the settings closed";
    }

    Texts english_;
    std::vector<std::string> codes_;
    std::map<std::string, std::string> names_;
};

TEST_F(LanguageSwitch, EveryLanguageReachesTheHallTheGameAndARestart) {
    ASSERT_EQ(codes_.size(), 16u);
    for (const std::string& code : codes_) {
        SCOPED_TRACE(code);
        const Texts texts = textsOf(code);
        // From another language, so that each choice is a change.
        setLanguage(code == "en" ? "ja" : "en");

        // In the hall: the hall itself with the settings opened again, and the hall as it comes up next,
        // read in it.
        engine::Director::getInstance()->replaceScene(UI_HallScene::scene(1));
        step();
        choose(false, code);
        UI_SettingDialog* settings = UI_SettingDialog::create(false, 0.0f);
        running()->addChild(settings, kDialogZ);
        step(0.3);
        EXPECT_TRUE(screenShows(texts.at("setting_SETTING"))) << screen();
        EXPECT_TRUE(screenShows(texts.at("start_language")));
        EXPECT_EQ(leftovers(texts), std::vector<std::string>{}) << screen();
        engine::Director::getInstance()->replaceScene(UI_HallScene::scene(1));
        step();
        EXPECT_TRUE(screenShows(texts.at("button_new_game")));
        EXPECT_EQ(leftovers(texts), std::vector<std::string>{}) << screen();

        // In a game, switched back and then to it again: the game's own texts follow at once.
        setLanguage(code == "en" ? "ja" : "en");
        openGame();
        step(0.4);
        choose(true, code);
        EXPECT_TRUE(screenShows(texts.at("game_score"))) << screen();
        EXPECT_EQ(leftovers(texts), std::vector<std::string>{}) << screen();

        // A restart: the store read again from its folder, the texts from the stored choice.
        restart();
        engine::Director::getInstance()->replaceScene(UI_LoadingScene::createScene());
        step();
        EXPECT_TRUE(screenShows(texts.at("loading_loading"))) << screen();
        step(3.5);  // the loading bar, the wait for the server time, the fade into the hall
        ASSERT_TRUE(UI_HallScene::instance) << screen();
        EXPECT_TRUE(screenShows(texts.at("button_new_game"))) << screen();
        EXPECT_EQ(leftovers(texts), std::vector<std::string>{}) << screen();
    }
}

}  // namespace
