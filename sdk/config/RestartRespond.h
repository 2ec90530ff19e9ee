#pragma once

namespace nimbo {

// The intervals an ad-server answer gives for the request itself: after how long the format asks
// again (the restart interval, from "/time_interval" in minutes) and the track interval. The start
// and more-games answers carry them; the catch answers do not.
template <typename Base>
class RestartRespond : public Base {
public:
    // The format's restart constant, truncated, until an answer gives "/time_interval".
    explicit RestartRespond(float restartInterval) : restartInterval_(static_cast<int>(restartInterval)) {}

    virtual int getRestartInterval() const { return restartInterval_; }
    virtual void setRestartInterval(int interval) { restartInterval_ = interval; }
    virtual int getTrackInterval() const { return trackInterval_; }
    virtual void setTrackInterval(int interval) { trackInterval_ = interval; }

protected:
    int restartInterval_;
    int trackInterval_ = 0;
};

}  // namespace nimbo
