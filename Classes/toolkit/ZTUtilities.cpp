#include "toolkit/ZTUtilities.h"

#include <algorithm>
#include <map>

#include "app/Calendar.h"
#include "app/DirectStoreKeys.h"
#include "app/GameConstants.h"
#include "app/GameDataService.h"
#include "app/ProgressRules.h"
#include "app/ServerTime.h"
#include "app/TestSwitches.h"
#include "app/ZTUtils.h"
#include "board/SavedGame.h"
#include "bridge/QXAD.h"
#include "bridge/QXPlugin.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/RefPtr.h"
#include "engine/events/Touch.h"
#include "engine/platform/AudioPlayer.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/View.h"
#include "engine/textures/TextureCache.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RenderTarget.h"
#include "engine/widgets/RichText.h"
#include "gameflow/GameInterface.h"
#include "sdk/core/StringUtil.h"
#include "sdk/stats/Sta.h"
#include "shop/IapMgr.h"
#include "toolkit/ImageFonts.h"
#include "toolkit/LocalizedMgr.h"
#include "toolkit/OVImageLabelSpriteFormated.h"
#include "toolkit/UI_CommonSpineIcon.h"
#include "toolkit/UI_Creator.h"
#include "toolkit/ZTBgLayer.h"
#include "toolkit/ZTPopLayer.h"

std::string ZTUtilities::sTitleLanguages;

ZTUtilities* ZTUtilities::getInstance() {
    static ZTUtilities* instance = new ZTUtilities();
    return instance;
}

ZTUtilities::~ZTUtilities() {
    RemoveBgAnims();
}

// --- image-font labels -------------------------------------------------------------------------------

// clang-format off
OVImageLabelSpriteFormated* ZTUtilities::font_white(FileType f, Alignment a) { return imagefonts::create(ImageFont::White, f, a); }
OVImageLabelSpriteFormated* ZTUtilities::font_green(FileType f, Alignment a) { return imagefonts::create(ImageFont::Green, f, a); }
OVImageLabelSpriteFormated* ZTUtilities::font_score(FileType f, Alignment a) { return imagefonts::create(ImageFont::Score, f, a); }
OVImageLabelSpriteFormated* ZTUtilities::font_white_L(FileType f, Alignment a) { return imagefonts::create(ImageFont::WhiteL, f, a); }
OVImageLabelSpriteFormated* ZTUtilities::font_fly_score(FileType f, Alignment a) { return imagefonts::create(ImageFont::FlyScore, f, a); }
OVImageLabelSpriteFormated* ZTUtilities::font_promotion_gens_number(FileType f, Alignment a, unsigned m, unsigned r) { return imagefonts::create(ImageFont::PromotionGems, f, a, m, r); }
OVImageLabelSpriteFormated* ZTUtilities::font_game_gems_number(FileType f, Alignment a, unsigned m, unsigned r) { return imagefonts::create(ImageFont::GameGems, f, a, m, r); }
OVImageLabelSpriteFormated* ZTUtilities::font_win_number(FileType f, Alignment a, unsigned m, unsigned r) { return imagefonts::create(ImageFont::Win, f, a, m, r); }
OVImageLabelSpriteFormated* ZTUtilities::font_scoreFactors_number(FileType f, Alignment a, unsigned m, unsigned r) { return imagefonts::create(ImageFont::ScoreFactors, f, a, m, r); }
OVImageLabelSpriteFormated* ZTUtilities::font_gk_number(FileType f, Alignment a, unsigned m, unsigned r) { return imagefonts::create(ImageFont::Gk, f, a, m, r); }
OVImageLabelSpriteFormated* ZTUtilities::font_coins_number(FileType f, Alignment a, unsigned m, unsigned r) { return imagefonts::create(ImageFont::Coins, f, a, m, r); }
OVImageLabelSpriteFormated* ZTUtilities::font_promotion_time_number(FileType f, Alignment a, unsigned m, unsigned r) { return imagefonts::create(ImageFont::PromotionTime, f, a, m, r); }
OVImageLabelSpriteFormated* ZTUtilities::font_promotion_num_number(FileType f, Alignment a, unsigned m, unsigned r) { return imagefonts::create(ImageFont::PromotionNum, f, a, m, r); }
OVImageLabelSpriteFormated* ZTUtilities::font_iap_number(FileType f, Alignment a, unsigned m, unsigned r) { return imagefonts::create(ImageFont::Iap, f, a, m, r); }
OVImageLabelSpriteFormated* ZTUtilities::toolReward_number(FileType f, Alignment a, unsigned m, unsigned r) { return imagefonts::create(ImageFont::ToolReward, f, a, m, r); }
OVImageLabelSpriteFormated* ZTUtilities::font_big_white_number(FileType f, Alignment a, unsigned m, unsigned r) { return imagefonts::create(ImageFont::BigWhite, f, a, m, r); }
OVImageLabelSpriteFormated* ZTUtilities::font_finish_Lwhite_number(FileType f, Alignment a, unsigned m, unsigned r) { return imagefonts::create(ImageFont::UIWhiteL, f, a, m, r); }
OVImageLabelSpriteFormated* ZTUtilities::button_green_number(FileType f, Alignment a, unsigned m, unsigned r) { return imagefonts::create(ImageFont::UIGreen, f, a, m, r); }
// clang-format on

// --- texts and languages -------------------------------------------------------------------------------

engine::RichText* ZTUtilities::PresetRichText(float fontSize, int outlineSize) {
    engine::RichText* rich = engine::RichText::create();
    if (!rich) {
        return nullptr;
    }
    rich->setHorizontalAlignment(engine::TextHAlignment::Center);
    rich->setContentAdaptsToText(false);
    engine::RichTextElement element;
    element.tag = 1;
    element.color = engine::Color3B::white();
    element.opacity = 255;
    element.text = "RichText";
    element.fontFile = LocalizedMgr::getFont();
    element.fontSize = fontSize;
    element.outline = true;
    element.outlineColor = engine::Color4B(0, 0, 0, 255);
    element.outlineSize = outlineSize;
    // Carried and left off, as every rich text of the game has them.
    element.shadow = false;
    element.shadowColor = engine::Color4B(0, 0, 0, 255);
    element.shadowOffset = engine::Size(2.0f, -2.0f);
    element.shadowBlur = 0;
    element.glow = false;
    element.glowColor = engine::Color4B(255, 255, 255, 255);
    rich->pushBack(element);
    rich->format();
    return rich;
}

void ZTUtilities::setOutline(engine::Label* label, const engine::Color4B& color, int width) {
    if (label) {
        label->setOutline(color, width);
    }
}

void ZTUtilities::setTitleLanguages(const std::string& languages) {
    sTitleLanguages = languages;
}

bool ZTUtilities::checkUsePic() {
    return !sTitleLanguages.empty() &&
           sTitleLanguages.find(LocalizedMgr::getLanguageCode()) != std::string::npos;
}

int ZTUtilities::getAchievementFontSize() {
    static const std::map<std::string, int> kSizes = {{"es", 22}, {"pt", 24}, {"ru", 24}, {"de", 26},
                                                      {"fr", 26}, {"it", 26}, {"id", 26}, {"ms", 26}};
    auto size = kSizes.find(LocalizedMgr::getLanguageCode());
    return size == kSizes.end() ? 32 : size->second;
}

// --- sizes and positions -------------------------------------------------------------------------------

namespace {

// The GL view's vertical scale, 1 without a view.
float viewScaleY() {
    engine::View* view = engine::Director::getInstance()->getView();
    return view && view->getScaleY() > 0.0f ? view->getScaleY() : 1.0f;
}

}  // namespace

float ZTUtilities::GetSafeHeightTop() {
    if (!QXPlugin::isIphoneX()) {
        return 0.0f;
    }
    engine::View* view = engine::Director::getInstance()->getView();
    const float frameHeight =
        view ? view->getFrameSize().height : engine::Director::getInstance()->getWinSize().height;
    return (frameHeight - QXPlugin::getSafetyArea(true).getMaxY()) / viewScaleY();
}

float ZTUtilities::GetSafeHeightBottom() {
    return QXPlugin::isIphoneX() ? QXPlugin::getSafetyArea(true).getMinY() / viewScaleY() : 0.0f;
}

float ZTUtilities::GetBannerHeight() {
    return QXAD::getBannerHeight();
}

float ZTUtilities::GetBannerAndSafeHeight(bool top) {
    return GetBannerHeight() + (top ? GetSafeHeightTop() : GetSafeHeightBottom());
}

float ZTUtilities::calculateFillScaleTimes(const engine::Size& size) {
    return ZTBgLayer::calculateFillScaleTimes(size);
}

engine::Vec2 ZTUtilities::getPointInParentNode(const engine::Touch* touch, const engine::Node* node) {
    // The touch's location in GL coordinates is its location in the view turned upright.
    return touch && node ? node->convertToNodeSpace(touch->getLocation()) : engine::Vec2();
}

void ZTUtilities::ScaleNodeHV(engine::Node* node, float width, float height) {
    if (!node || width <= 0.0f || height <= 0.0f) {
        return;
    }
    const engine::Size& size = node->getContentSize();
    const float sx = size.width > 0.0f ? width / size.width : 1.0f;
    const float sy = size.height > 0.0f ? height / size.height : 1.0f;
    node->setScale(std::min({sx, sy, 1.0f}));
}

float ZTUtilities::GetRatioFactor(float at4x3, float at16x9, float atTall) {
    constexpr float k16x9 = 1.7777778f;
    // The distances from 16:9 to 2436:1125 and to 4:3.
    constexpr float kToTall = 0.38755548f;
    constexpr float kTo4x3 = -0.44444442f;
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const float ratio = window.height / window.width;
    if (ratio == k16x9) {
        return at16x9;
    }
    auto between = [](float value, float a, float b) {
        return std::clamp(value, std::min(a, b), std::max(a, b));
    };
    if (ratio > k16x9) {
        return between(at16x9 + (atTall - at16x9) * (ratio - k16x9) / kToTall, at16x9, atTall);
    }
    return between(at16x9 + (at4x3 - at16x9) * (ratio - k16x9) / kTo4x3, at4x3, at16x9);
}

float ZTUtilities::getNodeScale(const engine::Node* node) {
    return ZTUtils::getNodeScale(node);
}

bool ZTUtilities::IsTestMode(const std::string& name) {
    return testswitch::IsTestMode(name);
}

// --- developer switches, A/B index and resources ---------------------------------------------------

namespace {
constexpr const char* kABIndexKey = directkeys::kAbIndex.text;
constexpr const char* kResourceFolder = "ipad";
constexpr float kLargeScreenTitleScale = 0.79f;
}  // namespace

int ZTUtilities::getAndSetABIndex() {
    engine::KeyValueStore* store = engine::KeyValueStore::getInstance();
    const int stored = store->getInt(kABIndexKey, -1);
    if (stored != -1) {
        return stored;
    }
    const int index = engine::Random::getInstance()->intInRange(0, 1);
    engine::Log::print("abIndex(client) = %d", index);
    if (IsTestMode(testswitch::kGameTest)) {
        QXPlugin::showMessageDialog("ABTest", nimbo::StringUtil::format("abIndex(client) = %d", index), "ok");
    }
    store->setInt(kABIndexKey, index);
    (void)store->flush();
    return index;
}

void ZTUtilities::SetResourcePath() {
    title_scale = kLargeScreenTitleScale;
    engine::FileUtils::getInstance()->replaceSearchPaths({kResourceFolder});
}

bool ZTUtilities::CanContinueGame() {
    rapidjson::Document document;
    return SavedGame::load(document);
}

std::string ZTUtilities::getBgName() {
    return nimbo::StringUtil::format("bg/bg%d.jpg", GameDataService::getGameInstance()->getCurrentGameBg());
}

std::string ZTUtilities::getUIBgName(bool flag) {
    return flag ? "bg/bg0.jpg" : "bg/bg1.jpg";
}

// --- dialogs and their animations ---------------------------------------------------------------------

namespace {

constexpr float kDialogAnimSeconds = 0.3f;
// The pop layer inside a colour pop layer.
constexpr int kColorPopTag = 10;

// A step that runs the callback, or does nothing for none.
engine::FiniteTimeAction* callStep(std::function<void()> callback) {
    return engine::Call::create(callback ? std::move(callback) : [] {});
}

// Each node from 0 back to its opacity over the duration; buttons and their captions to full when
// asked.
void fadeBack(const engine::RefVector<engine::Node>& nodes, float delay, float duration, bool buttonsWhole) {
    for (engine::Node* node : nodes) {
        const uint8_t opacity = node->getOpacity();
        node->setOpacity(0);
        const bool whole = buttonsWhole && (dynamic_cast<const engine::ControlButton*>(node) ||
                                            dynamic_cast<const engine::ControlButton*>(node->getParent()));
        node->runAction(engine::Sequence::create(
            {engine::Delay::create(delay),
             whole ? static_cast<engine::FiniteTimeAction*>(engine::FadeIn::create(duration))
                   : engine::FadeTo::create(duration, opacity)}));
    }
}

void fadeOut(const engine::RefVector<engine::Node>& nodes, float duration) {
    for (engine::Node* node : nodes) {
        node->runAction(engine::FadeOut::create(duration));
    }
}

}  // namespace

engine::ColorLayer* ZTUtilities::AddSemiBlackBg(engine::Node* node, bool fade, float opacity) {
    return ZTUtils::AddSemiBlackBg(node, fade, opacity);
}

engine::RefVector<engine::Node> ZTUtilities::GetAllChildren(engine::Node* node, bool includeSelf) {
    return ZTUtils::GetAllChildren(node, includeSelf);
}

void ZTUtilities::DoPopDialogAnim(engine::Node* node, std::function<void()> callback) {
    ZTUtils::DoPopDialogAnim(node, std::move(callback));
}

void ZTUtilities::DoCloseDialogAnim(engine::Node* node, std::function<void()> callback, float delay,
                                    bool scaleUp) {
    if (!node) {
        return;
    }
    fadeOut(GetAllChildren(node, false), kDialogAnimSeconds);
    std::vector<engine::FiniteTimeAction*> steps;
    if (scaleUp) {
        steps.push_back(engine::ScaleTo::create(kDialogAnimSeconds, node->getScale() * 1.1f));
    }
    steps.push_back(engine::Delay::create(delay));
    steps.push_back(callStep(std::move(callback)));
    steps.push_back(engine::RemoveSelf::create());
    node->runAction(engine::Sequence::create(steps));
}

void ZTUtilities::DoAppearAnim(engine::Node* node, float delay, float duration, float startScale) {
    if (!node) {
        return;
    }
    fadeBack(GetAllChildren(node, true), delay, duration, true);
    const float scale = node->getScale();
    node->setScale(startScale);
    node->runAction(
        engine::Sequence::create({engine::Delay::create(delay), engine::ScaleTo::create(duration, scale)}));
}

void ZTUtilities::DoVanishAnim(engine::Node* node, float delay, float duration, float endScale, bool remove) {
    ZTUtils::DoVanishAnim(node, delay, duration, endScale, remove);
}

void ZTUtilities::DoBreathAnim(engine::Node* node, float duration, float scale) {
    ZTUtils::DoBreathAnim(node, duration, scale);
}

engine::ColorLayer* ZTUtilities::addColorPopLayer(engine::Node* parent, float opacity, const engine::Vec2&,
                                                  int z) {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    engine::ColorLayer* cover =
        engine::ColorLayer::create(engine::Color4B(0, 0, 0, 0), window.width, window.height);
    cover->runAction(
        engine::FadeTo::create(kDialogAnimSeconds, static_cast<uint8_t>(std::clamp(opacity, 0.0f, 255.0f))));
    cover->setPosition(engine::Vec2(0.0f, 0.0f));
    if (parent) {
        parent->addChild(cover, z);
    }
    ZTUI::ZTPopLayer* blocker = ZTUI::ZTPopLayer::create();
    blocker->setIsSelfDismiss(false);
    cover->addChild(blocker, -1, kColorPopTag);
    return cover;
}

void ZTUtilities::removeColorPopLayer(engine::ColorLayer* colorLayer) {
    if (!colorLayer) {
        return;
    }
    colorLayer->removeChildByTag(kColorPopTag, true);
    colorLayer->runAction(engine::Sequence::create(
        {engine::FadeTo::create(kDialogAnimSeconds, 0), engine::RemoveSelf::create()}));
}

void ZTUtilities::recourseCascadeOpacityEnabled(engine::Node* node, bool enabled) {
    for (engine::Node* each : GetAllChildren(node, true)) {
        each->setCascadeOpacityEnabled(enabled);
    }
}

void ZTUtilities::NodeFadeAnim(float duration, engine::Node* node, bool fadeIn, std::function<void()>) {
    if (fadeIn) {
        fadeBack(GetAllChildren(node, false), 0.0f, duration, true);
    } else {
        fadeOut(GetAllChildren(node, false), duration);
    }
}

void ZTUtilities::NodePlayFadeIn(engine::Node* node, float duration) {
    fadeBack(GetAllChildren(node, false), 0.0f, duration, false);
}

void ZTUtilities::NodePlayFadeOut(engine::Node* node, float duration) {
    fadeOut(GetAllChildren(node, false), duration);
}

bool ZTUtilities::addToRunningScene(engine::Node* node, int z) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!node || !scene) {
        return false;
    }
    scene->addChild(node, z);
    return true;
}

void ZTUtilities::ShowTipDialog(int type) {
    addToRunningScene(UI_Creator::createCommonTipDialog(type));
}

// --- resources and drawings ------------------------------------------------------------------------------

std::vector<std::string> ZTUtilities::getAllFileNameByPath(const std::string& directory) {
    return engine::FileUtils::getInstance()->listFiles(directory);
}

namespace {

// A file name longer than its extension that ends with one of them.
bool hasExtension(const std::string& path, std::initializer_list<const char*> extensions) {
    const std::string name = path.substr(path.rfind('/') + 1);
    for (const char* extension : extensions) {
        const std::string ending(extension);
        if (name.size() > ending.size() &&
            name.compare(name.size() - ending.size(), ending.size(), ending) == 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

void ZTUtilities::PreloadResources() {
    for (const char* directory : {"kolibo", "finish", "merge"}) {
        for (const std::string& file : getAllFileNameByPath(directory)) {
            if (hasExtension(file, {".png"})) {
                engine::TextureCache::getInstance()->load(file);
            }
        }
    }
    for (const std::string& file : getAllFileNameByPath("sound")) {
        if (hasExtension(file, {".mp3", ".wav"})) {
            engine::AudioPlayer::getInstance()->preloadSound(file);
        }
    }
}

void ZTUtilities::saveScreenToFile(const std::string& fileName, const std::vector<engine::Node*>& nodes,
                                   SavedCallback callback) {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    engine::RefPtr<engine::RenderTarget> target(
        engine::RenderTarget::create(static_cast<int>(window.width), static_cast<int>(window.height)));
    if (!target) {
        engine::Log::error("ZTUtilities: no picture of a %gx%g window", window.width, window.height);
        return;
    }
    target->begin();
    for (engine::Node* node : nodes) {
        if (node) {
            node->visit();
        }
    }
    target->end();
    // The target lives until its callback has run.
    const bool saving =
        target->saveToFile(fileName, true, [callback](engine::RenderTarget*, const std::string& path) {
            if (callback) {
                callback(path);
            }
        });
    if (!saving) {
        engine::Log::error("ZTUtilities: the screen could not be saved as %s", fileName.c_str());
    }
}

void ZTUtilities::ShowReflection(engine::Sprite* sprite, float offsetY) {
    ZTUtils::ShowReflection(sprite, offsetY);
}

engine::Sprite* ZTUtilities::addfingerTip(engine::Node* node, const engine::Vec2& point, float scale) {
    engine::Sprite* finger = ZTUtils::ShowFinger(node, point, "UI/common/finger.png");
    if (!finger) {
        return nullptr;
    }
    const float shown = scale * 0.7f;
    const engine::Size size = finger->getContentSize();
    finger->setScale(shown);
    finger->setPosition(
        engine::Vec2(point.x + size.width * 0.5f * shown, point.y - size.height * 0.5f * shown));
    finger->setLocalZOrder(12);
    finger->setTag(100);
    return finger;
}

UI_CommonSpineIcon* ZTUtilities::addDog(engine::Node* node, const engine::Vec2& point) {
    UI_CommonSpineIcon* dog = node ? UI_CommonSpineIcon::create("spines/gouzi1.json", "spines/gouzi1.atlas",
                                                                1.0f, "gou2_2", "gou2_1", false, true)
                                   : nullptr;
    if (!dog) {
        return nullptr;
    }
    dog->setPosition(engine::Vec2(point.x, point.y - 60.0f));
    node->addChild(dog, 1);
    dog->setVisible(true);
    return dog;
}

// --- audio ----------------------------------------------------------------------------------------------

int ZTUtilities::playEffect(const std::string& file) {
    if (!engine::KeyValueStore::getInstance()->getBool(kPlaySoundKey, true)) {
        return 0;
    }
    return engine::AudioPlayer::getInstance()->playSound(file, false, 1.0f, 0.0f, 1.0f);
}

void ZTUtilities::stopEffect(int id) {
    engine::AudioPlayer::getInstance()->stopSound(id);
}

namespace {

constexpr float kMusicVolume = 0.2f;

bool musicOn() {
    return engine::KeyValueStore::getInstance()->getBool(ZTUtilities::kPlayMusicKey, true);
}

}  // namespace

void ZTUtilities::playBgMusic(const std::string& file, bool loop) {
    if (musicOn()) {
        engine::AudioPlayer::getInstance()->playMusic(file, loop);
    }
}

void ZTUtilities::pauseBgMusic() {
    if (musicOn()) {
        engine::AudioPlayer::getInstance()->setMusicVolume(0.0f);
    }
}

void ZTUtilities::resumeBgMusic() {
    if (musicOn()) {
        engine::AudioPlayer::getInstance()->setMusicVolume(kMusicVolume);
    }
}

// --- times and dates ----------------------------------------------------------------------------------

double ZTUtilities::getServerTime() {
    return servertime::now();
}

long ZTUtilities::localDateToUtcTime(long epoch, int hour, int minute, int second) {
    return calendar::localDateToUtcTime(epoch, hour, minute, second);
}

std::string ZTUtilities::GetTimeString(int seconds, bool withHours) {
    return ZTUtils::GetTimeString(seconds, withHours);
}

bool ZTUtilities::bSameDayWithUnixTimestamp(double a, double b) {
    return ZTUtils::IsSameDay(a, b);
}

nimbo::Sta::Date ZTUtilities::DateAddDays(const nimbo::Sta::Date& date, int days) {
    return calendar::DateAddDays(date, days);
}

int ZTUtilities::getMonthAllDay(int year, int month) {
    return calendar::getMonthAllDay(year, month);
}

// --- versions and the store ---------------------------------------------------------------------------

int ZTUtilities::ConvertVersionStringToNumber(const std::string& version) {
    return progress::ConvertVersionStringToNumber(version);
}

void ZTUtilities::GoToUpdate() {
    QXPlugin::gotoAppStore(nullptr);
}

std::string ZTUtilities::getIapPrice(const std::string& productId) {
    const std::map<std::string, std::string> prices = IapMgr::GetAllIapPrices();
    auto price = prices.find(productId);
    return price == prices.end() ? std::string() : price->second;
}

std::string ZTUtilities::getContryText(const std::string& price, bool asLetter) {
    if (price.find('$') != std::string::npos) {
        return "$";
    }
    const struct {
        const char* sign;
        const char* letter;
    } currencies[] = {{"￥", "r"}, {"€", "o"}, {"￡", "y"}};
    for (const auto& currency : currencies) {
        if (price.find(currency.sign) != std::string::npos) {
            return asLetter ? currency.letter : currency.sign;
        }
    }
    return "";
}

std::string ZTUtilities::getContryPriceText(const std::string& price) {
    size_t first = std::string::npos;
    for (size_t i = 0; i < price.size(); ++i) {
        engine::Log::print("ZTUtilities curChar=%c", price[i]);
        if (price[i] >= '0' && price[i] <= '9') {
            first = i;
            break;
        }
    }
    const std::string text = first == std::string::npos ? std::string() : price.substr(first);
    engine::Log::print("ZTUtilities dindexdindex=%d",
                       first == std::string::npos ? -1 : static_cast<int>(first));
    engine::Log::print("ZTUtilities curStr=%s", text.c_str());
    return text;
}

// --- numbers and texts ----------------------------------------------------------------------------------

std::string ZTUtilities::getScoreString(int score, bool integerOnly) {
    if (score < 10000) {
        return std::to_string(score);
    }
    const float value = static_cast<float>(score);
    if (score >= 1000000000) {
        const float quotient = value / 1000000000.0f;
        return integerOnly ? nimbo::StringUtil::format("%dB", static_cast<int>(quotient))
                           : nimbo::StringUtil::format("%.3fB", static_cast<double>(quotient));
    }
    if (score >= 1000000) {
        const float quotient = value / 1000000.0f;
        return integerOnly ? nimbo::StringUtil::format("%dM", static_cast<int>(quotient))
                           : nimbo::StringUtil::format("%.3fM", static_cast<double>(quotient));
    }
    const float quotient = value / 1000.0f;
    return integerOnly ? nimbo::StringUtil::format("%dK", static_cast<int>(quotient))
                       : nimbo::StringUtil::format("%.2fK", static_cast<double>(quotient));
}

std::string ZTUtilities::convertIntToString(int value) {
    return std::to_string(value);
}

void ZTUtilities::SplitString(const std::string& text, std::vector<std::string>& out,
                              const std::string& separator) {
    ZTUtils::SplitString(text, out, separator);
}

std::string ZTUtilities::ReplaceString(const std::string& text, const std::string& from,
                                       const std::string& to) {
    // Either would search forever.
    if (from.empty() || to.find(from) != std::string::npos) {
        return text;
    }
    std::string out = text;
    for (size_t at = out.find(from); at != std::string::npos; at = out.find(from)) {
        out.replace(at, from.size(), to);
    }
    return out;
}

float ZTUtilities::GetLinearValue(float x1, float y1, float x2, float y2, float x, bool clamp) {
    return ZTUtils::GetLinearValue(x1, y1, x2, y2, x, clamp);
}

std::string ZTUtilities::getToolResouseStr(int propId) {
    // Ids 2 and 4 take each other's icon numbers.
    static const char* const kIcons[] = {"Icon/tub1.png", "Icon/tub4.png", "Icon/tub3.png", "Icon/tub2.png",
                                         "Icon/tub5.png", "Icon/tub6.png", "Icon/tub7.png", "Icon/tub8.png"};
    if (propId < 1 || propId > 8) {
        return "";
    }
    return kIcons[propId - 1];
}

// --- board-cell lists --------------------------------------------------------------------------------------

void ZTUtilities::sortIntVec2Vector(std::vector<IntVec2>& cells) {
    std::sort(cells.begin(), cells.end());
}

bool ZTUtilities::isIntVec2VectorSame(std::vector<IntVec2>& a, std::vector<IntVec2>& b) {
    if (a.size() != b.size()) {
        return false;
    }
    sortIntVec2Vector(a);
    sortIntVec2Vector(b);
    return a == b;
}

// --- progress rules ---------------------------------------------------------------------------------

// clang-format off
int ZTUtilities::getMaxUnlockStage() { return progress::getMaxUnlockStage(); }
int ZTUtilities::GetCollectPuzzleNumInLevels(int from, int to) { return progress::GetCollectPuzzleNumInLevels(from, to); }
bool ZTUtilities::DailyGoalGetIsNewday() { return progress::DailyGoalGetIsNewday(); }
void ZTUtilities::DailyGoalClearData() { progress::DailyGoalClearData(); }
void ZTUtilities::ClearDailyData() { progress::ClearDailyData(); }
bool ZTUtilities::bPastDays(double first, double second) { return calendar::bPastDays(first, second); }
int ZTUtilities::getUpgradeNeedEx(int level) { return progress::getUpgradeNeedEx(level); }
void ZTUtilities::aotuoLevelUp() { progress::aotuoLevelUp(); }
int ZTUtilities::getOpenBoxFullStar() { return progress::getOpenBoxFullStar(); }
void ZTUtilities::DailyGiftGetDayTimes(int& day, int& play) { progress::DailyGiftGetDayTimes(day, play); }
int ZTUtilities::getTodayPlayTimes() { return progress::getTodayPlayTimes(); }
void ZTUtilities::sendGiftPreGoGame() { progress::sendGiftPreGoGame(); }
void ZTUtilities::GoToGame() {
    sendGiftPreGoGame();
    GameInterface::GetInstance()->GotoGame();
}
bool ZTUtilities::isShowShopSign() { return progress::isShowShopSign(); }
int ZTUtilities::getAchievementNum(int index) { return progress::getAchievementNum(index); }
bool ZTUtilities::isShowAchievementSign() { return progress::isShowAchievementSign(); }
bool ZTUtilities::bUpdateUser() { return progress::bUpdateUser(); }
bool ZTUtilities::bNeedAutoPopDaily() { return progress::bNeedAutoPopDaily(); }
bool ZTUtilities::flipIsNewday() { return progress::flipIsNewday(); }
bool ZTUtilities::OcbInterIsNewday() { return progress::OcbInterIsNewday(); }
int ZTUtilities::getMaterUnlockBlocksNum(int material) { return GameDataService::getGameInstance()->getMaterUnlockBlocksNum(material); }
// clang-format on
