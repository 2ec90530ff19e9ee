#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "app/GameDataService.h"
#include "board/GameModel.h"
#include "engine/base/Log.h"
#include "engine/platform/AudioPlayer.h"
#include "engine/platform/FileUtils.h"
#include "gamescene/GameMapLayer.h"
#include "gamescene/NumberCube.h"
#include "sdk/stats/Sta.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

namespace boardtest {

// A running engine over the generated assets with a fresh writable folder, the game clock at a fixed
// time, a player past the tutorial, and a started normal game.
class GameFixture : public testsupport::EngineFixture {
public:
    static constexpr double kNow = 1707912000.0;  // 14 February 2024, 12:00 UTC

    static GameModel* model() { return GameModel::getInstance(); }
    static GameDataService* data() { return GameDataService::getGameInstance(); }
    static engine::AudioPlayer* audio() { return engine::AudioPlayer::getInstance(); }

protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Log::setEcho(false);
        engine::FileUtils::getInstance()->setWritableDirectory(writable_.path());
        engine::FileUtils::getInstance()->setAssetRoot(PUZZLE_ASSET_ROOT);
        nimbo::Sta::setClockSource([] { return static_cast<std::int64_t>(kNow * 1e6); });
        data()->SetGuided(true);
        model()->initGameData();
    }

    void TearDown() override {
        nimbo::Sta::setClockSource(nullptr);
        EngineFixture::TearDown();
    }

    size_t sounds(const std::string& file) const { return audio()->playCount(file); }

private:
    testsupport::TempDir writable_;
};

// The board of a normal game on the running scene, filled from text rows: '.' empty, '1'..'9' a live
// digit, 'x' a dead cell, 'a'..'i' a live collect item holding 1..9.
class BoardFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        board_ = GameMapLayer::create();
        scene()->addChild(board_);
        step();
    }

    void fill(const std::vector<std::string>& rows) {
        for (size_t r = 0; r < rows.size(); ++r) {
            for (size_t c = 0; c < rows[r].size(); ++c) {
                const char ch = rows[r][c];
                const int row = static_cast<int>(r);
                const int column = static_cast<int>(c);
                if (ch >= '1' && ch <= '9') {
                    board_->addCube(row, column, ch - '0', true);
                } else if (ch >= 'a' && ch <= 'i') {
                    board_->addCube(row, column, ch - 'a' + 1, true)->setCubeType(kCubeCollectItem);
                } else if (ch == 'x') {
                    board_->addCube(row, column, 1, true)->setEnabled(false, false);
                }
            }
        }
        board_->updateMapInnerHeight(false);
        step();
    }

    // The board as text rows, in the notation of fill(), without trailing empty cells and rows.
    std::vector<std::string> rows() const {
        std::vector<std::string> text;
        for (int r = 0; r < board_->getRowCount(); ++r) {
            std::string line;
            for (int c = 0; c < board_->getColumnCount(); ++c) {
                const NumberCube* cube = board_->getCube(r, c);
                line += !cube ? '.' : !cube->isEnabled() ? 'x' : static_cast<char>('0' + cube->getNumber());
            }
            text.push_back(line.substr(0, line.find_last_not_of('.') + 1));
        }
        while (!text.empty() && text.back().empty()) {
            text.pop_back();
        }
        return text;
    }

    // Taps the centre of a cell on screen; true when the board claimed the touch.
    bool tapCell(int row, int column) {
        const engine::Vec2 at = board_->getGridWorldPos(row, column);
        const engine::Input::Report report = tap(at);
        return std::find(report.claimerNodes.begin(), report.claimerNodes.end(), board_) !=
               report.claimerNodes.end();
    }

    // Steps frames until the board takes taps again (at most `limit` frames); the frames it took.
    int settle(int limit = 600) {
        int frames = 0;
        while (!board_->canTouch() && frames < limit) {
            step();
            ++frames;
        }
        return frames;
    }

    GameMapLayer* board_ = nullptr;
};

}  // namespace boardtest
