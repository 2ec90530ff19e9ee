/*
 * Sends three texts to the system share sheet and passes each result given to onShareResult on to
 * the listeners of sEventShare.
 */
#include "bridge/QXShare.h"

#include "bridge/JavaBoundary.h"

eventEx<std::function<void(bool)>> QXShare::sEventShare{"QXShare::sEventShare"};

void QXShare::onShareResult(bool completed) {
    sEventShare.onTrigger(completed);
}

void QXShare::viaOS(const std::string& text, const std::string& link, const std::string& third, float, float,
                    float, float, bool) {
    shareViaOSJNI(text.c_str(), link.c_str(), third.c_str());
}
