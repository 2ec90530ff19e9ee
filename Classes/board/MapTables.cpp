/*
 * Turns the JSON asset into digit tables grouped by library. The loader parses the asset and hands
 * the root to the reader, which drops a faulty record whole and carries on with the next.
 */
#include "board/MapTables.h"

#include "app/ZTUtils.h"

namespace board {

MapTables readMapTables(const rapidjson::Value& root) {
    MapTables tables;
    if (!root.IsArray()) {
        return tables;
    }
    for (const rapidjson::Value& record : root.GetArray()) {
        if (!record.IsObject()) {
            continue;
        }
        const auto tableId = record.FindMember("table_id");
        const auto libId = record.FindMember("lib_id");
        const auto digits = record.FindMember("tables");
        // The presence tests come first because a missing member's iterator must not be
        // dereferenced.
        if (tableId == record.MemberEnd() || libId == record.MemberEnd() || digits == record.MemberEnd() ||
            !tableId->value.IsInt() || !libId->value.IsInt() || !digits->value.IsArray()) {
            continue;
        }
        InitMapTableData table;
        table.tableId = tableId->value.GetInt();
        bool allIntegers = true;
        for (const rapidjson::Value& digit : digits->value.GetArray()) {
            if (!digit.IsInt()) {
                allIntegers = false;
                break;
            }
            table.digits.push_back(digit.GetInt());
        }
        if (allIntegers) {
            // The library's entry is created here, with a complete table at hand, so no library in
            // the result has an empty list.
            tables[libId->value.GetInt()].push_back(std::move(table));
        }
    }
    return tables;
}

MapTables loadMapTables() {
    const rapidjson::Document document = ZTUtils::GetJsonData(kMapTablesAsset, true);
    return readMapTables(document);
}

}  // namespace board
