/*
 * Forwards album, mail, photo-picker, share and loading-indicator requests to Java, one call each,
 * with no state and no result returned. The methods with empty bodies accept their arguments and
 * drop them, so calling them is harmless but has no effect. That includes both photoIsPicked
 * methods: a picked photo does not reach the game through this class.
 */
#include "bridge/QXSharers.h"

#include "bridge/JavaBoundary.h"

void QXSharers::saveToAlbumWithFile(const std::string& path) {
    saveToAlbumWithFileJNI(path.c_str());
}

void QXSharers::shareByEmailWithFile(const std::string& path) {
    shareByEmailWithFileJNI(path.c_str());
}

void QXSharers::showPickPhotoWindow() {
    showPickPhotoWindowJNI();
}

void QXSharers::showNativeShareUI(const std::string& first, const std::string& second) {
    showNativeShareUIJNI(first.c_str(), second.c_str());
}

void QXSharers::showLoadingIndicator() {
    showLoadingIndicatorJNI();
}

void QXSharers::hideLoadingIndicator() {
    hideLoadingIndicatorJNI();
}

bool QXSharers::isSupportNativeShare() {
    return true;
}

void QXSharers::pictureDidSave(int) {}

void QXSharers::showActivity(const std::string&) {}

void QXSharers::hideActivity() {}

void QXSharers::shareToTwitterWithFile(const std::string&) {}

void QXSharers::shareToFaceBookWithFile(const std::string&) {}

void QXSharers::photoIsPickedWithPath(const std::string&) {}

void QXSharers::photoIsPickedWithData(const unsigned char*, int) {}
