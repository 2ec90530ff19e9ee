/*
 * Times four engine operations without the game: stepping a large node tree, sending a tap through
 * many listeners, scrolling a long table and describing the screen as text. Each benchmark calls
 * freshScene() first, because all of them share one Director and would otherwise build on the
 * scene left by the one before. The content is then built outside the timed loop, which repeats
 * just the operation measured. Sizes come from the Arg at each registration.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Input.h"
#include "engine/events/TouchListener.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/textures/TextureCache.h"
#include "engine/textview/ScreenText.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NineSliceSprite.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TableView.h"

using namespace engine;

namespace {

// Replaces the running scene and steps one frame of zero length, so the caller gets a scene that
// has been through a frame with no time passed.
Scene* freshScene() {
    Log::setEcho(false);
    Director* director = Director::getInstance();
    Scene* scene = Scene::create();
    director->replaceScene(scene);
    director->step(0.0f);
    return scene;
}

// One frame of a 10,000-node tree (100 rows of 100 nodes) with 2,000 running actions.
void BM_FrameStep(benchmark::State& state) {
    const int nodes = static_cast<int>(state.range(0));
    Scene* scene = freshScene();
    std::vector<Node*> all;
    Node* row = nullptr;
    for (int i = 0; i < nodes; ++i) {
        // Indexes 0, 100, 200 and so on become rows, and the 99 after each become its children, so
        // the rows count towards the total.
        if (i % 100 == 0) {
            row = Node::create();
            scene->addChild(row);
            all.push_back(row);
            continue;
        }
        Node* node = Node::create();
        // The order values cycle through 0 to 6, so children are not added in their sorted order.
        row->addChild(node, i % 7);
        all.push_back(node);
    }
    for (int i = 0; i < 2000; ++i) {
        // Spreads the actions evenly: with 10,000 nodes, action i goes to node 5i, rows included.
        // Multiplying before dividing keeps the spread even for sizes that 2000 does not divide.
        // The two moves cancel out, so nodes swing in place however long the run is.
        all[static_cast<size_t>(i) * all.size() / 2000]->runAction(RepeatForever::create(
            Sequence::create({MoveBy::create(0.5f, Vec2(10, 0)), MoveBy::create(0.5f, Vec2(-10, 0))})));
    }
    Director* director = Director::getInstance();
    // An untimed frame keeps the new tree's first-frame work out of the measurement.
    director->step(1.0f / 60.0f);
    for (auto _ : state) {
        director->step(1.0f / 60.0f);
    }
    // This is Node's own global count, not the size of this tree, so it can be above the argument.
    state.counters["nodes"] = static_cast<double>(Node::liveCount());
}
BENCHMARK(BM_FrameStep)->Arg(10000)->Unit(benchmark::kMicrosecond);

// One touch (began and ended) through 1,000 listeners on nodes of the running scene.
void BM_TouchDispatch(benchmark::State& state) {
    const int listeners = static_cast<int>(state.range(0));
    Scene* scene = freshScene();
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    for (int i = 0; i < listeners; ++i) {
        Node* node = Node::create();
        scene->addChild(node, i % 10);
        auto* listener = TouchListener::create();
        // Returning false leaves the touch unclaimed, so it goes on to the next listener; true
        // would end the pass early.
        listener->onTouchBegan = [](Touch*, Event*) { return false; };
        dispatcher->addListenerWithSceneGraphPriority(listener, node);
    }
    Director::getInstance()->step(0.0f);
    for (auto _ : state) {
        benchmark::DoNotOptimize(Input::tap(Vec2(10, 10)));
    }
}
BENCHMARK(BM_TouchDispatch)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Rows of two kinds, reused by identifier, as the language list and the trophy list make them.
class BenchRows : public TableViewDataSource {
public:
    explicit BenchRows(long count) : count_(count) {}
    long numberOfCellsInTableView(TableView*) override { return count_; }
    // Even rows are 55 high and odd rows 100, so 10,000 rows make 5,000 × 155 = 775,000 points.
    Size tableCellSizeForIndex(TableView*, long index) override { return Size(600, index % 2 ? 100 : 55); }
    TableCell* tableCellAtIndex(TableView* table, long index) override {
        // The identifier follows the same parity as the height, so a reused cell returns to a row
        // of its own kind.
        const char* id = index % 2 ? "language" : "title";
        TableCell* cell = table->takeReusableCell(id);
        if (!cell) {
            cell = TableCell::create(id);
            cell->addChild(Label::createWithSystemFont("row", "Arial", 30));
            ++created;
        }
        // The cast relies on the label being the cell's first child, as the creation branch above
        // adds it.
        static_cast<Label*>(cell->getChildren().front())->setText(std::to_string(index));
        return cell;
    }
    size_t created = 0;

private:
    long count_;
};

// Scrolling a table of 10,000 rows of two kinds from the top to the bottom, 20 points at a time.
void BM_TableViewScroll(benchmark::State& state) {
    const long rows = static_cast<long>(state.range(0));
    Scene* scene = freshScene();
    BenchRows source(rows);
    TableView* table = TableView::create(&source, Size(600, 900));
    scene->addChild(table);
    table->reload();
    // Read after reload(), once the rows are laid out. The offset starts negative at the top and
    // rises to 0 at the bottom, hence the upward loop below.
    const float top = table->getContentOffset().y;
    size_t offsets = 0;
    for (auto _ : state) {
        for (float y = top; y <= 0.0f; y += 20.0f) {
            table->setContentOffset(Vec2(0.0f, y));
            ++offsets;
        }
        // The jump back to the top is timed with the pass but not counted in offsets.
        table->setContentOffset(Vec2(0.0f, top));
    }
    // Cells made over the whole run; cells asked for and reused, and offsets set, per pass.
    state.counters["cells_created"] = static_cast<double>(source.created);
    state.counters["cells_asked"] = benchmark::Counter(static_cast<double>(table->getCellRequestCount()),
                                                       benchmark::Counter::kAvgIterations);
    state.counters["cells_reused"] = benchmark::Counter(static_cast<double>(table->getReusedCellCount()),
                                                        benchmark::Counter::kAvgIterations);
    state.counters["offsets"] =
        benchmark::Counter(static_cast<double>(offsets), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TableViewScroll)->Arg(10000)->Unit(benchmark::kMillisecond);

// The text view (tree dump and character picture) of a screen of 2,000 nodes: 100 panels, each a
// nine-slice with a label, a button with a caption and 16 sprites.
void BM_SceneDump(benchmark::State& state) {
    const int nodes = static_cast<int>(state.range(0));
    Scene* scene = freshScene();
    TextureCache::getInstance()->registerVirtual("panel.png", Size(300, 120));
    TextureCache::getInstance()->registerVirtual("icon.png", Size(40, 40));
    int made = 0;
    for (int panel = 0; made < nodes; ++panel) {
        NineSliceSprite* frame = NineSliceSprite::create("panel.png");
        // Three columns 310 apart, with rows 50 apart: panel 4 lands at (460, 110). The row step
        // is less than the texture's height of 120.
        frame->setPosition(
            Vec2(static_cast<float>(150 + (panel % 3) * 310), static_cast<float>(60 + (panel / 3) * 50)));
        scene->addChild(frame, panel % 4);
        Label* title = Label::createWithSystemFont("Panel " + std::to_string(panel), "Arial", 24);
        frame->addChild(title);
        ControlButton* button = ControlButton::create(NineSliceSprite::create("panel.png"));
        frame->addChild(button, 1);
        button->addChild(Label::createWithSystemFont("OK", "Arial", 20));
        // Counts the frame, title, button and caption; the button's own background is left out.
        // With 16 icons a panel adds 20, so 2,000 nodes take 100 panels. A size that is not a
        // multiple of 20 cuts the icons short, and can be passed by up to 3: 21 gives 24.
        made += 4;
        for (int i = 0; i < 16 && made < nodes; ++i, ++made) {
            Sprite* icon = Sprite::create("icon.png");
            icon->setPosition(Vec2(static_cast<float>(i * 20), 10));
            frame->addChild(icon);
        }
    }
    size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = ScreenText::describeScreen();
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["nodes"] = static_cast<double>(made);
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SceneDump)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
