#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

namespace engine {
class Node;
}

namespace hands {

// A picture of the screen for a person to look at: the node tree drawn back to front with Cairo and
// Pango, in the design size scaled (aspect kept, centred) to a frame of width × height pixels, and
// written as a PNG. The engine renders nothing itself; this reads what the text view reads (placement,
// visibility, opacity and colour, pictures and their rectangles, texts) and draws it:
// - sprites, buttons and menu items their picture files (through the texture cache's paths), with
//   their rectangle, flips, opacity and colour tint; nine-slices keep their caps; progress timers
//   show their shown part (bar or radial sweep);
// - labels and formatted labels their text in the system's fonts, so every language of the game shows;
// - clipping nodes, scroll and table views clip their children; a hidden node hides its subtree;
// - the board each cell's digit on its state's colour; skeletons and particles a box with their file;
// - a picture that cannot be had (no file, an unreadable one) a magenta box with its name, logged once.
// Engine thread only (it reads the node tree); the images it decoded are kept for the next picture.
class ScreenPicture {
public:
    // What the last drawing met, for the host's line and for tests.
    struct Stats {
        int texts = 0;          // texts laid out
        int unknownGlyphs = 0;  // characters no font of the system covers
        int missingPictures = 0;
    };

    ScreenPicture();
    ~ScreenPicture();
    ScreenPicture(const ScreenPicture&) = delete;
    ScreenPicture& operator=(const ScreenPicture&) = delete;

    // The PNG of root (the running scene and the notification node when null). False, with a line saying
    // why, when Cairo fails or the frame size is out of range; "no scene is running" when there is
    // nothing to draw.
    bool drawPng(const engine::Node* root, int width, int height, std::string& png, std::string& error);
    // drawPng written to file through the engine's atomic write; false, with why, when it cannot be.
    bool writePng(const std::string& file, int width, int height, std::string& error);

    const Stats& lastStats() const { return stats_; }

    // The largest side drawn, in pixels.
    static constexpr int kMaxSide = 16384;

private:
    struct Images;
    class Painter;

    std::unique_ptr<Images> images_;
    Stats stats_;
};

}  // namespace hands
