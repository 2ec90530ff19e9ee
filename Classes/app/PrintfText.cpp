#include "app/PrintfText.h"

namespace printftext {

std::string substitute(const std::string& format, const std::vector<std::string>& texts) {
    std::string out;
    out.reserve(format.size());
    size_t next = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        const char following = i + 1 < format.size() ? format[i + 1] : '\0';
        if (c == '%' && following == '%') {
            out += '%';
            ++i;
        } else if (c == '%' && following == 's' && next < texts.size()) {
            out += texts[next++];
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace printftext
