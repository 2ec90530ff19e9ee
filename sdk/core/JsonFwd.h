#pragma once

#include <rapidjson/fwd.h>

// The SDK's JSON names without the library's bodies, for headers that only pass documents and writers
// through: "sdk/core/JsonUtil.h" and "sdk/config/RecordText.h" bring the bodies.

// The SDK reads and writes JSON with RapidJSON under a name of its own.
namespace nbjson = rapidjson;

namespace nimbo {

// The writer every record writes its members with: compact JSON into a UTF-8 text buffer. The
// library's Writer<StringBuffer>, its default arguments written out (RecordText.h checks them).
using JsonWriter =
    nbjson::Writer<nbjson::StringBuffer, nbjson::UTF8<char>, nbjson::UTF8<char>, nbjson::CrtAllocator, 0>;

}  // namespace nimbo
