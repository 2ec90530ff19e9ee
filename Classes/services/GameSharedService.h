#pragma once

#include "engine/base/Ref.h"

namespace engine {
class Node;
}

// The application-wide shared service: one object for the process, made on first use and never
// freed. It holds the notification root node, under which the overlays that must stay above every
// scene (the video warning bar) attach themselves; nothing in this build sets one, so it stays null
// and those overlays show nothing.
class GameSharedService : public engine::Ref {
public:
    static GameSharedService* getGameInstance();

    // Not retained: whoever sets it keeps it alive while it is set.
    void setNotificationRootNode(engine::Node* node) { notificationRoot_ = node; }
    engine::Node* getNotificationRootNode() const { return notificationRoot_; }

private:
    GameSharedService() = default;

    engine::Node* notificationRoot_ = nullptr;
};
