/*
 * Hands the three picture names and the callback to the inherited init inside the creation helper,
 * whose result decides whether an item is returned; the lock flag starts false and changes only
 * through setLocked.
 */
#include "toolkit/ZTMenuLockItemImage.h"

#include <utility>

#include "engine/base/Create.h"

ZTMenuLockItemImage* ZTMenuLockItemImage::createLockItem(const std::string& normal,
                                                         const std::string& selected,
                                                         const std::string& disabled,
                                                         engine::MenuCallback callback) {
    return engine::createObjectBuiltBy<ZTMenuLockItemImage>([&](ZTMenuLockItemImage& item) {
        return item.init(normal, selected, disabled, std::move(callback));
    });
}
