#pragma once

// The kind of a timed activity, as the calendar's "type" gives it. Any other number may stand in a
// calendar; it is neither kind.
enum EActivityType : int {
    kActivityPostcard = 0,  // a postcard collection: levels won to complete three postcards
    kActivityMatch = 1,     // a ranking match against simulated players
};
