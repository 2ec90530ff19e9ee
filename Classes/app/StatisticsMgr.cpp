#include "app/StatisticsMgr.h"

rapidjson::Document StatisticsMgr::m_localizeDoc;
