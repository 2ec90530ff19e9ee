// The caches of particle definitions and skeletons, and the pool of hidden nodes.

#include <gtest/gtest.h>

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/base/WeakPtr.h"
#include "engine/scene/Node.h"
#include "engine/widgets/ParticleSystem.h"
#include "engine/widgets/SkeletonNode.h"
#include "tests/support/GameFixture.h"
#include "tests/support/LogLines.h"
#include "toolkit/NodePool.h"
#include "toolkit/ParticleManager.h"
#include "toolkit/SpineManager.h"

namespace {

using testsupport::GameFixture;

// Tests two caches reached through instance() and a node pool, above all for how long they keep
// things. ParticleManager and SpineManager hold what they read under its name until an entry or
// the whole cache is dropped, while NodePool holds references to hidden nodes. Lifetimes are
// watched through WeakPtr, which does not keep its object alive. Calling step() ends a frame and
// empties the autorelease pool, so only after it does a WeakPtr show whether a real reference is
// left.
class ResourceCaches : public GameFixture {
protected:
    // The texture name is the only part that varies, so it tells which version of a file a
    // definition came from.
    static std::string plist(const std::string& texture) {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
               "<key>duration</key><real>1.5</real><key>particleLifespan</key><real>1.0</real>\n"
               "<key>textureFileName</key><string>" +
               texture + "</string>\n</dict>\n</plist>\n";
    }
};

TEST_F(ResourceCaches, AParticleTakesItsFilesFolderAsTextureDirectory) {
    writeAsset("bare.plist", plist("dot.png"));
    struct Case {
        const char* file;
        const char* directory;
    };
    // The directory is the path up to and including its last slash, or empty without one. It is
    // joined to the texture name only for getTextureFile; the definition's own value stays as
    // written, which is why the expected path can be built from it.
    for (const Case& c : {Case{"particles/lihua.plist", "particles/"}, Case{"bare.plist", ""}}) {
        SCOPED_TRACE(c.file);
        engine::RefPtr<engine::ParticleSystem> system = ParticleManager::instance()->createParticle(c.file);
        ASSERT_TRUE(system);
        EXPECT_EQ(system->getTextureDirectory(), c.directory);
        EXPECT_EQ(system->getTextureFile(),
                  std::string(c.directory) + system->getValues().at("textureFileName").toString());
        EXPECT_TRUE(ParticleManager::instance()->hasData(c.file));
    }
    EXPECT_EQ(ParticleManager::textureDirectoryOf("a/b/c.plist"), "a/b/");
}

TEST_F(ResourceCaches, TheFirstDefinitionReadStaysCached) {
    writeAsset("fx/star.plist", plist("first.png"));
    ParticleManager* particles = ParticleManager::instance();
    EXPECT_EQ(particles->addData("fx/star.plist").at("textureFileName").toString(), "first.png");
    writeAsset("fx/star.plist", plist("second.png"));
    // addData reads the file again and returns the new content, but does not replace the entry:
    // the return value says "second.png" while getData still says "first.png".
    EXPECT_EQ(particles->addData("fx/star.plist").at("textureFileName").toString(), "second.png")
        << "addData gives what it read";
    EXPECT_EQ(particles->getData("fx/star.plist").at("textureFileName").toString(), "first.png");
    // Preloading a name that has an entry leaves the entry alone, as the particle built next
    // shows.
    particles->preloadData("fx/star.plist");
    EXPECT_EQ(particles->createParticle("fx/star.plist")->getTextureFile(), "fx/first.png");
    // This drops the manager with all its entries, so the next line asks instance() for a new one
    // instead of using the old pointer.
    ParticleManager::release();
    EXPECT_EQ(ParticleManager::instance()->getData("fx/star.plist").at("textureFileName").toString(),
              "second.png");
}

TEST_F(ResourceCaches, AMissingParticleFileCachesAnEmptyDefinitionAndBuildsNothing) {
    ParticleManager* particles = ParticleManager::instance();
    EXPECT_EQ(particles->createParticle("particles/none.plist"), nullptr);
    // hasData tells that there is an entry, not that it is of any use: the failed read left an
    // empty one, which also keeps the file written below from being read.
    EXPECT_TRUE(particles->hasData("particles/none.plist"));
    EXPECT_TRUE(particles->getData("particles/none.plist").empty());
    writeAsset("particles/none.plist", plist("late.png"));
    EXPECT_EQ(particles->createParticle("particles/none.plist"), nullptr) << "the empty entry stays";
}

TEST_F(ResourceCaches, SkeletonNodesOfOneNameShareDataThatOutlivesThem) {
    SpineManager* spines = SpineManager::instance();
    engine::WeakPtr<engine::SkeletonData> data;
    {
        // Both references end with this block, so that afterwards only the cache can be holding
        // the data.
        engine::RefPtr<engine::SkeletonNode> first = spines->createSpine("spines/jiangbei");
        engine::RefPtr<engine::SkeletonNode> second = spines->createSpine("spines/jiangbei");
        ASSERT_TRUE(first);
        ASSERT_TRUE(second);
        // Two nodes, each with its own playback, over one set of data.
        EXPECT_NE(first.get(), second.get());
        EXPECT_EQ(first->getData(), second->getData());
        EXPECT_EQ(first->getData(), spines->getData("spines/jiangbei"));
        EXPECT_EQ(first->getData()->getAtlasFile(), "spines/jiangbei.atlas");
        EXPECT_TRUE(first->playAnimation(0, "Today", true));
        data = first->getData();
    }
    step();  // the nodes go with the autorelease pool
    ASSERT_TRUE(data);
    EXPECT_TRUE(spines->isPreLoad("spines/jiangbei"));
    // The data goes at once because both nodes are already gone; a live node would have kept it.
    EXPECT_TRUE(spines->removeData("spines/jiangbei"));
    EXPECT_FALSE(data) << "removing the entry let go of the data";
    EXPECT_FALSE(spines->isPreLoad("spines/jiangbei"));
}

TEST_F(ResourceCaches, AMissingSkeletonLogsOneLineAndIsReadAgainNextTime) {
    SpineManager* spines = SpineManager::instance();
    // Taken first, so that only errors from this test count.
    const size_t errorsBefore = errorLines();
    EXPECT_EQ(spines->createSpine("spines/late"), nullptr);
    EXPECT_EQ(errorLines(), errorsBefore + 1);
    // The number is part of the expected message, so this text has to change together with that
    // log line.
    EXPECT_EQ(testsupport::logLinesWith("SpineManager.cpp createSpine 43"), 1u);
    EXPECT_FALSE(spines->isPreLoad("spines/late"));
    // The JSON file alone is enough here; no atlas is written. Unlike the particle cache, a failed
    // read does not block a later one.
    writeAsset("spines/late.json", R"({"animations": {"A1": {"duration": 1.0}}})");
    engine::RefPtr<engine::SkeletonNode> node = spines->createSpine("spines/late");
    ASSERT_TRUE(node) << "an entry without data is read again";
    EXPECT_TRUE(spines->isPreLoad("spines/late"));

    EXPECT_FALSE(spines->removeData("spines/never"));
    EXPECT_FALSE(spines->isPreLoad("spines/never"));
    spines->removeAllData();
    EXPECT_FALSE(spines->isPreLoad("spines/late"));
    EXPECT_TRUE(node->playAnimation(0, "A1", false)) << "a live node keeps its data";
}

TEST_F(ResourceCaches, APooledNodeStaysAttachedAndHiddenUntilTakenOut) {
    NodePool pool;
    engine::Node* node = engine::Node::create();
    scene()->addChild(node);
    // Pooling only hides the node. It stays in its parent's child list, so taking it out again
    // needs no new addChild.
    pool.PutNode(node);
    EXPECT_TRUE(pool.HasNode());
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->getParent(), scene());
    EXPECT_EQ(pool.GetNode(), node);
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(node->getParent(), scene());
    EXPECT_FALSE(pool.HasNode());
    // An empty pool gives null and does not make a node, so a caller must be ready to create one.
    EXPECT_EQ(pool.GetNode(), nullptr);
}

TEST_F(ResourceCaches, AParentlessNodeTakenOutLivesOnItsNewOwnersReference) {
    NodePool pool;
    engine::WeakPtr<engine::Node> watched;
    {
        // The node has no parent, so once this reference ends the pool's own is the only one left.
        engine::RefPtr<engine::Node> made = engine::Node::create();
        pool.PutNode(made.get());
        watched = made.get();
    }
    step();  // only the pool holds it now
    ASSERT_TRUE(watched);
    engine::Node* taken = pool.GetNode();
    // The node has to get its new owner within this frame: GetNode hands over a plain pointer, and
    // the pool's reference lasts only until the next step.
    scene()->addChild(taken);
    step();  // the pool's reference went with the frame's autorelease pool
    ASSERT_TRUE(watched);
    taken->removeFromParent();
    step();
    EXPECT_FALSE(watched) << "no reference of the pool is left";
}

TEST_F(ResourceCaches, DryingOrDestroyingThePoolDetachesEveryPooledNode) {
    engine::Node* a = engine::Node::create();
    engine::Node* b = engine::Node::create();
    scene()->addChild(a);
    scene()->addChild(b);
    engine::WeakPtr<engine::Node> watchA(a), watchB(b);
    {
        // Two ways out are tried: "a" leaves through DryPool, and "b", put in after that, through
        // the destructor at the end of the block. Both nodes are taken from the scene, not just
        // forgotten by the pool.
        NodePool pool;
        pool.PutNode(a);
        pool.DryPool();
        EXPECT_FALSE(pool.HasNode());
        EXPECT_EQ(a->getParent(), nullptr);
        pool.PutNode(b);
    }
    EXPECT_EQ(b->getParent(), nullptr);
    step();  // the removed nodes lived to the end of the frame, and no reference of the pool is left
    EXPECT_FALSE(watchA);
    EXPECT_FALSE(watchB);
}

}  // namespace
