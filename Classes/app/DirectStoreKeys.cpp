/*
 * Expands the key list into one array, in row order, with its length.
 */
#include "app/DirectStoreKeys.h"

namespace directkeys {

#define DIRECT_STORE_KEY_ROW(id, text, type) k##id,
const DirectKey kAll[] = {DIRECT_STORE_KEYS(DIRECT_STORE_KEY_ROW)};
#undef DIRECT_STORE_KEY_ROW
const size_t kAllCount = sizeof kAll / sizeof kAll[0];

}  // namespace directkeys
