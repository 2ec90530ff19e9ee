// The engine's start-up and frame natives, called by the desktop host's Java main (the activity's
// role): start with a frame size, step frames, go to the background and back, inject input, and show
// the running screen as text.

#include <jni.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "androidshim/AndroidLogSink.h"
#include "engine/events/Input.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/JniUtil.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/View.h"

namespace {

// One line per node, children indented under their parent.
void describe(const engine::Node* node, int depth, std::ostringstream& out) {
    const engine::Vec2& p = node->getPosition();
    const engine::Size& s = node->getContentSize();
    char line[256];
    // %*s pads an empty string to depth * 2 columns, so depth 2 gives four spaces. snprintf cuts
    // at the buffer's end; the node's name, which can be of any length, goes straight to the
    // stream instead.
    std::snprintf(line, sizeof line, "%*s%s", depth * 2, "", node->kindName());
    out << line;
    if (!node->getName().empty()) {
        out << " \"" << node->getName() << "\"";
    }
    // A tag of -1 counts as unset and is left out.
    if (node->getTag() != -1) {
        out << " tag=" << node->getTag();
    }
    std::snprintf(line, sizeof line, " at (%g, %g) size %g x %g%s\n", p.x, p.y, s.width, s.height,
                  node->isVisible() ? "" : " hidden");
    out << line;
    for (const engine::Node* child : node->getChildren()) {
        describe(child, depth + 1, out);
    }
}

// Depth-first search, parent before children and children in order, for a whole-string match on
// getName(); the first hit wins when names repeat. A node not visible in the tree is passed over,
// yet its children are still walked. Null when nothing matches.
const engine::Node* findNamed(const engine::Node* node, const std::string& text) {
    if (node->isVisibleInTree() && node->getName() == text) {
        return node;
    }
    for (const engine::Node* child : node->getChildren()) {
        if (const engine::Node* found = findNamed(child, text)) {
            return found;
        }
    }
    return nullptr;
}

// release() gives the reference up to the caller, so that the wrapper does not delete it before
// Java receives the string.
jstring reportText(JNIEnv* env, bool handled) {
    return engine::JniUtil::newString(env, handled ? "handled" : "not handled").release();
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_puzzle_harness_EngineHost_nativeStart(JNIEnv* env, jclass, jobject context,
                                                                  jstring assetRoot, jint width,
                                                                  jint height) {
    // On a device both logs go to the system log; here the host shows them on stderr.
    androidshim::AndroidLogSink::setEcho(true);
    // The class loader, asset root and default frame size are set before the hook and launch(), so
    // that application code run there finds them in place.
    engine::JniUtil::setClassLoaderFrom(env, context);
    engine::FileUtils::getInstance()->setAssetRoot(engine::JniUtil::toUtf8(env, assetRoot));
    engine::View::setDefaultFrameSize(engine::Size(static_cast<float>(width), static_cast<float>(height)));
    engineAppCreateHook(env);
    // Looked up after the hook has run; with no application the start ends here without launching.
    if (engine::Application* app = engine::Application::getInstance()) {
        app->launch();
    }
}

JNIEXPORT jboolean JNICALL Java_puzzle_harness_EngineHost_nativeStep(JNIEnv*, jclass, jfloat dt) {
    engine::Director* director = engine::Director::getInstance();
    director->step(dt);
    // True tells the caller that the engine has ended; it is checked after the step, so an end
    // during this frame is reported at once.
    return director->hasEnded() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_puzzle_harness_EngineHost_nativePause(JNIEnv*, jclass) {
    if (engine::Application* app = engine::Application::getInstance()) {
        app->enterBackground();
    }
}

JNIEXPORT void JNICALL Java_puzzle_harness_EngineHost_nativeResume(JNIEnv*, jclass) {
    if (engine::Application* app = engine::Application::getInstance()) {
        app->enterForeground();
    }
}

JNIEXPORT jstring JNICALL Java_puzzle_harness_EngineHost_nativeTap(JNIEnv* env, jclass, jfloat x, jfloat y) {
    engine::Input::Report report = engine::Input::tap(engine::Vec2(x, y));
    return reportText(env, report.claimed);
}

JNIEXPORT jstring JNICALL Java_puzzle_harness_EngineHost_nativeTapText(JNIEnv* env, jclass, jstring text) {
    const engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // With no running scene the search is skipped and the answer is the same as for a name not
    // found.
    const engine::Node* node = scene ? findNamed(scene, engine::JniUtil::toUtf8(env, text)) : nullptr;
    if (node == nullptr) {
        return engine::JniUtil::newString(env, "no node shows that text").release();
    }
    return reportText(env, engine::Input::tapNode(node).claimed);
}

JNIEXPORT jstring JNICALL Java_puzzle_harness_EngineHost_nativeDump(JNIEnv* env, jclass) {
    engine::Director* director = engine::Director::getInstance();
    std::ostringstream out;
    out << "frame " << director->getTotalFrames();
    // Tested before the running scene, so an ended engine prints no tree even if a scene is still
    // set.
    if (director->hasEnded()) {
        out << ", engine ended\n";
    } else if (const engine::Scene* scene = director->getRunningScene()) {
        out << "\n";
        // Depth 1 indents the scene by two spaces under the frame line.
        describe(scene, 1, out);
    } else {
        out << ", no running scene\n";
    }
    return engine::JniUtil::newString(env, out.str()).release();
}

}  // extern "C"
