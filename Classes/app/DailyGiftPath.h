#pragma once

#include <optional>
#include <vector>

// The little road towards the next daily gift chest: which picture and stations a play of a day walks,
// where the marker starts, and whether the chest shakes because the gift is due. Day 1 is the first
// period of play, any other value a later day; only day-1 plays 2 to 9 and later-day plays 1 to 5
// have a station to come from.
namespace dailygift {

struct Station {
    float x;
    float y;
};

struct Path {
    const char* image;
    std::vector<Station> stations;
    // The marker walks from station (play − offset) to the next one; the chest stands at the last.
    int offset;
    int from;
};

// Nothing for a play the roads do not cover.
std::optional<Path> pathFor(int day, int play);
// Whether the chest shakes: the play that earns a gift.
bool giftDue(int day, int play);

}  // namespace dailygift
