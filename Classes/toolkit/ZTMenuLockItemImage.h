#pragma once

#include <string>

#include "engine/widgets/ImageMenuItem.h"

// A menu item of three pictures with a lock flag that nothing reads.
class ZTMenuLockItemImage : public engine::ImageMenuItem {
public:
    ZTMenuLockItemImage() = default;

    // Nothing when the normal picture cannot be loaded.
    static ZTMenuLockItemImage* createLockItem(const std::string& normal, const std::string& selected,
                                               const std::string& disabled, engine::MenuCallback callback);
    const char* kindName() const override { return "ZTMenuLockItemImage"; }

    bool isLocked() const { return locked_; }
    void setLocked(bool locked) { locked_ = locked; }

private:
    bool locked_ = false;
};
