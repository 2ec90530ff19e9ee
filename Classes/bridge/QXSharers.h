#pragma once

#include <string>

// Photo, album, mail and native-share utilities of the Java side (class QXJni); the others have
// nothing to do on this platform.
class QXSharers {
public:
    static void saveToAlbumWithFile(const std::string& path);
    static void shareByEmailWithFile(const std::string& path);
    static void showPickPhotoWindow();
    static void showNativeShareUI(const std::string& first, const std::string& second);
    static void showLoadingIndicator();
    static void hideLoadingIndicator();
    static bool isSupportNativeShare();
    static void pictureDidSave(int result);
    static void showActivity(const std::string& text);
    static void hideActivity();
    static void shareToTwitterWithFile(const std::string& path);
    static void shareToFaceBookWithFile(const std::string& path);
    static void photoIsPickedWithPath(const std::string& path);
    static void photoIsPickedWithData(const unsigned char* bytes, int length);
};
