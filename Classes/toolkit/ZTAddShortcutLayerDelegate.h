#pragma once

// Takes the shortcut dialog down when the player closes it or is done.
class ZTAddShortcutLayerDelegate {
public:
    virtual ~ZTAddShortcutLayerDelegate() = default;
    virtual void onRemoveDialog() = 0;
};
