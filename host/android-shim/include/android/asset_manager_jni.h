#pragma once

#include <jni.h>

#include "android/asset_manager.h"

#ifdef __cplusplus
extern "C" {
#endif

// The handle of a Java asset manager stand-in (android.content.res.AssetManager); null for a null
// object or one without a root. Handles live for the process.
AAssetManager* AAssetManager_fromJava(JNIEnv* env, jobject assetManager);

#ifdef __cplusplus
}
#endif
