#pragma once

// Whether the pour-out vessel still follows the tilt or has begun to pour.
enum PourOutModeEnum : int {
    PourOutModeFollowTilt = 0,
    PourOutModePouring = 1,
};
