/*
 * Holds the board as a grid of NumberCube pointers and turns touches into moves. A touch selects
 * cubes; a matching pair with nothing between goes through startMerge(), which disables both,
 * takes out finished rows, scores the move and posts the result. The rules work on the copy made
 * by toDigitGrid(), and their plans are then carried out on grid_ and the nodes. Most visible
 * changes are queued with addMapAnimate() and started in batches by update(), and touches are
 * refused until the queue has run dry. So grid_ often holds the new state while the cubes are
 * still moving towards it.
 */
#include "gamescene/GameMapLayer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "app/GameConstants.h"
#include "app/GameDataService.h"
#include "board/Addition.h"
#include "board/BoardDeal.h"
#include "board/BubbleHop.h"
#include "board/GameModel.h"
#include "board/MapMergeEndData.h"
#include "board/MoveScore.h"
#include "board/PairRules.h"
#include "board/RowDeletion.h"
#include "board/SavedGame.h"
#include "board/TutorialBoard.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/SkewTo.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Create.h"
#include "engine/base/Random.h"
#include "engine/base/WeakPtr.h"
#include "engine/events/NotificationCenter.h"
#include "engine/events/Touch.h"
#include "engine/scene/Director.h"
#include "engine/widgets/DrawNode.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/SkeletonNode.h"
#include "engine/widgets/Sprite.h"
#include "gamescene/BoardNotifications.h"
#include "gamescene/NumberCube.h"
#include "gamescene/ObtuseScrollView.h"
#include "gamescene/QueuedAnimation.h"
#include "toolkit/LocalizedMgr.h"
#include "toolkit/UIResMgr.h"
#include "toolkit/ZTUtilities.h"

namespace {

constexpr float kCubeWidth = GameModel::kCubeWidth;
constexpr float kCubeHeight = GameModel::kCubeHeight;
// Each column's flash starts this much after the one to its left: column 4 starts 0.12 s after
// column 0.
constexpr float kFlashStep = 0.03f;
constexpr float kFlashFade = 0.13f;
// A cube taken off the board is hidden first and leaves the node tree this many seconds later, so
// that queued steps holding its raw pointer still find a live node.
constexpr float kCellRemovalDelay = 10.0f;
constexpr float kIdleShakeSeconds = 10.0f;
constexpr float kFingerReturnSeconds = 3.0f;
constexpr const char* kHintTextKey = "help_tips1";
constexpr const char* kAddTextKey = "help_tips";
const engine::Color4B kHelpTextColour(122, 60, 15, 255);
const engine::Color4B kPanelTextColour(156, 77, 18, 255);
const engine::Color4B kWhite(255, 255, 255, 255);
constexpr float kPanelFade = 0.15f;
// The guide step shown on the other panel picture; updateGuideTips() swaps the picture here and
// swaps it back at the step after.
constexpr int kGuideAdditionStep = 6;
constexpr int kTutorialMode = 1;

std::string imagePath(const char* name) {
    return std::string(kImagePrefix) + name;
}

// A sprite of a board picture; a missing picture gives an empty sprite (and an error line) so that
// the timing of the animations it carries stays whole.
engine::Sprite* makeSprite(const char* name) {
    engine::Sprite* sprite = engine::Sprite::create(imagePath(name));
    return sprite ? sprite : engine::Sprite::create();
}

// A text label of the tutorial panel; an empty label when the font cannot be set up, so that the
// panel keeps its parts.
engine::Label* panelLabel(const std::string& text, int fontSize, int width, const engine::Color4B& colour) {
    engine::Label* label =
        UIResMgr::creatStringLabel(text, fontSize, width, colour, kWhite, 0, kWhite, engine::Size());
    return label ? label : engine::Label::create();
}

engine::Call* call(std::function<void()> function) {
    return engine::Call::create(std::move(function));
}

GameModel* model() {
    return GameModel::getInstance();
}

}  // namespace

// The counts are read from the model once, so its configuration must be set before the board is
// created. A negative count gives an empty grid; cast straight to size_t it would become a huge
// size.
GameMapLayer::GameMapLayer() : rowCount_(model()->getRowCfg()), columnCount_(model()->getColCfg()) {
    grid_.assign(static_cast<size_t>(std::max(rowCount_, 0)),
                 std::vector<NumberCube*>(static_cast<size_t>(std::max(columnCount_, 0)), nullptr));
}

GameMapLayer::~GameMapLayer() {
    // The cells share this window and can still ask it while the board is being torn down.
    // Detaching leaves them the screen-height test instead of pointers to nodes that are going
    // away.
    cullWindow_->detach();
}

GameMapLayer* GameMapLayer::create() {
    return engine::createObject<GameMapLayer>();
}

bool GameMapLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    mapSize_ = model()->getMapSize();
    setContentSize(mapSize_);
    // The grid node is always as high as all the rows, used or not. The scroll view's inner
    // container is what grows and shrinks with the used rows.
    gridSize_ = engine::Size(mapSize_.width, kCubeHeight * static_cast<float>(rowCount_));

    scrollView_ = ObtuseScrollView::create();
    engine::Node* gridParent = this;
    if (scrollView_) {
        scrollView_->setObtuseOffsetX(30.0f);
        scrollView_->setObtuseOffsetY(30.0f);
        scrollView_->setScrollBarEnabled(false);
        scrollView_->setDirection(engine::WidgetScrollView::Direction::Vertical);
        scrollView_->setSwallowTouches(false);
        scrollView_->setContentSize(mapSize_);
        addChild(scrollView_);
        scrollView_->setInnerContainerSize(gridSize_);
        // Read back from the view rather than taken from gridSize_, because update() compares
        // against what the view reports.
        rememberedInnerSize_ = scrollView_->getInnerContainerSize();
        gridParent = scrollView_;
    }

    gridNode_ = engine::Node::create();
    // Anchored at its top left corner, the grid hangs from the top of the inner container: when
    // the container's height changes, setting the grid's y to that height keeps row 0 at the top.
    gridNode_->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    gridNode_->setContentSize(gridSize_);
    gridNode_->setPosition(0.0f, rememberedInnerSize_.height);
    gridParent->addChild(gridNode_);
    cullWindow_->attach(this, scrollView_, gridNode_);

    const float pageRows = static_cast<float>(model()->getMapPageRowCfg());
    for (int i = 1; i < rowCount_; ++i) {
        engine::Sprite* line = makeSprite("mapline_h.png");
        line->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        // The spacing is one page's height divided by its rows, counted from the bottom of the
        // grid. It meets the cell borders as long as mapSize_ is pageRows cells high.
        line->setPosition(0.0f, static_cast<float>(i) * mapSize_.height / pageRows);
        const float width = line->getContentSize().width;
        // The empty sprite that stands in for a missing picture has no width; scale 1 avoids a
        // division by zero.
        line->setScaleX(width > 0.0f ? gridSize_.width / width : 1.0f);
        gridNode_->addChild(line);
    }
    for (int i = 1; i < columnCount_; ++i) {
        engine::Sprite* line = makeSprite("mapline_v.png");
        line->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
        line->setPosition(static_cast<float>(i) * mapSize_.width / static_cast<float>(columnCount_), 0.0f);
        const float height = line->getContentSize().height;
        line->setScaleY(height > 0.0f ? gridSize_.height / height : 1.0f);
        gridNode_->addChild(line);
    }

    border_ = engine::DrawNode::create();
    const engine::Color4F borderColor(208.0f / 255.0f, 122.0f / 255.0f, 76.0f / 255.0f, 1.0f);
    const engine::Vec2 corners[] = {
        {0.0f, 0.0f}, {mapSize_.width, 0.0f}, {mapSize_.width, mapSize_.height}, {0.0f, mapSize_.height}};
    for (int i = 0; i < 4; ++i) {
        border_->drawSegment(corners[i], corners[(i + 1) % 4], 2.0f, borderColor);
    }
    addChild(border_, 3);

    // The board is still empty here, so this brings the inner container down from the height of
    // all rows. The grid node follows in the first update(), which notices the changed size.
    updateMapInnerHeight(false);
    if (scrollView_) {
        scrollView_->setInnerContainerPosition(engine::Vec2(0.0f, 0.0f));
    }

    topMask_ = makeSprite("zhezhao.png");
    topMask_->setPosition(mapSize_.width / 2.0f, mapSize_.height);
    topMask_->setVisible(false);
    addChild(topMask_, 4);
    bottomMask_ = makeSprite("zhezhao.png");
    bottomMask_->setPosition(mapSize_.width / 2.0f, 0.0f);
    bottomMask_->setVisible(false);
    addChild(bottomMask_, 4);

    setTouchEnabled(true);
    // update() is what starts queued animations. Without it the first queued step would stay in
    // the queue and canTouch() would stay false.
    scheduleUpdate();
    return true;
}

// The centre of a cell in the grid node's space, where y grows upwards while rows count downwards.
// With 10 rows of cells 100 high, row 0 lies at y 950 and row 9 at y 50. Row and column are not
// checked.
engine::Vec2 GameMapLayer::getGridPos(int row, int column) const {
    return engine::Vec2(kCubeWidth * static_cast<float>(column) + kCubeWidth / 2.0f,
                        gridSize_.height - (kCubeHeight * static_cast<float>(row) + kCubeHeight / 2.0f));
}

engine::Vec2 GameMapLayer::getGridWorldPos(int row, int column) const {
    return gridNode_->convertToWorldSpace(getGridPos(row, column));
}

// The inverse of getGridPos(): a point in the grid node's space gives its cell, or {-1, -1} when
// it lies outside on either axis, which isInside() then refuses.
IntVec2 GameMapLayer::getRowColByPos(const engine::Vec2& point) const {
    // The first index, in ascending order, whose centre lies within half a cell of the value; only
    // the neighbours of the estimated index can qualify.
    auto firstWithin = [](float value, float cell, int count, auto centreOf) -> int {
        const double estimate = std::floor(static_cast<double>(value) / cell);
        // Written as a negated range test so that NaN is turned away too, and so that the cast to
        // int below cannot overflow.
        if (!(estimate >= -1.0 && estimate <= static_cast<double>(count))) {
            return -1;
        }
        const int guess = static_cast<int>(estimate);
        // On a shared edge both cells qualify and the lower index wins. With cells 100 wide, the
        // value 200 gives guess 2; the scan starts at 1, whose centre 150 is exactly 50 away, so 1
        // is returned.
        for (int i = std::max(guess - 1, 0); i <= std::min(guess + 1, count - 1); ++i) {
            if (std::fabs(value - centreOf(i)) <= cell / 2.0f) {
                return i;
            }
        }
        return -1;
    };
    // Measured down from the grid's top edge, because rows are counted from there.
    const int row = firstWithin(gridSize_.height - point.y, kCubeHeight, rowCount_, [](int r) {
        return kCubeHeight * static_cast<float>(r) + kCubeHeight / 2.0f;
    });
    const int column = firstWithin(point.x, kCubeWidth, columnCount_, [](int c) {
        return kCubeWidth * static_cast<float>(c) + kCubeWidth / 2.0f;
    });
    if (row < 0 || column < 0) {
        return IntVec2{-1, -1};
    }
    return IntVec2{row, column};
}

// Kind 0 takes every cube, 1 the enabled ones, 2 the disabled ones; another value gives an empty
// list. The order is row by row from the top, and showMapStartAni() relies on it to find the
// lowest live row at the back.
std::vector<NumberCube*> GameMapLayer::getAllCubes(int kind) const {
    std::vector<NumberCube*> cubes;
    for (const std::vector<NumberCube*>& row : grid_) {
        for (NumberCube* cube : row) {
            if (cube &&
                (kind == 0 || (kind == 1 && cube->isEnabled()) || (kind == 2 && !cube->isEnabled()))) {
                cubes.push_back(cube);
            }
        }
    }
    return cubes;
}

float GameMapLayer::getGameMapMaxPosY() const {
    return convertToWorldSpace(engine::Vec2(0.0f, mapSize_.height)).y;
}

// Fits the scroll view's content to the rows in use plus three spare ones, at least one page and
// at most the whole grid. With pages of 10 rows, 7 used rows give 10 and 8 give 11. Without
// animation the size is set at once, up or down; the animated form is for shrinking alone.
void GameMapLayer::updateMapInnerHeight(bool animated) {
    if (!scrollView_) {
        return;
    }
    int usedRows = 0;
    for (const std::vector<NumberCube*>& row : grid_) {
        if (std::any_of(row.begin(), row.end(), [](NumberCube* cube) { return cube != nullptr; })) {
            ++usedRows;
        }
    }
    const int pageRows = model()->getMapPageRowCfg();
    const int shownRows = usedRows + 3 <= pageRows ? pageRows : std::min(usedRows + 3, rowCount_);
    const float target = static_cast<float>(shownRows) * kCubeHeight;
    if (!animated) {
        scrollView_->setInnerContainerSize(engine::Size(mapSize_.width, target));
        return;
    }
    const float current = scrollView_->getInnerContainerSize().height;
    // Nothing to shrink. A board that has grown is resized through the form without animation, as
    // addNewNumbers() does.
    if (current - target <= 0.001f) {
        return;
    }
    // The container's y that would keep its top edge where it is after the shrink. From height
    // 1500 to 1200 at y -500 this is -200, and the top stays at 1000. Still below 0 means the
    // smaller content reaches the view's bottom edge, so the switch can be made at once unseen.
    const float shift = (current - target) + scrollView_->getInnerContainerPosition().y;
    if (shift < 0.0f) {
        scrollView_->setInnerContainerSize(engine::Size(mapSize_.width, target));
        scrollView_->setInnerContainerPosition(engine::Vec2(0.0f, shift));
        return;
    }
    ObtuseScrollView* view = scrollView_;
    const float width = mapSize_.width;
    // Here the smaller content would leave a gap at the bottom, so the content slides down first.
    // From 1500 to 1200 at y -100 the shift is 200: the slide ends at y -300 with the top at 1200,
    // exactly where a container 1200 high at y 0 has it, so the resize that follows doesn't show.
    addMapAnimate(view->getInnerContainer(),
                  engine::Sequence::create(
                      {engine::MoveBy::create(0.3f, engine::Vec2(0.0f, -shift)), call([view, width, target] {
                           view->setInnerContainerSize(engine::Size(width, target));
                           view->setInnerContainerPosition(engine::Vec2(0.0f, 0.0f));
                       })}));
}

// Only queues; the action starts in a later update(), once the batch before it has ended. The
// queue item holds a reference to the action until then. A null node or action is dropped without
// a word, together with any steps inside that action.
void GameMapLayer::addMapAnimate(engine::Node* node, engine::FiniteTimeAction* action) {
    if (!node || !action) {
        return;
    }
    animationQueue_.push_back(MapAnimateItem{node, {action}});
}

// Both halves are needed: the model's count covers animations that are running, the queue those
// that have not been started yet.
bool GameMapLayer::canTouch() const {
    return model()->getBreakTouchCount() < 1 && animationQueue_.empty();
}

// Runs the queue batch by batch. Everything queued so far starts together, and whatever those
// animations queue waits until the last of them has ended. This is what puts a merge, its row
// flash, the slide upwards and the bubble hop in order.
void GameMapLayer::startQueuedAnimations() {
    if (animationQueue_.empty() || runningAnimations_ >= 1) {
        return;
    }
    std::vector<MapAnimateItem> starting;
    // Taken out before starting, so that anything queued from now on falls into the next batch.
    starting.swap(animationQueue_);
    for (MapAnimateItem& item : starting) {
        ++runningAnimations_;
        // Raised once for each item and lowered once by its closing step. The two must stay
        // paired, or touches remain blocked for the whole model.
        model()->addBreakTouchCount();
        std::vector<engine::FiniteTimeAction*> actions;
        for (const engine::RefPtr<engine::FiniteTimeAction>& action : item.actions) {
            actions.push_back(action.get());
        }
        // The cells go down with the layer, and their animations end as they go: the closing step
        // may run after the board has died.
        item.target->runAction(
            QueuedAnimation::create(actions, [this, self = engine::WeakPtr<GameMapLayer>(this)] {
                // The running counter lives in the layer and is left alone once the layer is gone.
                // The model's count outlives the board and is lowered in either case.
                if (self) {
                    --runningAnimations_;
                }
                model()->subBreakTouchCount();
            }));
    }
}

void GameMapLayer::update(float dt) {
    startQueuedAnimations();
    if (scrollView_) {
        const engine::Size& inner = scrollView_->getInnerContainerSize();
        // The container was resized, so the grid is hung from its new top.
        if (inner.height != rememberedInnerSize_.height || inner.width != rememberedInnerSize_.width) {
            rememberedInnerSize_ = inner;
            gridNode_->setPositionY(inner.height);
        }
    }
    updateFinger(dt);
    // While the guide runs the masks keep the state they have.
    if (!model()->getShouldGuide()) {
        updateMasks();
    }
    updateTipsShake(dt);
}

void GameMapLayer::updateMasks() {
    if (!scrollView_) {
        return;
    }
    const float offset = std::fabs(scrollView_->getInnerContainerPosition().y);
    const float innerHeight = scrollView_->getInnerContainerSize().height;
    const float half = kCubeHeight / 2.0f;
    // The offset is how much content lies below the view, so this asks whether more than half a
    // cell is hidden above. With content 1500, view 1000 and offset 300, 200 is hidden above and
    // the mask shows for cells 100 high.
    topMask_->setVisible(offset < innerHeight - mapSize_.height - half);
    // Hidden only when the container has reached the grid's full height and is scrolled to within
    // half a cell of its bottom. A container shorter than the grid keeps this mask on even at its
    // lowest position.
    bottomMask_->setVisible(!(std::fabs(innerHeight - gridSize_.height) <= 0.1f && offset < half));
}

// Counts the seconds without a touch; the count stands still while the model says a hint is being
// shown.
void GameMapLayer::updateTipsShake(float dt) {
    if (model()->getIsTiping()) {
        return;
    }
    idleTimer_ += dt;
    if (idleTimer_ >= kIdleShakeSeconds) {
        idleTimer_ = 0.0f;
        // Posted once for each idle spell: tipsShakePosted_ holds back further ones until
        // resetBtnTipShake() clears it at the next accepted touch.
        if (GameDataService::getGameInstance()->getBtnTipsShakeTimes() <= 2 && !tipsShakePosted_) {
            tipsShakePosted_ = true;
            bool shake = true;
            engine::NotificationCenter::getInstance()->postNotification(boardnotifications::kShakeTips,
                                                                        &shake);
        }
    }
}

void GameMapLayer::onExit() {
    unscheduleUpdate();
    Layer::onExit();
}

bool GameMapLayer::isInside(IntVec2 p) const {
    return p.row >= 0 && p.row < rowCount_ && p.column >= 0 && p.column < columnCount_;
}

// Null stands both for an empty cell and for one outside the grid, so callers need a single test.
NumberCube* GameMapLayer::getCube(int row, int column) const {
    return isInside(IntVec2{row, column}) ? grid_[static_cast<size_t>(row)][static_cast<size_t>(column)]
                                          : nullptr;
}

// Selection happens as the finger goes down. A touch that passes canTouch() ends the hint and the
// idle count even if it then misses the grid. Returning true claims the touch, also for cells that
// hold nothing to select.
bool GameMapLayer::onTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!canTouch()) {
        return false;
    }
    clearHintAnimate();
    model()->setIsOperateStart(true);
    resetBtnTipShake();

    // Converting through the grid node takes the scroll position and the board's scale into
    // account.
    const IntVec2 position = getRowColByPos(gridNode_->convertToNodeSpace(touch->getStartLocation()));
    if (!isInside(position)) {
        return false;
    }
    // In the guide only the cells of the current step respond, and each of them once, since it is
    // struck off the list here. The finger goes away with the first right touch and comes back
    // through updateFinger() if cells remain.
    if (model()->getShouldGuide()) {
        auto guide = std::find(guideCells_.begin(), guideCells_.end(), position);
        if (guide == guideCells_.end()) {
            return false;
        }
        guideCells_.erase(guide);
        showFingerClickAnim(false);
    }
    NumberCube* cube = getCube(position.row, position.column);
    // An empty cell or a disabled cube leaves the selection as it was.
    if (!cube || !cube->isEnabled()) {
        return true;
    }
    // Touching a selected cube again takes the selection back.
    if (cube == firstSelection_ || cube == secondSelection_) {
        clearMapSelect();
        ZTUtilities::playEffect("sound/number_click.mp3");
        return true;
    }
    (firstSelection_ ? secondSelection_ : firstSelection_) = cube;
    cube->showSelect(true);
    cube->showGuideTips(false);
    // With two cubes selected, checkSelectedMerge() always frees the second slot again, so the
    // next touch finds at most one selected. A started merge skips the click sound, as it plays a
    // sound of its own.
    if (firstSelection_ && secondSelection_ && checkSelectedMerge()) {
        return true;
    }
    ZTUtilities::playEffect("sound/number_click.mp3");
    return true;
}

// Decides what becomes of two selected cubes. Digits that don't match leave the later cube as the
// new first selection; a match with something in between deselects both and shakes what blocks it;
// an open match starts the merge. True only for the last.
bool GameMapLayer::checkSelectedMerge() {
    if (!firstSelection_ || !secondSelection_) {
        return false;
    }
    NumberCube* first = firstSelection_;
    NumberCube* second = secondSelection_;
    if (!board::digitsMatch(first->getNumber(), second->getNumber())) {
        first->showSelect(false);
        firstSelection_ = second;
        secondSelection_ = nullptr;
        return false;
    }
    // The slots are emptied before the merge, so they don't keep pointing at cubes whose row may
    // be removed by it. The local pointers carry on.
    clearMapSelect();
    if (!canCubeMerge(IntVec2{first->getRow(), first->getColumn()},
                      IntVec2{second->getRow(), second->getColumn()}, true)) {
        return false;
    }
    startMerge(first, second);
    return true;
}

// Tests a pair on the current grid. With showBlockers it also queues a shake for each cube in
// between, so it is a pure test only without it. It doesn't ask whether the two cubes are enabled;
// onTouchBegan() turns disabled ones away beforehand.
bool GameMapLayer::canCubeMerge(IntVec2 first, IntVec2 second, bool showBlockers) {
    if (!isInside(first) || !isInside(second) || first == second) {
        return false;
    }
    NumberCube* a = getCube(first.row, first.column);
    NumberCube* b = getCube(second.row, second.column);
    if (!a || !b || !board::digitsMatch(a->getNumber(), b->getNumber())) {
        return false;
    }
    const std::vector<NumberCube*> between = getCubeSpaceNum(first, second);
    if (showBlockers) {
        for (size_t i = 0; i < between.size(); ++i) {
            NumberCube* blocker = between[i];
            const bool withSound = i == 0;
            // The delay gives the queued step its length, and so holds touches off for half a
            // second while the cubes shake. The sound goes with the first cube alone, so that
            // three blockers don't play it three times.
            addMapAnimate(blocker,
                          engine::Sequence::create({call([blocker, withSound] {
                                                        blocker->doShakeAni();
                                                        if (withSound) {
                                                            ZTUtilities::playEffect("sound/number_shake.mp3");
                                                        }
                                                    }),
                                                    engine::Delay::create(0.5f)}));
        }
    }
    return between.empty();
}

std::vector<NumberCube*> GameMapLayer::getCubeSpaceNum(IntVec2 first, IntVec2 second) const {
    std::vector<NumberCube*> cubes;
    for (const IntVec2& p : board::cellsBetween(toDigitGrid(), first, second)) {
        cubes.push_back(getCube(p.row, p.column));
    }
    return cubes;
}

bool GameMapLayer::isMapCanMerge() const {
    return board::anyPairLeft(toDigitGrid());
}

void GameMapLayer::clearMapSelect() {
    if (firstSelection_) {
        firstSelection_->showSelect(false);
    }
    if (secondSelection_) {
        secondSelection_->showSelect(false);
    }
    firstSelection_ = nullptr;
    secondSelection_ = nullptr;
}

int GameMapLayer::getCubeSlantSpace(IntVec2 first, IntVec2 second) const {
    return board::diagonalDistance(first, second);
}

// Carries out an accepted pair in two queued steps 0.1 s apart: kill disables the cubes, settle
// changes the grid, scores the move and reports it. Callers must have checked the pair with
// canCubeMerge().
void GameMapLayer::startMerge(NumberCube* first, NumberCube* second) {
    engine::NotificationCenter::getInstance()->postNotification(boardnotifications::kMergeStart);
    model()->setIsTiping(false);

    board::MoveFacts move;
    move.first = IntVec2{first->getRow(), first->getColumn()};
    move.second = IntVec2{second->getRow(), second->getColumn()};
    // Read now because kill makes both cubes plain, and the score in settle would no longer see a
    // collect item.
    move.firstIsCollectItem = first->getCubeType() == kCubeCollectItem;
    move.secondIsCollectItem = second->getCubeType() == kCubeCollectItem;
    // Taken before any row is removed or the board scrolls, so the report names the places where
    // the player saw the pair.
    const engine::Vec2 firstWorld = getGridWorldPos(move.first.row, move.first.column);
    const engine::Vec2 secondWorld = getGridWorldPos(move.second.row, move.second.column);

    auto kill = [this, first, second, move] {
        ZTUtilities::playEffect("sound/number_merge.mp3");
        addMergePS(move.first.row, move.first.column);
        addMergePS(move.second.row, move.second.column);
        for (NumberCube* cube : {first, second}) {
            cube->setEnabled(false, true);
            cube->setCubeType(kCubePlain);
        }
        // Counts cubes, not pairs.
        model()->setMergeCount(model()->getMergeCount() + 2);
    };
    auto settle = [this, move, firstWorld, secondWorld]() mutable {
        // Rows go first, because checkMapEmpty() has to see the grid without them: disabled cubes
        // still occupy their cells.
        move.deletedRows = checkEmptyLine();
        move.boardEmpty = checkMapEmpty();
        // With rows removed, moveCellsUp() starts the bubble hop itself after the cells have
        // moved; running it here as well would make the bubbles hop twice for one move.
        if (move.deletedRows == 0) {
            bubbleRun();
        }
        move.round = model()->getStageLevel();
        move.collectType = model()->getCollectType();
        const board::MoveScore score = board::scoreMove(move);
        // A range test, so it depends on the order of the enum: each collect type from
        // kCollectLeaves to kCollectTargetScore adds to the count.
        if (move.collectType >= kCollectLeaves && move.collectType <= kCollectTargetScore) {
            model()->addCollectNum(score.firstCount + score.secondCount);
        }
        MapMergeEndData record;
        record.firstX = firstWorld.x;
        record.firstY = firstWorld.y;
        record.secondX = secondWorld.x;
        record.secondY = secondWorld.y;
        record.points = score.points;
        record.firstCount = score.firstCount;
        record.secondCount = score.secondCount;
        record.comboKind = score.comboKind;
        record.deletedRows = score.deletedRows;
        engine::NotificationCenter::getInstance()->postNotification(boardnotifications::kMergeEnd, &record);
    };
    addMapAnimate(first, engine::Sequence::create({call(kill), engine::Delay::create(0.1f), call(settle)}));
}

// Takes the rows named by the plan out of grid_ and returns how many there were. The grid is
// changed at once, the picture later: the cubes left get their new row here but keep their old
// position until the flash is over and moveCellsUp() slides them.
int GameMapLayer::checkEmptyLine() {
    const board::RowDeletion plan = board::planRowDeletion(toDigitGrid());
    if (plan.deletedRows.empty()) {
        return 0;
    }
    std::vector<MapRemoveLineData> lines;
    for (int row : plan.deletedRows) {
        MapRemoveLineData line;
        // The row index from before the removal, which is where the flash has to appear.
        line.row = row;
        for (NumberCube*& cube : grid_[static_cast<size_t>(row)]) {
            if (cube) {
                // Packed without gaps: entry j is the j-th cube of the row, and showLineAni()
                // hides it with the flash of column j.
                line.cells.push_back(cube);
                cube = nullptr;
            }
        }
        lines.push_back(std::move(line));
    }
    board::moveRows(grid_, plan, std::vector<NumberCube*>(static_cast<size_t>(columnCount_), nullptr));
    for (int r = 0; r < rowCount_; ++r) {
        for (int c = 0; c < columnCount_; ++c) {
            if (NumberCube* cube = grid_[static_cast<size_t>(r)][static_cast<size_t>(c)]) {
                // moveCellsUp() finds the cubes to slide by comparing this new place with the
                // node's position.
                cube->setRowCol(r, c);
            }
        }
    }
    showLineAni(lines, call([this] { moveCellsUp(); }));
    ZTUtilities::playEffect("sound/emptyLine.mp3");
    return static_cast<int>(plan.deletedRows.size());
}

// Empty means no cube at all. A board full of disabled cubes is not empty until its rows have been
// removed.
bool GameMapLayer::checkMapEmpty() const {
    return std::none_of(grid_.begin(), grid_.end(), [](const std::vector<NumberCube*>& row) {
        return std::any_of(row.begin(), row.end(), [](NumberCube* cube) { return cube != nullptr; });
    });
}

// Sweeps a flash over the given rows from left to right, hides their cells at its brightest moment
// and then runs the final step. Rows without cells just flash, which addNewNumbers() makes use of.
// With 9 columns the last one starts at 0.24 s and is done at 0.5 s.
void GameMapLayer::showLineAni(const std::vector<MapRemoveLineData>& lines,
                               engine::FiniteTimeAction* finalStep) {
    if (lines.empty() || columnCount_ < 1) {
        // No row to sweep: the final step still runs, after what is already queued.
        if (finalStep) {
            addMapAnimate(this, finalStep);
        }
        return;
    }
    // The flashes of one column share their timing: one node per column fades them together, so that
    // a flash over the whole board queues a step per column rather than one per cell.
    for (int j = 0; j < columnCount_; ++j) {
        engine::Node* column = engine::Node::create();
        // Lets the flashes below follow the column's opacity, so that one fade on the column moves
        // them all.
        column->setCascadeOpacityEnabled(true);
        column->setOpacity(0);
        gridNode_->addChild(column, 1);
        std::vector<NumberCube*> cells;
        for (const MapRemoveLineData& line : lines) {
            engine::Sprite* flash = makeSprite("tishikuang.png");
            flash->setPosition(getGridPos(line.row, j));
            column->addChild(flash);
            if (static_cast<size_t>(j) < line.cells.size() && line.cells[static_cast<size_t>(j)]) {
                cells.push_back(line.cells[static_cast<size_t>(j)]);
            }
        }
        // The rightmost column starts last and so ends last, which makes it the place for the
        // final step. The others get an empty call to keep the sequence whole.
        engine::FiniteTimeAction* closing = j + 1 == columnCount_ && finalStep ? finalStep : call([] {});
        addMapAnimate(
            column,
            engine::Sequence::create(
                {engine::Delay::create(kFlashStep * static_cast<float>(j)),
                 engine::FadeIn::create(kFlashFade), call([cells] {
                     for (NumberCube* cell : cells) {
                         // Hidden under the full flash and removed much later. The cubes are out
                         // of grid_ by now, but still children of the grid node.
                         cell->setVisible(false);
                         cell->runAction(engine::Sequence::create(
                             {engine::Delay::create(kCellRemovalDelay), engine::RemoveSelf::create()}));
                     }
                 }),
                 engine::FadeOut::create(kFlashFade), closing, engine::RemoveSelf::create()}));
    }
}

// Slides each cube whose node is not yet at the place its row and column give. The slides go into
// one batch, so they run side by side and end together after 0.1 s.
void GameMapLayer::moveCellsUp() {
    NumberCube* lastMoved = nullptr;
    std::vector<NumberCube*> moving;
    for (NumberCube* cube : getAllCubes(0)) {
        const engine::Vec2 target = getGridPos(cube->getRow(), cube->getColumn());
        const engine::Vec2 at = cube->getPosition();
        if (std::fabs(at.x - target.x) > 1e-3f || std::fabs(at.y - target.y) > 1e-3f) {
            moving.push_back(cube);
            lastMoved = cube;
        }
    }
    for (NumberCube* cube : moving) {
        engine::FiniteTimeAction* slide =
            engine::MoveTo::create(0.1f, getGridPos(cube->getRow(), cube->getColumn()));
        // The content may shrink only when the cubes have arrived, so one of the slides carries
        // that step. When nothing moves it is called directly below.
        if (cube == lastMoved) {
            addMapAnimate(cube,
                          engine::Sequence::create({slide, call([this] { updateMapInnerHeight(true); })}));
        } else {
            addMapAnimate(cube, slide);
        }
    }
    if (!lastMoved) {
        updateMapInnerHeight(true);
    }
    // Queued next to the slides and as long as they are. The icons that bubbleRun() queues go into
    // a later batch and fly over cubes that have come to rest.
    addMapAnimate(this,
                  engine::Sequence::create({engine::Delay::create(0.1f), call([this] { bubbleRun(); })}));
}

// Plays the merge effect over a cell. It isn't queued, so it neither waits for other animations
// nor holds touches off.
void GameMapLayer::addMergePS(int row, int column) {
    engine::SkeletonNode* effect = engine::SkeletonNode::create("spines/xc.json", "spines/xc.atlas", 1.0f);
    effect->playAnimation(0, "animation", false);
    effect->setPosition(getGridPos(row, column));
    if (getScale() > 0.0f) {
        // Cancels the board's own scale: on a board scaled to 0.8 the effect gets 1.25 and shows
        // at its natural size.
        effect->setScale(1.0f / getScale());
    }
    // The effect hides here and leaves the tree through an action a moment later, not from inside
    // its own callback.
    effect->setCompletionListener([effect](int, const std::string&) {
        effect->setVisible(false);
        effect->runAction(
            engine::Sequence::create({engine::Delay::create(0.1f), engine::RemoveSelf::create()}));
    });
    gridNode_->addChild(effect, 20);
}

int GameMapLayer::getMergeComboType(IntVec2 first, IntVec2 second) const {
    return board::pairComboKind(first, second);
}

std::string GameMapLayer::getMergeComboStr(int kind) const {
    return board::comboTextKey(kind);
}

// Puts a new cube into the grid and the node tree. Null when the cell lies outside or the cube
// can't be created, and the grid is then unchanged. Dealt and added cubes are counted in the
// model; restoreGame() passes false because its cubes are not new ones.
NumberCube* GameMapLayer::addCube(int row, int column, int digit, bool countIt) {
    if (!isInside(IntVec2{row, column})) {
        return nullptr;
    }
    NumberCube* cube = NumberCube::create(digit, -1, row, column);
    if (!cube) {
        return nullptr;
    }
    NumberCube*& slot = grid_[static_cast<size_t>(row)][static_cast<size_t>(column)];
    if (slot) {
        // An occupied cell is replaced, and its old cube leaves the tree at once, without the
        // delay used when the board is cleared.
        slot->removeFromParent();
    }
    slot = cube;
    cube->setCulling(true);
    cube->setCullWindow(cullWindow_);
    cube->setPosition(getGridPos(row, column));
    gridNode_->addChild(cube, 2);
    if (countIt) {
        model()->setCreateCubeCount(model()->getCreateCubeCount() + 1);
    }
    return cube;
}

// Empties the grid at once, while the nodes are only hidden and go after the removal delay. The
// new board can be filled straight away, and steps still queued for the old cubes keep their
// targets; the queue itself is not emptied.
void GameMapLayer::clearAllCubes() {
    for (std::vector<NumberCube*>& row : grid_) {
        for (NumberCube*& cube : row) {
            if (cube) {
                cube->setVisible(false);
                cube->runAction(engine::Sequence::create(
                    {engine::Delay::create(kCellRemovalDelay), engine::RemoveSelf::create()}));
                cube = nullptr;
            }
        }
    }
    firstSelection_ = nullptr;
    secondSelection_ = nullptr;
}

std::vector<IntVec2> GameMapLayer::getCubeRoundRC(IntVec2 position) const {
    return board::liveNeighbours(toDigitGrid(), position);
}

// Lets the collect items change cells after a move. The cube types change at once, so scoring and
// saving already see the new places, while the icons fly there as a queued animation.
void GameMapLayer::bubbleRun() {
    if (model()->getCollectType() != kCollectBubbles) {
        return;
    }
    for (const board::BubbleMove& move :
         board::planBubbleHop(toDigitGrid(), *engine::Random::getInstance())) {
        NumberCube* bubble = getCube(move.from.row, move.from.column);
        NumberCube* target = getCube(move.to.row, move.to.column);
        // The icon is taken off the cube before the cube turns plain, so the same icon can fly. A
        // cube without one gets a fresh icon from the model.
        engine::Node* icon = bubble->takeChallengeAni();
        if (!icon) {
            icon = model()->getChallengeIconAni(1);
        }
        bubble->setCubeType(kCubePlain);
        target->setCubeType(kCubeCollectItem);
        engine::Node* targetIcon = target->getChallengeAni();
        // With either icon missing just the flight is left out; the types have already changed
        // places.
        if (!icon || !targetIcon) {
            continue;
        }
        // The target's own icon stays hidden until the flying one arrives, or two would be seen at
        // once.
        targetIcon->setVisible(false);
        const float scale = targetIcon->getScale();
        icon->setPosition(getGridPos(move.from.row, move.from.column));
        icon->setScale(scale);
        gridNode_->addChild(icon, 3);
        // The dip to 85 percent and back takes 0.15 s each way, just as long as the flight of 0.3
        // s.
        addMapAnimate(icon, engine::Sequence::create(
                                {engine::Spawn::create(
                                     {engine::Sequence::create({engine::ScaleTo::create(0.15f, 0.85f * scale),
                                                                engine::ScaleTo::create(0.15f, scale)}),
                                      engine::MoveTo::create(0.3f, getGridPos(move.to.row, move.to.column))}),
                                 call([target] {
                                     if (engine::Node* shown = target->getChallengeAni()) {
                                         shown->setVisible(true);
                                     }
                                 }),
                                 engine::RemoveSelf::create()}));
    }
}

void GameMapLayer::clearHintAnimate() {
    model()->setRemindTimer(0.0f);
    for (NumberCube* cube : getAllCubes(0)) {
        cube->cleanHintAni();
    }
    // The first call creates the label even though it is hidden at once, and each call also
    // restarts the idle count.
    showMergeTipsLabel(false);
}

// Arms the idle shake again and tells the scene to stop one that may be running. The receiver gets
// the address of a local bool, so it has to read it during the delivery.
void GameMapLayer::resetBtnTipShake() {
    idleTimer_ = 0.0f;
    tipsShakePosted_ = false;
    bool shake = false;
    engine::NotificationCenter::getInstance()->postNotification(boardnotifications::kShakeTips, &shake);
}

std::string GameMapLayer::describeKey() const {
    return "marks: 5 live, (5) dead, [5] selected, <5> hint, {5} guide, 5* collect item, . empty";
}

// The marks can overlap, so the order of the tests decides: selected beats hinted, hinted beats
// guide, guide beats live or dead. Guide is tested before empty, because a guide cell can be on
// the list without a cube.
GameMapLayer::CellShown GameMapLayer::getCellShown(int row, int column) const {
    const NumberCube* cube = getCube(row, column);
    const bool guide =
        std::find(guideCells_.begin(), guideCells_.end(), IntVec2{row, column}) != guideCells_.end() ||
        (cube && cube->getGuideFrame()->isVisible());
    if (cube && (cube == firstSelection_ || cube == secondSelection_)) {
        return CellShown::Selected;
    }
    if (cube && cube->getHintFrame()->isVisible()) {
        return CellShown::Hinted;
    }
    if (guide) {
        return CellShown::Guide;
    }
    if (!cube) {
        return CellShown::Empty;
    }
    return cube->isEnabled() ? CellShown::Live : CellShown::Dead;
}

// Draws the board as text, each cell four characters wide, down to the last row in use. A row 2
// with a live 5 and a dead 3 reads "  2  5  (3)". Spaces at line ends are cut off.
std::string GameMapLayer::describeText() const {
    int lastRow = -1;
    for (int r = 0; r < rowCount_; ++r) {
        for (int c = 0; c < columnCount_; ++c) {
            if (getCube(r, c)) {
                lastRow = r;
            }
        }
    }
    std::string out =
        "board of " + std::to_string(rowCount_) + " rows x " + std::to_string(columnCount_) + " columns, " +
        (lastRow < 0 ? std::string("empty") : "rows 0-" + std::to_string(lastRow) + " in use") + "\n";
    // The digit of a cell stands under its column number.
    std::string line = "   ";
    for (int c = 0; c < columnCount_; ++c) {
        // The last digit alone, so that column 10 reads 0 and the columns stay in line.
        line += "  " + std::to_string(c % 10) + " ";
    }
    out += line.substr(0, line.find_last_not_of(' ') + 1);
    for (int r = 0; r <= lastRow; ++r) {
        const std::string number = std::to_string(r);
        line = std::string(number.size() < 3 ? 3 - number.size() : 0, ' ') + number + " ";
        int lastCell = -1;
        for (int c = 0; c < columnCount_; ++c) {
            if (getCube(r, c)) {
                lastCell = c;
            }
        }
        for (int c = 0; c <= lastCell; ++c) {
            const NumberCube* cube = getCube(r, c);
            char open = ' ', close = ' ';
            switch (getCellShown(r, c)) {
                case CellShown::Selected:
                    open = '[', close = ']';
                    break;
                case CellShown::Hinted:
                    open = '<', close = '>';
                    break;
                case CellShown::Guide:
                    open = '{', close = '}';
                    break;
                case CellShown::Dead:
                    open = '(', close = ')';
                    break;
                case CellShown::Live:
                case CellShown::Empty:
                    break;
            }
            const bool collect = cube && cube->getCubeType() == kCubeCollectItem;
            line.push_back(open);
            // One character per cell, which holds for numbers from 0 to 9.
            line.push_back(cube ? static_cast<char>('0' + cube->getNumber()) : '.');
            // The star takes the place of a blank closing mark and otherwise follows the bracket:
            // a live 5 gives " 5* ", a selected one "[5]*".
            line.push_back(collect && close == ' ' ? '*' : close);
            line.push_back(collect && close != ' ' ? '*' : ' ');
        }
        out += "\n" + line.substr(0, line.find_last_not_of(' ') + 1);
    }
    // The texts the board shows beside its grid: the help texts and the tutorial's panel.
    const bool panelShown = panel_ && panel_->isVisible();
    const std::pair<const engine::Label*, bool> texts[] = {
        {hintLabel_, true}, {addLabel_, true}, {panelTitle_, panelShown}, {panelText_, panelShown}};
    for (const auto& [label, shown] : texts) {
        if (label && shown && label->isVisible() && !label->getText().empty()) {
            out += "\ntext: " + label->getText();
        }
    }
    return out;
}

// Copies the board into the form the rules work on. Empty cells are left as the new grid has them,
// and later changes to the cubes don't reach the copy, so a plan made from it has to be carried
// out before the board changes again.
board::DigitGrid GameMapLayer::toDigitGrid() const {
    board::DigitGrid grid(rowCount_, columnCount_);
    for (int r = 0; r < rowCount_; ++r) {
        for (int c = 0; c < columnCount_; ++c) {
            if (const NumberCube* cube = grid_[static_cast<size_t>(r)][static_cast<size_t>(c)]) {
                grid.set(IntVec2{r, c}, board::DigitGrid::Cell{true, cube->isEnabled(), cube->getNumber(),
                                                               cube->getCubeType()});
            }
        }
    }
    return grid;
}

void GameMapLayer::saveMapData(rapidjson::Value& document,
                               rapidjson::Document::AllocatorType& allocator) const {
    SavedGame::writeBoard(toDigitGrid(), document, allocator);
}

// Replaces the board with the saved one, disabled cubes and collect items included. The creation
// count in the model is left alone.
void GameMapLayer::restoreGame(const rapidjson::Value& document) {
    clearAllCubes();
    const board::DigitGrid saved = SavedGame::readBoard(document, rowCount_, columnCount_);
    for (size_t i = 0; i < saved.size(); ++i) {
        const board::DigitGrid::Cell& cell = saved.cells()[i];
        if (!cell.occupied) {
            continue;
        }
        const IntVec2 p = saved.positionOf(i);
        if (NumberCube* cube = addCube(p.row, p.column, cell.digit, false)) {
            cube->setEnabled(cell.live, false);
            cube->setCubeType(static_cast<CubeType>(cell.kind));
        }
    }
    // Comes after the loop because the height depends on the rows that have cubes.
    updateMapInnerHeight(false);
}

// Lays out the board for a round: the fixed tutorial table, or a deal from a preset or the model's
// tables. Whatever was on the board is cleared first.
void GameMapLayer::initMap(int mode) {
    clearAllCubes();
    GameModel* game = model();
    const int round = game->getStageLevel();
    const int dealtRows = game->getMapInitRowCfg();
    if (mode == kTutorialMode) {
        for (int r = 0; r < std::min(dealtRows, board::kTutorialRows); ++r) {
            for (int c = 0; c < std::min(columnCount_, board::kTutorialColumns); ++c) {
                // A table entry of 0 leaves its cell empty.
                if (board::kTutorialDigits[r][c] > 0) {
                    addCube(r, c, board::kTutorialDigits[r][c], true);
                }
            }
        }
        // Needs the cubes in place, since it puts the guide frames on them.
        updateGuideCubes();
        // At the very first step the finger appears at once instead of after the usual wait.
        if (game->getGuideIndex() == 0 && game->getGuideStep() == 0) {
            showFingerClickAnim(true);
            game->TaEventGuide(2);
        }
        updateMapInnerHeight(false);
    } else {
        board::DealSpec deal;
        deal.rows = rowCount_;
        deal.columns = columnCount_;
        deal.dealtRows = dealtRows;
        GameDataService* player = GameDataService::getGameInstance();
        const std::vector<int32_t>* preset =
            board::presetBoard(game->getIsScoreTargetStage(), player->getScoreTargetIndex(),
                               game->getIsStageTargetStage(), player->getStageTargetIndex(), round);
        // A preset for the running target stage goes before the tables of the model.
        deal.digits = preset ? *preset : game->getInitTables();
        // Collect items are dealt in the first round alone.
        if (round == 1 && game->isCollectLeafOrBubble()) {
            deal.items = game->getCollectItemDatas();
        }
        const board::DigitGrid dealt = board::dealBoard(deal, *engine::Random::getInstance());
        for (size_t i = 0; i < dealt.size(); ++i) {
            const board::DigitGrid::Cell& cell = dealt.cells()[i];
            if (!cell.occupied) {
                continue;
            }
            const IntVec2 p = dealt.positionOf(i);
            if (NumberCube* cube = addCube(p.row, p.column, cell.digit, true)) {
                // Dealt cubes start out hidden; showInitAni() is what makes them visible.
                cube->setVisible(false);
                if (cell.kind == kCubeCollectItem) {
                    cube->setCubeType(kCubeCollectItem);
                }
            }
        }
        updateMapInnerHeight(false);
        // Later rounds end the round before and start their own, then leave. The notification
        // below is thus kept for the first round and the tutorial.
        if (round >= 2) {
            game->TaRoundGameFinish(false);
            game->TaRoundGameStart();
            return;
        }
    }
    engine::NotificationCenter::getInstance()->postNotification(boardnotifications::kInitMap);
    game->TaRoundGameStart();
}

// Unfolds the cubes one after the other. The starts are spread over half a second however many
// there are: 10 cubes start 0.05 s apart, the last at 0.45 s, and it is done at 0.6 s, plus the
// base delay.
void GameMapLayer::showInitAni(const std::vector<NumberCube*>& cells, float baseDelay) {
    const float step = cells.empty() ? 0.0f : 0.5f / static_cast<float>(cells.size());
    for (size_t i = 0; i < cells.size(); ++i) {
        NumberCube* cube = cells[i];
        const engine::Vec2 centre = getGridPos(cube->getRow(), cube->getColumn());
        cube->setVisible(false);
        // Switched on so that the parts of the cube fade in with it, and off again at the end.
        cube->setCascadeOpacityEnabled(true);
        cube->setOpacity(0);
        cube->setSkewX(45.0f);
        cube->setSkewY(-45.0f);
        // Starts skewed, with its centre on the cell's top left corner, and straightens out while
        // moving to the middle.
        cube->setPosition(centre.x - kCubeWidth / 2.0f, centre.y + kCubeHeight / 2.0f);
        const bool withSound = i == 0;
        addMapAnimate(
            cube, engine::Sequence::create({engine::Delay::create(step * static_cast<float>(i) + baseDelay),
                                            call([cube, withSound] {
                                                cube->setVisible(true);
                                                if (withSound) {
                                                    ZTUtilities::playEffect("sound/number_copy.wav");
                                                }
                                            }),
                                            engine::Spawn::create({engine::SkewTo::create(0.15f, 0.0f, 0.0f),
                                                                   engine::MoveTo::create(0.15f, centre),
                                                                   engine::FadeTo::create(0.15f, 255)}),
                                            call([cube] { cube->setCascadeOpacityEnabled(false); })}));
    }
}

void GameMapLayer::showCubeDropDown(const std::function<void()>& done) {
    if (done) {
        done();
    }
}

void GameMapLayer::testAllSetOne() {
    for (NumberCube* cube : getAllCubes(1)) {
        cube->setNumber(1);
    }
}

std::vector<NumberCube*> GameMapLayer::getTypesCubes(int, bool) const {
    return {};
}

void GameMapLayer::onChangeMat() {
    const int material = GameDataService::getGameInstance()->getBlockMatID();
    for (NumberCube* cube : getAllCubes(0)) {
        cube->changeMat(material);
    }
}

// Runs a wave of frames down the board, each row 0.06 s after the one above. It covers the rows
// down to the lowest live cube, or one page when none is live.
void GameMapLayer::showMapStartAni(engine::FiniteTimeAction* finalStep) {
    int lastRow = model()->getMapPageRowCfg() - 1;
    const std::vector<NumberCube*> live = getAllCubes(1);
    if (!live.empty()) {
        lastRow = live.back()->getRow();
    }
    for (int r = 0; r <= lastRow && r < rowCount_; ++r) {
        for (int c = 0; c < columnCount_; ++c) {
            engine::Sprite* frame = makeSprite("tishikuang.png");
            frame->setPosition(getGridPos(r, c));
            frame->setOpacity(0);
            frame->setScale(0.0f);
            gridNode_->addChild(frame, 1);
            std::vector<engine::FiniteTimeAction*> steps = {
                engine::Delay::create(0.06f * static_cast<float>(r)),
                engine::Spawn::create({engine::FadeIn::create(0.3f), engine::ScaleTo::create(0.4f, 1.0f)}),
                engine::Spawn::create({engine::FadeOut::create(0.3f), engine::ScaleTo::create(0.4f, 0.0f)})};
            // The bottom right frame is among the last to finish, so it carries the final step.
            // The smaller of the two limits is the row where the loop really ends.
            if (finalStep && (r == std::min(lastRow, rowCount_ - 1)) && c + 1 == columnCount_) {
                steps.push_back(finalStep);
            }
            steps.push_back(engine::RemoveSelf::create());
            // Started directly, not through the queue, so the wave itself doesn't hold touches
            // off.
            frame->runAction(engine::Sequence::create(steps));
        }
    }
}

// Appends the planned digits to the board. The cubes enter grid_ at once but hidden; then the rows
// in use flash, the content grows and scrolls down, and the new cubes unfold. When the plan adds
// nothing, the board stays as it is.
void GameMapLayer::addNewNumbers() {
    GameModel* game = model();
    game->setIsTiping(false);
    const board::Addition addition = board::planAddition(toDigitGrid());
    if (!addition.addsAnything()) {
        return;
    }
    for (size_t i = 0; i < addition.cells.size(); ++i) {
        if (NumberCube* cube =
                addCube(addition.cells[i].row, addition.cells[i].column, addition.digits[i], true)) {
            cube->setVisible(false);
        }
    }
    // Rows without cells: the sweep flashes over them and hides nothing.
    std::vector<MapRemoveLineData> rows(static_cast<size_t>(addition.lastOccupiedRow + 1));
    for (int r = 0; r <= addition.lastOccupiedRow; ++r) {
        rows[static_cast<size_t>(r)].row = r;
    }
    // Places rather than cube pointers go into the closing step, which runs some frames later and
    // looks up what stands there then.
    const std::vector<IntVec2> added = addition.cells;
    showLineAni(rows, call([this, added] {
                    // The form without animation, because the content has to grow and the animated
                    // one just shrinks.
                    updateMapInnerHeight(false);
                    if (scrollView_) {
                        scrollView_->scrollToBottom(0.5f, true);
                    }
                    // The cells the addition placed, as long as they are still on the board.
                    std::vector<NumberCube*> cells;
                    for (const IntVec2& p : added) {
                        if (NumberCube* cube = getCube(p.row, p.column)) {
                            cells.push_back(cube);
                        }
                    }
                    showInitAni(cells, 0.0f);
                }));
    const size_t dealtCells = static_cast<size_t>(game->getMapInitRowCfg()) * game->getColCfg();
    // Counts an addition as large as the whole deal in round 1 of a normal game. With 3 dealt rows
    // of 9 columns that is 27 cells; an addition of 25 doesn't count.
    if (game->isNormalGameMode() && game->getStageLevel() == 1 && addition.cells.size() == dealtCells) {
        GameDataService::getGameInstance()->addInitStageUseAddTimes();
    }
}

void GameMapLayer::rebornGame() {
    addNewNumbers();
}

// Marks a pair that can be merged and scrolls it into view; false, with nothing changed, when
// there is none.
bool GameMapLayer::showMergeTips() {
    const std::optional<board::CellPair> pair =
        board::firstOpenPair(toDigitGrid(), model()->isCollectLeafOrBubble());
    if (!pair) {
        return false;
    }
    NumberCube* first = getCube(pair->first.row, pair->first.column);
    NumberCube* second = getCube(pair->second.row, pair->second.column);
    first->showHintAni();
    second->showHintAni();
    if (scrollView_) {
        const float innerHeight = scrollView_->getInnerContainerSize().height;
        const float viewHeight = scrollView_->getContentSize().height;
        // With content no higher than the view there is nothing to scroll, and the division below
        // would have no positive divisor.
        if (innerHeight > viewHeight) {
            const engine::Vec2 world = getGridWorldPos(pair->first.row, pair->first.column);
            const float y = scrollView_->getInnerContainer()->convertToNodeSpace(world).y;
            // Puts the first cell half a cell below the view's top edge; 0 is the top, 100 the
            // bottom. With content 1500, view 1000 and cells 100 high, y 950 gives 90. The top row
            // at y 1450 gives -10 and the bottom row at y 50 gives 270, which is why the result is
            // clamped.
            const float percent =
                100.0f - ((y - viewHeight + kCubeHeight) / (innerHeight - viewHeight)) * 100.0f;
            scrollView_->scrollToPercentVertical(std::clamp(percent, 0.0f, 100.0f), 0.5f, true);
        }
    }
    return true;
}

// Asks for at least as many free cells as there are live cubes. Disabled cubes take up room too:
// of 180 cells with 100 occupied and 60 live, 80 are free and it fits; with 130 occupied, 50 are
// free and it doesn't.
bool GameMapLayer::isMapCanAddNums() const {
    const size_t occupied = getAllCubes(0).size();
    const size_t live = getAllCubes(1).size();
    return static_cast<size_t>(rowCount_) * static_cast<size_t>(columnCount_) - occupied >= live;
}

// Loads the cells, frames and texts of the guide step the model stands at, so the model must have
// moved on before this is called.
void GameMapLayer::updateGuideCubes() {
    GameModel* game = model();
    board::GuideCells guide =
        board::guideCells(game->getGuideIndex(), game->getGuideStep(), game->getIsChallengeGuide());
    guideCells_ = std::move(guide.cells);
    // A step without a value of its own keeps the finger setting of the step before.
    if (guide.fingerAllowed) {
        fingerAllowed_ = *guide.fingerAllowed;
    }
    for (const IntVec2& p : guideCells_) {
        if (NumberCube* cube = getCube(p.row, p.column)) {
            cube->showGuideTips(true);
        }
    }
    updateGuideTips();
}

// The arguments are not used; the step is read from the model.
void GameMapLayer::onGuideNext(int, int) {
    updateGuideCubes();
}

void GameMapLayer::showFingerClickAnim(bool show) {
    if (!show) {
        if (finger_) {
            finger_->stopAllActions();
            finger_->runAction(engine::Sequence::create(
                {engine::ScaleTo::create(0.2f, 0.0f), engine::RemoveSelf::create()}));
            // Let go at once while the old finger is still shrinking, so that a new one can be
            // created in the meantime.
            finger_ = nullptr;
        }
        fingerTimer_ = 0.0f;
        return;
    }
    if (guideCells_.empty()) {
        return;
    }
    if (!finger_) {
        finger_ = makeSprite("clickFinger.png");
        addChild(finger_, 20);
    }
    finger_->stopAllActions();
    finger_->setScale(0.0f);
    // Divided by the board's scale to get the same size on any board: at 0.5 this is 1.6, which
    // shows as 0.8.
    const float b = getScale() != 0.0f ? 0.8f / getScale() : 0.8f;
    moveFingerTo(0);
    // One round takes 2.4 s, ends with the finger at size 0 and moves it on while it can't be
    // seen. It runs outside the queue, since a queued animation would block the very touch the
    // finger asks for.
    finger_->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::ScaleTo::create(0.2f, 1.1f * b), engine::ScaleTo::create(0.1f, 0.9f * b),
         engine::ScaleTo::create(0.1f, b), engine::Delay::create(0.5f),
         engine::ScaleTo::create(0.3f, 0.75f * b), engine::ScaleTo::create(0.3f, b),
         engine::Delay::create(0.3f), engine::ScaleTo::create(0.2f, 1.1f * b),
         engine::ScaleTo::create(0.2f, 0.0f), engine::Delay::create(0.2f),
         call([this] { moveFingerTo(fingerTarget_ + 1); })})));
}

void GameMapLayer::moveFingerTo(size_t target) {
    if (!finger_ || guideCells_.empty()) {
        return;
    }
    // Wraps round, so two cells are pointed at in turn, and an index stays valid when a touched
    // cell has left the list.
    fingerTarget_ = target % guideCells_.size();
    const IntVec2& cell = guideCells_[fingerTarget_];
    finger_->setPosition(getGridPos(cell.row, cell.column) + engine::Vec2(10.0f, -40.0f));
}

// Brings the finger back after three seconds without one, as long as the step allows it and still
// has cells to touch.
void GameMapLayer::updateFinger(float dt) {
    if (!fingerAllowed_ || guideCells_.empty() || finger_) {
        return;
    }
    fingerTimer_ += dt;
    if (fingerTimer_ >= kFingerReturnSeconds) {
        fingerTimer_ = 0.0f;
        showFingerClickAnim(true);
    }
}

// Shows the texts of the current guide step. The first call builds the panel and its labels with
// the texts in place; later calls fade from the old text to the new.
void GameMapLayer::updateGuideTips() {
    GameModel* game = model();
    const board::GuidePanelKeys keys = board::guidePanelKeys(game->getGuideIndex(), game->getGuideStep());
    const std::string title = *keys.title ? LocalizedMgr::getLocalizedString(keys.title) : std::string();
    const std::string text = *keys.text ? LocalizedMgr::getLocalizedString(keys.text) : std::string();
    if (!panel_) {
        panel_ = makeSprite("duihuak.png");
        panel_->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
        panel_->setPosition(mapSize_.width * 0.5f, -20.0f);
        // Cancels the board's scale, as for the merge effect.
        if (getScale() > 0.0f) {
            panel_->setScale(1.0f / getScale());
        }
        addChild(panel_, 20);
    }
    const engine::Size panel = panel_->getContentSize();
    bool changed = false;
    if (!panelTitle_) {
        panelTitle_ = panelLabel(title, 36, 0, kHelpTextColour);
        panelTitle_->setPosition(panel.width * 0.5f, panel.height - 97.0f);
        panel_->addChild(panelTitle_, 20);
    } else {
        changed = changePanelText(panelTitle_, title, 50.0f);
    }
    if (!panelText_) {
        panelText_ = panelLabel(text, 30, static_cast<int>(panel.width * 0.9f), kPanelTextColour);
        panelText_->setPosition(panel.width * 0.5f, panel.height - 206.0f);
        panel_->addChild(panelText_, 20);
    } else {
        // The call stands first on purpose: the other way round, a changed title would skip it and
        // leave the old text.
        changed = changePanelText(panelText_, text, 150.0f) || changed;
    }
    // Fits what the labels hold now. A label in the middle of a change still has its old text and
    // is fitted again when the new one is set.
    ZTUtilities::ScaleNodeHV(panelTitle_, panel.width * 0.95f, 50.0f);
    ZTUtilities::ScaleNodeHV(panelText_, panel.width * 0.95f, 150.0f);

    const int step = game->getGuideStep();
    // The picture changes only in guide 0, on arriving at the addition step or at the one after
    // it. The changed flag keeps a repeated call for the same step from playing it again.
    if (game->getGuideIndex() != 0 || !changed ||
        (step != kGuideAdditionStep && step != kGuideAdditionStep + 1)) {
        return;
    }
    // The addition step has a panel of its own, with the texts closer to its top.
    const bool additionStep = step == kGuideAdditionStep;
    const float scale = panel_->getScale();
    engine::Sprite* shown = panel_;
    engine::Label* titleLabel = panelTitle_;
    engine::Label* textLabel = panelText_;
    const engine::Vec2 at(mapSize_.width * 0.5f, -20.0f);
    // The panel shrinks to nothing, changes picture and label places while it can't be seen, and
    // grows back to the scale it had. The places are worked out from the panel size before the
    // change.
    panel_->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(kPanelFade, 0.0f),
         call([shown, titleLabel, textLabel, additionStep, panel, at] {
             shown->setTexture(imagePath(additionStep ? "duihuak_xia.png" : "duihuak.png"));
             shown->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
             shown->setPosition(at);
             titleLabel->setPosition(panel.width * 0.5f, panel.height - (additionStep ? 51.0f : 97.0f));
             textLabel->setPosition(panel.width * 0.5f, panel.height - (additionStep ? 160.0f : 206.0f));
         }),
         engine::ScaleTo::create(kPanelFade, scale)}));
}

// Fades the label out, sets the text and fades it in again; true when such a change has been
// started. The text itself changes 0.15 s later, so until then getText() gives the old one.
bool GameMapLayer::changePanelText(engine::Label* label, const std::string& text, float boxHeight) {
    if (label->getText() == text) {
        return false;
    }
    const float boxWidth = panel_->getContentSize().width * 0.95f;
    label->stopAllActions();
    label->runAction(engine::Sequence::create({engine::FadeOut::create(kPanelFade),
                                               call([label, text, boxWidth, boxHeight] {
                                                   label->setText(text);
                                                   ZTUtilities::ScaleNodeHV(label, boxWidth, boxHeight);
                                               }),
                                               engine::FadeIn::create(kPanelFade)}));
    return true;
}

// The world height of the panel's middle, or -1 as long as there is no panel.
float GameMapLayer::getGuideBottomTipsMinY() const {
    if (!panel_) {
        return -1.0f;
    }
    const engine::Size size = panel_->getContentSize();
    return panel_->convertToWorldSpace(engine::Vec2(size.width * 0.5f, size.height * 0.5f)).y;
}

// Creates the label on first use and stores it in the member passed in by reference. If that fails
// the member stays null, so the next call tries again and the caller gets null.
engine::Label* GameMapLayer::helpLabel(engine::Label*& label, const char* key, float heightShare) {
    if (!label) {
        label = UIResMgr::creatFontLabel(key, 36, static_cast<int>(mapSize_.width * 0.95f), kHelpTextColour,
                                         kWhite, 0, kWhite, engine::Size());
        if (label) {
            label->setPosition(mapSize_.width * 0.5f, mapSize_.height * heightShare);
            addChild(label, 20);
        }
    }
    return label;
}

// Shows a help text that grows from nothing and then pulses between 1 and 0.9, or hides it. The
// idle count restarts even when there is no label.
void GameMapLayer::pulseHelpLabel(engine::Label* label, bool visible, bool shakeAdd) {
    idleTimer_ = 0.0f;
    if (!label) {
        return;
    }
    label->stopAllActions();
    label->setVisible(visible);
    label->setScale(0.0f);
    if (!visible) {
        return;
    }
    std::vector<engine::FiniteTimeAction*> beat;
    if (shakeAdd) {
        // Part of the beat, so the add button is shaken again at the start of each round, every
        // 2.2 s, while the text shows.
        beat.push_back(call([] {
            bool shake = false;
            engine::NotificationCenter::getInstance()->postNotification(boardnotifications::kShakeAdd,
                                                                        &shake);
        }));
    }
    beat.push_back(engine::ScaleTo::create(1.0f, 1.0f));
    beat.push_back(engine::ScaleTo::create(1.0f, 0.9f));
    beat.push_back(engine::Delay::create(0.2f));
    label->runAction(engine::RepeatForever::create(engine::Sequence::create(beat)));
}

void GameMapLayer::showMergeTipsLabel(bool visible) {
    pulseHelpLabel(helpLabel(hintLabel_, kHintTextKey, 0.2f), visible, false);
}

void GameMapLayer::showAddTipsLabel(bool visible) {
    pulseHelpLabel(helpLabel(addLabel_, kAddTextKey, 0.3f), visible, true);
}

// A hidden label is kept for reuse, so its existence alone doesn't mean that it shows.
bool GameMapLayer::isMergeTipsShowing() const {
    return hintLabel_ && hintLabel_->isVisible();
}

void GameMapLayer::refreshLanguage() {
    const std::pair<engine::Label*, const char*> labels[] = {{hintLabel_, kHintTextKey},
                                                             {addLabel_, kAddTextKey}};
    for (const auto& [label, key] : labels) {
        if (label) {
            engine::FontConfig font = label->getFontConfig();
            // Replaces just the font file; size and the other settings stay. The font is set
            // before the text, so the new words are never laid out in the old language's font.
            font.fontFilePath = LocalizedMgr::getFont();
            label->setFontConfig(font);
            label->setText(LocalizedMgr::getLocalizedString(key));
        }
    }
}
