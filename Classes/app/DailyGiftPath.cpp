/*
 * Maps a day and play to a stretch of road: pathFor picks the picture, stations and offset, and
 * make turns them into a starting station or nothing. giftDue depends on the same play numbers, so
 * the two must change together.
 */
#include "app/DailyGiftPath.h"

namespace dailygift {

namespace {

const std::vector<Station> kThreeStations = {{16, 18}, {216, 135}, {426, 58}};
const std::vector<Station> kFourStations = {{124, 16}, {22, 116}, {220, 144}, {430, 147}};
const std::vector<Station> kSixStations = {{129, 15},  {20, 110},  {180, 168},
                                           {402, 114}, {386, 254}, {212, 268}};

std::optional<Path> make(const char* image, const std::vector<Station>& stations, int offset, int play) {
    const int from = play - offset;
    // The marker needs a station ahead of it, so the last one cannot be a start. On day 1, play 3
    // starts at station 1 of three and walks to the chest; play 1 gives -1 and no path.
    if (from < 0 || from + 1 >= static_cast<int>(stations.size())) {
        return std::nullopt;
    }
    return Path{image, stations, offset, from};
}

}  // namespace

std::optional<Path> pathFor(int day, int play) {
    if (day == 1) {
        if (play <= 3) {
            return make("daily/luxian1.png", kThreeStations, 2, play);
        }
        if (play <= 6) {
            return make("daily/luxian2.png", kFourStations, 4, play);
        }
        if (play <= 9) {
            // The same road walked a second time: offset 7 puts play 7 back at station 0.
            return make("daily/luxian2.png", kFourStations, 7, play);
        }
        return std::nullopt;
    }
    if (play <= 5) {
        return make("daily/luxian3.png", kSixStations, 1, play);
    }
    return std::nullopt;
}

bool giftDue(int day, int play) {
    return day == 1 ? (play == 3 || play == 6 || play == 9) : play == 5;
}

}  // namespace dailygift
