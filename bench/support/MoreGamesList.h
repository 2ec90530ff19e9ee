// A more-games list of the benchmarks' own: games named "game0", "game1", … with their packages and
// image URLs. Without the Java side no icon counts as downloaded.
#pragma once

#include <string>
#include <vector>

#include "sdk/config/AppMoreItem.h"

namespace benchsupport {

inline std::vector<nimbo::AppMoreItem> moreGames(int count) {
    std::vector<nimbo::AppMoreItem> games;
    for (int i = 0; i < count; ++i) {
        const std::string name = "game" + std::to_string(i);
        nimbo::AppMoreItem item;
        item.setName(name);
        item.setPackage("com.example." + name);
        item.setImageURL("https://cdn.example/" + name + ".png");
        games.push_back(item);
    }
    return games;
}

}  // namespace benchsupport
