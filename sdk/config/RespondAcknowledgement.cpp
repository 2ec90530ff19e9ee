#include "sdk/config/RespondAcknowledgement.h"

#include "sdk/config/RecordText.h"

namespace nimbo {

bool readAcknowledgement(const std::string& text, const char* event) {
    if (text.empty()) {
        return true;
    }
    nbjson::Document document;
    return RecordText::parse(text, event, document) && !RecordText::refusedByServer(document, event);
}

}  // namespace nimbo
