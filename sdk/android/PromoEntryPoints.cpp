// Java entry points of the cross-promotion façade (the Java class OrvaneGameShow): so far the app's
// background and foreground transitions. Each runs on the calling Java thread, and nothing raised
// inside crosses back into Java.
#include <jni.h>

#include "sdk/android/JavaBoundary.h"
#include "sdk/android/JniEntry.h"
#include "sdk/promo/OrvaneGameShow.h"

using nimbo::guarded;

extern "C" {

JNIEXPORT void JNICALL NIMBO_JNI_OrvaneGameShow(onAppDidEnterBackground)(JNIEnv*, jclass) {
    guarded("OrvaneGameShow.onAppDidEnterBackground", [] { OrvaneGameShow::onAppDidEnterBackground(); });
}

JNIEXPORT void JNICALL NIMBO_JNI_OrvaneGameShow(onAppDidEnterForeground)(JNIEnv*, jclass) {
    guarded("OrvaneGameShow.onAppDidEnterForeground", [] { OrvaneGameShow::onAppDidEnterForeground(); });
}

}  // extern "C"
