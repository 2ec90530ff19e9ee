#pragma once

// What the opener of the tutorial's praise layer hears: the player touched it away.
class GuidePraiseDelegate {
public:
    virtual void onGuidePraiseClosed() = 0;

protected:
    ~GuidePraiseDelegate() = default;
};
