// The canned answers of every exchange of the SDK (see README.md), installed by
// Server::installCannedDefaults. A test replaces any of them by scripting the same route.
#include <cstdint>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <zlib.h>

#include "tools/loopback/LoopbackServer.h"

namespace loopback {
namespace {

void appendBig32(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out += static_cast<char>((value >> shift) & 0xFF);
    }
}

void appendChunk(std::string& out, const char* type, const std::string& data) {
    appendBig32(out, static_cast<std::uint32_t>(data.size()));
    const std::string typed = std::string(type) + data;
    out += typed;
    appendBig32(out, static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(typed.data()),
                                                      static_cast<uInt>(typed.size()))));
}

// A valid 2 x 2 opaque PNG, different for each seed.
std::string smallPng(unsigned char seed) {
    std::string header;
    appendBig32(header, 2);
    appendBig32(header, 2);
    header += std::string("\x08\x02\x00\x00\x00", 5);  // 8-bit RGB, no interlace
    std::string rows;
    for (int y = 0; y < 2; ++y) {
        rows += '\0';  // filter: none
        for (int x = 0; x < 6; ++x) {
            rows += static_cast<char>(seed + y * 6 + x);
        }
    }
    uLongf size = compressBound(static_cast<uLong>(rows.size()));
    std::string compressed(size, '\0');
    compress(reinterpret_cast<Bytef*>(compressed.data()), &size, reinterpret_cast<const Bytef*>(rows.data()),
             static_cast<uLong>(rows.size()));
    compressed.resize(size);
    std::string png("\x89PNG\r\n\x1a\n", 8);
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", compressed);
    appendChunk(png, "IEND", "");
    return png;
}

Answer json(std::function<std::string(const Request&)> body) {
    Answer answer;
    answer.headers = {"Content-Type: application/json"};
    answer.bodyFrom = std::move(body);
    return answer;
}

// A configuration document as packaged with the app; "{}" when it cannot be read.
std::string packaged(const std::string& name) {
    std::ifstream in(std::string(LOOPBACK_PACKAGED_CONFIGS) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return in ? text.str() : "{}";
}

Answer json(const std::string& body) {
    return json([body](const Request&) { return body; });
}

// The text member of a request's JSON body, or nothing.
std::optional<std::string> textMember(const Request& request, const char* name) {
    if (!request.json || !request.json->IsObject()) {
        return std::nullopt;
    }
    const auto member = request.json->FindMember(name);
    if (member == request.json->MemberEnd() || !member->value.IsString()) {
        return std::nullopt;
    }
    return std::string(member->value.GetString(), member->value.GetStringLength());
}

// A pull's answer: the data of the last push of the same user (or device) that the server answered
// with success, as a JSON text; {"data":{}} before any.
std::string pulledData(const std::vector<Request>& pushes, const Request& pull, const char* idMember) {
    const std::optional<std::string> id = textMember(pull, idMember);
    for (auto push = pushes.rbegin(); id && push != pushes.rend(); ++push) {
        const std::optional<std::string> data = textMember(*push, "data");
        if (push->status >= 200 && push->status < 300 && data && textMember(*push, idMember) == id) {
            rapidjson::StringBuffer buffer;
            rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
            writer.StartObject();
            writer.Key("data");
            writer.String(data->data(), static_cast<rapidjson::SizeType>(data->size()));
            writer.EndObject();
            return std::string(buffer.GetString(), buffer.GetSize());
        }
    }
    return "{\"data\":{}}";
}

}  // namespace

void Server::installCannedDefaults(const CannedOptions& options) {
    const std::string images = tlsUrl("/img/");
    const std::string store = tlsUrl("/store/");
    auto time = [this] { return std::to_string(clock()); };
    auto millis = [this] { return std::to_string(clock() * 1000); };

    // Statistics batches.
    script("POST", "/sta/batch2", {json("{}")});

    // The three time services, all from the server's clock.
    script("GET", "/rest/api3.do?api=mtop.common.getTimestamp",
           {json([millis](const Request&) { return "{\"data\":{\"t\":\"" + millis() + "\"}}"; })});
    script("GET", "//ajax/queryServerData.html",
           {json([millis](const Request&) { return "{\"serverTime\":" + millis() + "}"; })});
    script("POST", "/config/get_time",
           {json([time](const Request&) { return "{\"time\":" + time() + "}"; })});

    // IP lookup: "/json" is asked over plain HTTP, "/json/" over TLS.
    script("GET", "/json", {json("{\"countryCode\":\"US\",\"query\":\"203.0.113.5\"}")});
    script("GET", "/json/", {json("{\"country_code\":\"US\",\"ip\":\"203.0.113.5\"}")});

    // Cloud save: a login, and pushes that succeed with an empty answer; a pull answers the data of
    // the user's (or the device's) last successful push in the server's record.
    script("POST", "/cloud/auth_facebook", {json("{\"userid\":\"u1\",\"token\":\"t1\"}")});
    script("POST", "/cloud/pull_data", {json([this](const Request& pull) {
               return pulledData(requests("POST", "/cloud/push_data"), pull, "userid");
           })});
    script("POST", "/cloud/device_pull_data", {json([this](const Request& pull) {
               return pulledData(requests("POST", "/cloud/device_push_data"), pull, "device_id");
           })});
    script("POST", "/cloud/push_data", {Answer()});
    script("POST", "/cloud/device_push_data", {Answer()});

    // Ad server: init, the five start formats by the body's "mode", and more games, each answer with
    // the same three promoted apps, whose images are on this server.
    script("POST", "/app/init", {json("{}")});
    struct Promoted {
        const char* package;
        const char* key;
        const char* name;
        int weight;
    };
    const Promoted promoted[] = {{"com.example.one", "one", "One", 2},
                                 {"com.example.two", "two", "Two", 1},
                                 {"com.example.three", "three", "Three", 3}};
    // "apps" with the format's own members of each app (its name and image URL given).
    auto apps =
        [&](const std::function<std::string(const std::string& name, const std::string& image)>& own) {
            std::string list = "\"apps\":[";
            for (const Promoted& p : promoted) {
                if (list.back() != '[') {
                    list += ",";
                }
                list += std::string("{\"package\":\"") + p.package + "\",\"store_url\":\"" + store + p.key +
                        "\",\"weight\":" + std::to_string(p.weight) + "," +
                        own(p.name, images + p.key + ".png") + "}";
            }
            return list + "]";
        };
    const std::string common =
        "\"method\":1,\"cache\":2,\"time_interval\":120,\"merge_interval\":10,\"ios_jump_mode\":1";
    auto start = [time](std::string fields) {
        return json([time, fields](const Request&) { return "{\"time\":" + time() + "," + fields + "}"; });
    };
    script(Route{"POST", "/app/start", "/mode", "screen"},
           {start(common +
                  ",\"frame\":0,\"full_delay_time\":0,\"full_store_mode\":0,\"full_show_mode\":\"once\"," +
                  apps([](const std::string& name, const std::string& image) {
                      return "\"screen_url\":\"" + image + "\",\"name\":\"" + name + "\"";
                  }))});
    script(Route{"POST", "/app/start", "/mode", "stickee"},
           {start(common + ",\"stickee_time\":10,\"stickee_close\":1," +
                  apps([](const std::string&, const std::string& image) {
                      return "\"stickee_url\":\"" + image + "\",\"stickee_frame\":1,\"stickee_speed\":100";
                  }))});
    script(Route{"POST", "/app/start", "/mode", "popup"},
           {start(common + "," + apps([](const std::string& name, const std::string& image) {
                      return "\"name\":\"" + name + "\",\"popup_desc\":\"Play " + name +
                             "\",\"icon_url\":\"" + image + "\"";
                  }))});
    script(Route{"POST", "/app/start", "/mode", "banner"},
           {start(common + ",\"banner_time\":20,\"desc_interval\":3," +
                  apps([](const std::string& name, const std::string& image) {
                      return "\"name\":\"" + name + "\",\"icon_url\":\"" + image +
                             "\",\"button\":\"Get\",\"descriptions\":[\"Play " + name + "\"]";
                  }))});
    script(Route{"POST", "/app/start", "/mode", "native"},
           {start(common + "," + apps([](const std::string& name, const std::string& image) {
                      return "\"name\":\"" + name + "\",\"native_desc\":\"Play " + name +
                             "\",\"button\":\"Get\",\"native_img_url\":\"" + image + "\"";
                  }))});
    // Two of the more-games apps carry an attribution tracker and creative; "Two" has none.
    script("POST", "/app/more",
           {start("\"time_interval\":120,\"merge_interval\":10,\"ios_jump_mode\":1," +
                  apps([](const std::string& name, const std::string& image) {
                      std::string own = "\"name\":\"" + name + "\",\"icon_url\":\"" + image + "\"";
                      if (name != "Two") {
                          own += ",\"adjust_tracker\":\"trk_" + name + "\",\"adjust_creative\":\"cr_" + name +
                                 "\"";
                      }
                      return own;
                  }))});

    // Storage bucket: the two configuration files and the local list, each with an entity tag, and
    // the proxy that serves a bucket file scrambled.
    Answer appConfig =
        json(options.appConfigDocument.empty() ? packaged("appconfig.json") : options.appConfigDocument);
    appConfig.etag = "appconfig-1";
    const std::string appConfigPath =
        "/pellumres/projconfig2/" + options.package + "/" + options.version + ".json";
    script("GET", appConfigPath, {appConfig});
    Answer remoteConfig = json(options.remoteConfigDocument.empty() ? packaged("remoteconfig.json")
                                                                    : options.remoteConfigDocument);
    remoteConfig.etag = "remoteconfig-1";
    script("GET", "/pellumres/projconfig9/" + options.package + "/app.json", {remoteConfig});
    Answer localList = json("[]");
    localList.etag = "ccbconfig-1";
    script("GET", "/pellumres/ccbconfig/config/android/" + options.localListName + ".json", {localList});
    if (!options.scrambleKey.empty()) {
        Answer proxied = json(appConfig.body);
        proxied.scrambleKey = options.scrambleKey;
        script("GET", "/op/s3_res?url=" + tlsUrl(appConfigPath), {proxied});
    }
    // Promoted-app images need no script: "/img/<name>.png" serves `promotedImage(name)`.
}

std::string promotedImage(const std::string& name) {
    // The seed makes each name's image its own.
    unsigned char seed = 1;
    for (char c : name) {
        seed = static_cast<unsigned char>(seed * 31 + static_cast<unsigned char>(c));
    }
    return smallPng(seed);
}

std::optional<Answer> promotedImageAnswer(const std::string& method, const std::string& path) {
    static const std::string kFolder = "/img/";
    static const std::string kSuffix = ".png";
    if (method != "GET" || path.size() <= kFolder.size() + kSuffix.size() ||
        path.compare(0, kFolder.size(), kFolder) != 0 ||
        path.compare(path.size() - kSuffix.size(), kSuffix.size(), kSuffix) != 0) {
        return std::nullopt;
    }
    const std::string name = path.substr(kFolder.size(), path.size() - kFolder.size() - kSuffix.size());
    if (name.find('/') != std::string::npos) {
        return std::nullopt;
    }
    Answer image;
    image.headers = {"Content-Type: image/png"};
    image.body = promotedImage(name);
    image.etag = "img-" + name;
    return image;
}

}  // namespace loopback
