#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "board/CubeType.h"
#include "engine/scene/Node.h"

class CullWindow;

namespace engine {
class Sprite;
}

// One cell of the board: a digit 1 to 9 that is live until it is matched and then stays as a dead
// (grey) digit until its row goes. It carries its grid position, its kind and the selection, hint and
// guide frames.
class NumberCube : public engine::Node {
public:
    // Nothing when the node cannot be made. A negative material takes the player's current one.
    static NumberCube* create(int digit, int material, int row, int column);
    using Node::init;
    virtual bool init(int digit, int material, int row, int column);
    ~NumberCube() override;
    const char* kindName() const override { return "NumberCube"; }

    // The picture of a digit, live or dead.
    static std::string getCubeNumPath(int digit, bool live);

    void setNumber(int digit);
    int getNumber() const { return digit_; }
    // Live to dead (or back); animated, the digit spins out and comes back in the new look.
    void setEnabled(bool live, bool animated);
    bool isEnabled() const { return live_; }
    void setCubeType(CubeType kind);
    CubeType getCubeType() const { return kind_; }

    void showSelect(bool visible);
    void showGuideTips(bool visible);
    void showHintAni();
    void cleanHintAni();
    void doShakeAni();
    void changeMat(int material);
    int getMaterial() const { return material_; }
    bool hasFixedMaterial() const { return fixedMaterial_; }
    void setRowCol(int row, int column);
    int getRow() const { return row_; }
    int getColumn() const { return column_; }
    engine::Node* getChallengeAni() const { return collectIcon_; }
    // Takes the collect icon off the cell (it keeps running) and forgets it.
    engine::Node* takeChallengeAni();
    void showLight(bool) {}
    std::string getCubeBgPath(int index, bool flag) const;

    void setCulling(bool culling) { culling_ = culling; }
    bool getCulling() const { return culling_; }
    // The drawable window of the board that placed the cell; the cell keeps to it while it sits in
    // that board's grid.
    void setCullWindow(std::shared_ptr<const CullWindow> window) { cullWindow_ = std::move(window); }
    void visit() override;

    engine::Sprite* getDigitSprite() const { return digitSprite_; }
    engine::Sprite* getSelectSprite() const { return selectSprite_; }
    engine::Sprite* getHintFrame() const { return hintFrame_; }
    engine::Sprite* getGuideFrame() const { return guideFrame_; }

private:
    // Whether the cell's centre lies within the rows that can be on screen.
    bool isNearView() const;

    engine::Sprite* digitSprite_ = nullptr;
    engine::Sprite* selectSprite_ = nullptr;
    engine::Sprite* hintFrame_ = nullptr;
    engine::Sprite* guideFrame_ = nullptr;
    engine::Node* collectIcon_ = nullptr;
    std::shared_ptr<const CullWindow> cullWindow_;
    int32_t row_ = 0;
    int32_t column_ = 0;
    int32_t digit_ = 0;
    int32_t material_ = 0;
    CubeType kind_ = kCubePlain;
    bool fixedMaterial_ = false;
    bool live_ = true;
    bool culling_ = false;
};
