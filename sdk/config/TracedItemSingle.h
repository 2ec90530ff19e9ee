#pragma once

#include <string>
#include <type_traits>

#include "sdk/config/Enumerations.h"
#include "sdk/config/TracedItemOrigin.h"

namespace nimbo {

template <typename R>
class FieldTable;

// One traced item of the ad server's tracking exchanges: a show, a click or a user action on a
// promoted app, as one JSON object. The three share one field set and one form and differ in their
// class names and in their mode: the format (`Mode`, "mode") for a show or a click, the user's action
// (`UserMode`, "user_mode", always written "ayx_close") for a user action. The traced id is the
// client's own and never travels.
template <typename ModeType, const char* Name>
class TracedItemSingle : public TracedItemOrigin {
public:
    // The members in the server's order, the mode last; "" after a "Serialize Error".
    std::string serialize() const override;
    // Every member is mandatory, the mode first; the traced id is left as it was.
    bool deserialize(const std::string& text) override;

    virtual ModeType getMode() const { return mode_; }
    virtual void setMode(ModeType value) { mode_ = value; }
    virtual int getTracedId() const { return tracedId_; }
    virtual void setTracedId(int value) { tracedId_ = value; }
    virtual const std::string& getTargetPackage() const { return targetPackage_; }
    virtual void setTargetPackage(const std::string& value) { targetPackage_ = value; }
    virtual double getTime() const { return time_; }
    virtual void setTime(double value) { time_ = value; }
    virtual float getMethod() const { return method_; }
    virtual void setMethod(float value) { method_ = value; }
    virtual FrameType getFrame() const { return frame_; }
    virtual void setFrame(FrameType value) { frame_ = value; }

    static const FieldTable<TracedItemSingle>& fields();

private:
    ModeType mode_ = static_cast<ModeType>(0);
    int tracedId_ = 0;
    std::string targetPackage_;
    double time_ = 0.0;
    float method_ = 0.0f;
    FrameType frame_ = static_cast<FrameType>(0);
};

inline constexpr char kTracedItemShowSingleName[] = "TracedItemShowSingle";
inline constexpr char kTracedItemClickSingleName[] = "TracedItemClickSingle";
inline constexpr char kTracedItemUserActionName[] = "TracedItemUserAction";

using TracedItemShowSingle = TracedItemSingle<Mode, kTracedItemShowSingleName>;
using TracedItemClickSingle = TracedItemSingle<Mode, kTracedItemClickSingleName>;
using TracedItemUserAction = TracedItemSingle<UserMode, kTracedItemUserActionName>;

extern template class TracedItemSingle<Mode, kTracedItemShowSingleName>;
extern template class TracedItemSingle<Mode, kTracedItemClickSingleName>;
extern template class TracedItemSingle<UserMode, kTracedItemUserActionName>;

}  // namespace nimbo
