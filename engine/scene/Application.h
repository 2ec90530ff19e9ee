#pragma once

namespace engine {

struct GLContextAttributes {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 8;
    int depth = 24;
    int stencil = 8;
    int samples = 0;
};

// The platform's language setting (Japanese is 9).
enum class LanguageType {
    English = 0,
    ChineseSimplified = 1,
    ChineseTraditional = 2,
    French = 3,
    Italian = 4,
    German = 5,
    Spanish = 6,
    Russian = 7,
    Korean = 8,
    Japanese = 9,
    Portuguese = 10,
    Indonesian = 11,
    Malay = 12,
    Vietnamese = 13,
    Thai = 14,
    Other = 15
};

// The application object: one instance, reachable statically. The host drives it: launch() asks the
// GL attributes and calls did-finish-launching once; background and foreground call the two hooks.
class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application* getInstance();

    virtual void initGLContextAttrs() {}
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}

    static void setGLContextAttributes(const GLContextAttributes& attributes);
    static GLContextAttributes getGLContextAttributes();

    bool launch();
    void enterBackground();
    void enterForeground();
    bool hasLaunched() const { return launched_; }

    static LanguageType getCurrentLanguage();
    static void setCurrentLanguage(LanguageType language);
    // The target platform is Android.
    static bool isAndroid() { return true; }

private:
    bool launched_ = false;
    bool launchResult_ = false;
};

}  // namespace engine
