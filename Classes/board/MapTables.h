#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include <rapidjson/document.h>

#include "board/InitMapTableData.h"

namespace board {

// The digit tables of the deal by map library (1 to 10), each library's in file order.
using MapTables = std::map<int32_t, std::vector<InitMapTableData>>;

// The asset of the tables, stored scrambled with the build's resource key.
inline constexpr const char* kMapTablesAsset = "jsons/gametables.txt";

// The tables of a parsed document: a root that is not an array gives none; a record that is not an
// object, whose "table_id" or "lib_id" is missing or not an integer, or whose "tables" is missing, not
// an array or holds anything but integers, is skipped. The digits are not checked further.
MapTables readMapTables(const rapidjson::Value& root);

// Reads, unscrambles and parses the asset; no tables when it is missing or does not parse.
MapTables loadMapTables();

}  // namespace board
