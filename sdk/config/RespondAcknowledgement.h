#pragma once

#include <string>

#include "sdk/config/RespondItem.h"

namespace nimbo {

// The reading every acknowledgement shares, reported under the record's class name.
bool readAcknowledgement(const std::string& text, const char* event);

// The ad server's acknowledgement of one tracking upload: nothing but the success flag the client
// sets and the server's refusal. An empty answer acknowledges without a reading; any other answer
// must be a JSON document without "/err". Reports carry the record's class name.
template <const char* Name>
class RespondAcknowledgement : public RespondItem {
public:
    bool deserialize(const std::string& text) override { return readAcknowledgement(text, Name); }
};

inline constexpr char kRespondItemShowName[] = "RespondItemShow";
inline constexpr char kRespondItemClickName[] = "RespondItemClick";
inline constexpr char kRespondUserActionName[] = "RespondUserAction";
inline constexpr char kRespondItemActionName[] = "RespondItemAction";
inline constexpr char kRespondItemUserTrackName[] = "RespondItemUserTrack";
inline constexpr char kRespondItemMarkName[] = "RespondItemMark";

// The acknowledgements of a show, a click, a user action, a group of shows and clicks, a user's ad
// trace, and a mark.
using RespondItemShow = RespondAcknowledgement<kRespondItemShowName>;
using RespondItemClick = RespondAcknowledgement<kRespondItemClickName>;
using RespondUserAction = RespondAcknowledgement<kRespondUserActionName>;
using RespondItemAction = RespondAcknowledgement<kRespondItemActionName>;
using RespondItemUserTrack = RespondAcknowledgement<kRespondItemUserTrackName>;
using RespondItemMark = RespondAcknowledgement<kRespondItemMarkName>;

}  // namespace nimbo
