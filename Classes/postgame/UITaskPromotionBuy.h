#pragma once

// The popup task of the timed special offer. So far only what the screens ask of it before the
// after-game queue runs it: how long the offer still runs.
class UITaskPromotionBuy {
public:
    // Seconds left of the running special offer: 0 when none was started, when it was bought, or once
    // its end has passed.
    static double GetTaskLastTime();
};
