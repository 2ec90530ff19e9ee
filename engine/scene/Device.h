#pragma once

#include <string>
#include <vector>

namespace engine {

// Device switches the game sets; stored so tests can read them back.
class Device {
public:
    struct MessageBox {
        std::string title;
        std::string text;
    };

    static void setKeepScreenOn(bool on);
    static bool isKeepScreenOn();
    static void setAccelerometerEnabled(bool enabled);
    static bool isAccelerometerEnabled();
    static void setAccelerometerInterval(float seconds);
    static float getAccelerometerInterval();
    static void showMessageBox(const std::string& title, const std::string& text);
    static std::vector<MessageBox> getMessageBoxes();
};

}  // namespace engine
