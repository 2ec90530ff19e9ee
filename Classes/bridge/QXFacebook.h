#pragma once

#include <rapidjson/document.h>

#include <functional>
#include <string>

#include "eventEx.h"

// Social login, graph requests, share and social events of the Java side (class UnityFB). The three
// result handlers are reached from the messenger on the engine thread and fire the events.
class QXFacebook {
public:
    // A login answer: the user and token, or the reason it failed.
    struct Token {
        std::string userID;
        std::string tokenString;
        std::string err;

        Token() = default;
        // An empty answer reads as "null data"; one that is not JSON leaves the three texts empty.
        explicit Token(const char* answer);
        // True when the answer holds a non-empty user and token. An "/err" member wins; one that is
        // not a string is kept as its JSON text, so the answer still reads as failed.
        bool parse(const rapidjson::Value& answer);
    };

    static eventEx<std::function<void(std::string)>> sEventShare;
    static eventEx<std::function<void(Token)>> sEventLogin;
    static eventEx<std::function<void(std::string, std::string)>> sEventGraphRequest;

    static void onShareResult(const char* answer);
    static void onLoginResult(const char* answer);
    static void onGraphRequest(std::string first, std::string second);

    static bool isLogin();
    // With the one permission "public_profile".
    static void login();
    static void login(const std::string& permissionsJson);
    static void logout();
    static std::string getToken();
    static bool isMessengerInstalled();
    static bool canShare2Messenger();
    static void share2Messenger(const std::string& first, const std::string& second, const std::string& third,
                                const std::string& fourth, const std::string& fifth,
                                const std::string& sixth);
    static void logEvent(const std::string& name, const std::string& parameters);
    // The answer comes back through onGraphRequest.
    static void graphRequest(const std::string& path, const std::string& parametersJson);
    static void getMe();
    static void logEventAchievedLevel(const std::string& level);
    static void logEventCompletedTutorial(bool success, const std::string& content);
};
