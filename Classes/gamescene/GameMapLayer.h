#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "IntVec2.h"
#include "board/DigitGrid.h"
#include "board/MapRemoveLineData.h"
#include "engine/math/Size.h"
#include "engine/scene/Layer.h"
#include "gamescene/CullWindow.h"
#include "gamescene/MapAnimateItem.h"

class NumberCube;
class ObtuseScrollView;

namespace engine {
class DrawNode;
class FiniteTimeAction;
class Label;
class Sprite;
}  // namespace engine

// The board: the grid of cells inside a vertical scroll view, the player's taps, the pair rule and
// the merge chain. Every board animation goes through one queue that holds the game model's input
// lock while it runs; the board reports to the game scene only through notifications.
class GameMapLayer : public engine::Layer {
public:
    GameMapLayer();
    ~GameMapLayer() override;
    static GameMapLayer* create();
    bool init() override;
    const char* kindName() const override { return "GameMapLayer"; }
    // The board in the text view: a line saying its size, then a row of column numbers and one line
    // per row from the top to the last row in use, each cell four characters: " 5 " a live digit, "(5)"
    // a dead one, "[5]" selected, "<5>" hinted, "{5}" a guide cell, " . " empty (none after the last
    // cell of a row), and a "*" after a collect item.
    std::string describeText() const override;
    // The line of what those marks mean, listed after the grid and never matched as shown text.
    std::string describeKey() const override;
    // How a cell shows, in the text view and in the desktop host's picture alike: a selection, then a
    // hint, then a guide cell outranks being dead.
    enum class CellShown { Empty, Live, Dead, Selected, Hinted, Guide };
    CellShown getCellShown(int row, int column) const;

    // Layout and geometry.
    engine::Vec2 getGridPos(int row, int column) const;
    engine::Vec2 getGridWorldPos(int row, int column) const;
    // The cell under a point of the grid node, (−1, −1) for none; a point on a border goes to the
    // upper or left cell.
    IntVec2 getRowColByPos(const engine::Vec2& point) const;
    // Cells in reading order: 0 every occupied cell, 1 live cells, 2 dead cells.
    std::vector<NumberCube*> getAllCubes(int kind) const;
    float getGameMapMaxPosY() const;
    void updateMapInnerHeight(bool animated);

    // The animation queue and the input lock.
    void addMapAnimate(engine::Node* node, engine::FiniteTimeAction* action);
    bool canTouch() const;

    void onGameStart() {}
    void onRefreshBg() {}
    void onGameOver() {}

    // Taps and the pair rule.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    bool checkSelectedMerge();
    bool canCubeMerge(IntVec2 first, IntVec2 second, bool showBlockers);
    std::vector<NumberCube*> getCubeSpaceNum(IntVec2 first, IntVec2 second) const;
    bool isMapCanMerge() const;
    void clearMapSelect();
    int getCubeSlantSpace(IntVec2 first, IntVec2 second) const;

    // Merge, row deletion and points.
    int checkEmptyLine();
    bool checkMapEmpty() const;
    // The sweeping flash over deleted (or any) rows; the final step runs after the last flash.
    void showLineAni(const std::vector<MapRemoveLineData>& lines, engine::FiniteTimeAction* finalStep);
    void addMergePS(int row, int column);
    int getMergeComboType(IntVec2 first, IntVec2 second) const;
    std::string getMergeComboStr(int kind) const;

    // Dealing: mode 1 the tutorial's board, any other mode a dealt board.
    void initMap(int mode);
    // The cells appear one after another within 0.5 s after the base delay.
    void showInitAni(const std::vector<NumberCube*>& cells, float baseDelay);
    // The falling blocks at the end of a game are the scene's: the callback runs at once.
    void showCubeDropDown(const std::function<void()>& done);
    void testAllSetOne();
    std::vector<NumberCube*> getTypesCubes(int kind, bool flag) const;
    void onChangeMat();
    void showMapStartAni(engine::FiniteTimeAction* finalStep);

    // Cells.
    NumberCube* addCube(int row, int column, int digit, bool countIt);
    void clearAllCubes();
    void bubbleRun();
    std::vector<IntVec2> getCubeRoundRC(IntVec2 position) const;

    // Adding numbers and hints.
    void addNewNumbers();
    void rebornGame();
    // Shows one open pair; false when none is left.
    bool showMergeTips();
    void clearHintAnimate();
    void resetBtnTipShake();
    bool isMapCanAddNums() const;
    // The two pulsing help texts, made on first use: how to find a pair, and the invitation to add.
    void showMergeTipsLabel(bool visible);
    void showAddTipsLabel(bool visible);
    bool isMergeTipsShowing() const;
    // The help texts take the font and the texts of the current language.
    void refreshLanguage();

    // The tutorial: the cells of the current step, the tapping finger and the instruction panel.
    void updateGuideCubes();
    void onGuideNext(int guideIndex, int step);
    void showFingerClickAnim(bool show);
    void updateGuideTips();
    // World y half the panel's height below its top edge; −1 without a panel.
    float getGuideBottomTipsMinY() const;

    // The board as plain digits, for the rules.
    board::DigitGrid toDigitGrid() const;

    // The saved game's board members (SavedGame): written into the document, and read back over the
    // board, which is emptied first; cells come back in their saved look without an animation.
    void saveMapData(rapidjson::Value& document, rapidjson::Document::AllocatorType& allocator) const;
    void restoreGame(const rapidjson::Value& document);

    void update(float dt) override;
    void onExit() override;

    // What tests and the game scene read.
    ObtuseScrollView* getScrollView() const { return scrollView_; }
    engine::Node* getGridNode() const { return gridNode_; }
    NumberCube* getCube(int row, int column) const;
    NumberCube* getFirstSelection() const { return firstSelection_; }
    NumberCube* getSecondSelection() const { return secondSelection_; }
    int getRunningAnimations() const { return runningAnimations_; }
    size_t getQueuedAnimations() const { return animationQueue_.size(); }
    engine::Sprite* getTopMask() const { return topMask_; }
    engine::Sprite* getBottomMask() const { return bottomMask_; }
    engine::DrawNode* getBorder() const { return border_; }
    int getRowCount() const { return rowCount_; }
    int getColumnCount() const { return columnCount_; }
    std::vector<IntVec2>& guideCells() { return guideCells_; }
    engine::Sprite* getFinger() const { return finger_; }
    engine::Sprite* getGuidePanel() const { return panel_; }

private:
    void startQueuedAnimations();
    void updateMasks();
    void updateTipsShake(float dt);
    void updateFinger(float dt);
    void moveFingerTo(size_t target);
    engine::Label* helpLabel(engine::Label*& label, const char* key, float heightShare);
    void pulseHelpLabel(engine::Label* label, bool visible, bool shakeAdd);
    // Puts a new text into a panel label with a short fade; whether the text changed.
    bool changePanelText(engine::Label* label, const std::string& text, float boxHeight);
    void startMerge(NumberCube* first, NumberCube* second);
    void moveCellsUp();
    bool isInside(IntVec2 p) const;

    ObtuseScrollView* scrollView_ = nullptr;
    engine::Node* gridNode_ = nullptr;
    engine::Sprite* topMask_ = nullptr;
    engine::Sprite* bottomMask_ = nullptr;
    engine::DrawNode* border_ = nullptr;
    std::vector<std::vector<NumberCube*>> grid_;
    NumberCube* firstSelection_ = nullptr;
    NumberCube* secondSelection_ = nullptr;
    engine::Sprite* finger_ = nullptr;
    int rowCount_ = 0;
    int columnCount_ = 0;
    engine::Size gridSize_;
    engine::Size mapSize_;
    int runningAnimations_ = 0;
    std::vector<MapAnimateItem> animationQueue_;
    std::vector<IntVec2> guideCells_;
    engine::Label* hintLabel_ = nullptr;
    engine::Label* addLabel_ = nullptr;
    engine::Sprite* panel_ = nullptr;
    engine::Label* panelTitle_ = nullptr;
    engine::Label* panelText_ = nullptr;
    bool fingerAllowed_ = false;
    size_t fingerTarget_ = 0;
    float fingerTimer_ = 0.0f;
    float idleTimer_ = 0.0f;
    bool tipsShakePosted_ = false;
    engine::Size rememberedInnerSize_;
    // Shared with the cells this board places.
    std::shared_ptr<CullWindow> cullWindow_ = std::make_shared<CullWindow>();
};
