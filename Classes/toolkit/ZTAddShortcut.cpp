/*
 * Gates the shortcut dialog with two stored values, a request count and an added flag, and puts it
 * up one scheduler call later. showDialog counts and schedules _showDialog, which builds a root
 * with the layer in it, attaches it to the notification root and remembers both weakly. The layer
 * reports back through onRemoveDialog, which forgets them and takes the root down.
 */
#include "toolkit/ZTAddShortcut.h"

#include <utility>

#include "app/DirectStoreKeys.h"
#include "engine/base/ProcessState.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scheduler/Scheduler.h"
#include "services/GameSharedService.h"
#include "toolkit/OverlayRoot.h"
#include "toolkit/ZTAddShortcutLayer.h"
#include "toolkit/ZTAutoWarnVideo.h"

ZTAddShortcut* ZTAddShortcut::m_pInstance = nullptr;

namespace {

[[maybe_unused]] const bool kRegistered =
    engine::ProcessState::add("ZTAddShortcut", engine::ProcessState::Stage::Managers, [] {
        // The static pointer is cleared before the release, so a later getInstance makes a new
        // instance.
        if (ZTAddShortcut* shortcut = std::exchange(ZTAddShortcut::m_pInstance, nullptr)) {
            shortcut->release();
        }
    });

// Unforced requests show the dialog once in this many.
constexpr int kAskEvery = 5;

engine::Scheduler* scheduler() {
    return engine::Director::getInstance()->getScheduler();
}

engine::KeyValueStore* store() {
    return engine::KeyValueStore::getInstance();
}

}  // namespace

ZTAddShortcut* ZTAddShortcut::getInstance() {
    if (m_pInstance == nullptr) {
        m_pInstance = new ZTAddShortcut();
    }
    return m_pInstance;
}

ZTAddShortcut::~ZTAddShortcut() {
    // The scheduled call captures the instance, so it must not outlive it.
    scheduler()->unscheduleAllForTarget(this);
}

void ZTAddShortcut::showDialog(bool force) {
    ZTAddShortcut* self = getInstance();
    if (self->root_ || hasShortcut()) {
        return;
    }
    // Forced requests count too. A stored 3 becomes 4 and shows nothing unless forced; a stored 4
    // becomes 5 and shows the dialog.
    const int asked = store()->getInt(directkeys::kShortcutAsked.text, 0) + 1;
    store()->setInt(directkeys::kShortcutAsked.text, asked);
    (void)store()->flush();
    if (asked % kAskEvery == 0 || force) {
        scheduler()->scheduleOnce([self](float dt) { self->_showDialog(dt); }, self, 0.0f, "_showDialog");
    }
}

bool ZTAddShortcut::hasShortcut() {
    return store()->getBool(directkeys::kShortcutAdded.text, false);
}

void ZTAddShortcut::turnoffShortcut() {
    store()->setBool(directkeys::kShortcutAdded.text, true);
}

void ZTAddShortcut::_showDialog(float /*dt*/) {
    // Checked again, since root_ is still empty between the request and this call.
    if (root_) {
        return;
    }
    // Without a notification root there is nothing above the scenes to carry the dialog: the root
    // made for it goes again at the end of the frame.
    engine::Node* root = engine::Node::create();
    engine::Node* carrier = GameSharedService::getGameInstance()->getNotificationRootNode();
    if (carrier == nullptr) {
        return;
    }
    ZTAddShortcutLayer* layer = ZTAddShortcutLayer::create();
    if (layer == nullptr) {
        return;
    }
    layer->setDelegate(this);
    root->addChild(layer);
    // Has to follow addChild: it raises the nodes that are in the tree at this moment.
    ZTAutoWarnVideo::visitNode(root);
    overlayroot::attach(root, carrier, 0);
    root_ = root;
    layer_ = layer;
}

void ZTAddShortcut::onRemoveDialog() {
    // Taken before the reset, which would lose the pointer that takeDown needs.
    engine::Node* root = root_.get();
    root_.reset();
    layer_.reset();
    overlayroot::takeDown(root);
}
