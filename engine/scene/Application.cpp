#include "engine/scene/Application.h"

#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"

namespace engine {
namespace {
Application* gInstance = nullptr;
GLContextAttributes gAttributes;
LanguageType gLanguage = LanguageType::English;

// The application object itself belongs to whoever made it (the creation hook, a test).
[[maybe_unused]] const bool kRegistered =
    ProcessState::add("engine::Application", ProcessState::Stage::Services, [] {
        gAttributes = GLContextAttributes();
        gLanguage = LanguageType::English;
    });
}  // namespace

// The newest application object is the current one: the creation hook builds the new object before it
// deletes the old one.
Application::Application() {
    gInstance = this;
}

Application::~Application() {
    if (gInstance == this) {
        gInstance = nullptr;
    }
}

Application* Application::getInstance() {
    return gInstance;
}

void Application::setGLContextAttributes(const GLContextAttributes& attributes) {
    gAttributes = attributes;
}

GLContextAttributes Application::getGLContextAttributes() {
    return gAttributes;
}

bool Application::launch() {
    if (launched_) {
        Log::warning("the application was launched already");
        return launchResult_;
    }
    launched_ = true;
    initGLContextAttrs();
    launchResult_ = applicationDidFinishLaunching();
    return launchResult_;
}

void Application::enterBackground() {
    applicationDidEnterBackground();
}

void Application::enterForeground() {
    applicationWillEnterForeground();
}

LanguageType Application::getCurrentLanguage() {
    return gLanguage;
}

void Application::setCurrentLanguage(LanguageType language) {
    gLanguage = language;
}

}  // namespace engine
