#pragma once

// How the pour-out vessel is held; only the first has behaviour.
enum PourOutOrientationEnum : int {
    PourOutOrientationLeft = 0,
};
