#pragma once

#include <rapidjson/document.h>

// The local statistics document: the player's daily results by year, month and day.
class StatisticsMgr {
public:
    // The whole document, shared by the class; null until the statistics file is loaded. RapidJSON's
    // defaults give it a parse stack of 1024 bytes and memory-pool chunks of 64 KiB.
    static rapidjson::Document m_localizeDoc;
};
