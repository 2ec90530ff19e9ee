/*
 * Turns each cloud-save operation into a JSON POST and its reply into one result record. An
 * operation builds its text with body, wraps it with createRequest and hands it to post together
 * with a reader, which ends in onAuthResponse or onDataResponse. Both run readReply first and the
 * caller's callback last. Failures found before sending enter the same two functions as a null
 * response, so callers handle a single form of result. The readers keep a bare this, so the client
 * must outlive its pending requests.
 */
#include "sdk/stats/Cloud.h"

#include <initializer_list>
#include <utility>
#include <vector>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "sdk/core/CheckedNumbers.h"
#include "sdk/core/JsonUtil.h"
#include "sdk/core/SdkSettings.h"
#include "sdk/core/StringUtil.h"
#include "sdk/core/ZipUtil.h"
#include "sdk/core/network/HttpClient.h"

namespace nimbo {
namespace {

constexpr char kAuthPath[] = "/auth_facebook";
constexpr char kPullPath[] = "/pull_data";
constexpr char kPushPath[] = "/push_data";
// The device paths are also the first part of the signed text, so changing one alters the
// signature as well as the URL.
constexpr char kDevicePullPath[] = "/device_pull_data";
constexpr char kDevicePushPath[] = "/device_push_data";

// A result known before anything is sent, and the reading of a reply that gives none.
constexpr int kNoResponse = -2;
// A reply that is not one JSON document, or whose root is null.
constexpr int kNotADocument = -1;
// A login reply without an error that lacks a user id or a token.
constexpr int kNoIdentity = 1000;

using Writer = nbjson::Writer<nbjson::StringBuffer>;

// The explicit length keeps text with embedded zero bytes whole.
void writeText(Writer& writer, const char* key, const std::string& value) {
    writer.Key(key);
    writer.String(value.data(), static_cast<nbjson::SizeType>(value.size()));
}

// One compact object of text members in the order given, then "is_manual" when asked.
std::string body(std::initializer_list<std::pair<const char*, const std::string*>> members,
                 const bool* manual = nullptr) {
    // With appid "a1", userid "u2" and manual pointing to false, the text is
    // {"appid":"a1","userid":"u2","is_manual":false}. A null manual leaves the last member out,
    // which is not the same as sending false.
    nbjson::StringBuffer buffer;
    Writer writer(buffer);
    writer.StartObject();
    for (const auto& member : members) {
        writeText(writer, member.first, *member.second);
    }
    if (manual) {
        writer.Key("is_manual");
        writer.Bool(*manual);
    }
    writer.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize());
}

// The reading every reply shares. False when the result is already decided: no response, an HTTP
// failure, an empty data reply, a reply that is not a document, or an error reply. Otherwise the
// document is the reply's and `body` holds its text.
bool readReply(const std::shared_ptr<network::HttpResponse>& response, bool emptyIsSuccess,
               Cloud::Response& result, nbjson::Document& document) {
    // A true return leaves errcode for the caller to set; a false one means that the result is
    // final, which includes the success of an empty data reply.
    if (!response) {
        result.errcode = kNoResponse;
        return false;
    }
    // The errcode is then the response's own code and the text comes from the client's error
    // buffer. The reply's bytes are not read, so body stays empty.
    if (!response->isSucceed()) {
        result.errcode = checked::narrow<int>(response->getResponseCode());
        result.err = response->getErrorBuffer();
        return false;
    }
    const std::vector<char>& bytes = response->getResponseData();
    std::string text(bytes.begin(), bytes.end());
    // A login passes false here, so its empty reply falls through to the parse check and ends as
    // -1.
    if (text.empty() && emptyIsSuccess) {
        result.errcode = 0;
        return false;
    }
    if (!JsonUtil::parse(document, text) || document.IsNull()) {
        result.errcode = kNotADocument;
        return false;
    }
    result.body = std::move(text);
    // An array or a plain value cannot hold error members, and FindMember needs an object, so such
    // a root goes back to the caller as a readable reply.
    if (!document.IsObject()) {
        return true;
    }
    // Either key alone marks an error reply: {"errcode":5} gives 5, while {"err":"busy"} and
    // {"errcode":"5"} both give -2, the first with its text kept.
    const auto err = document.FindMember("err");
    const auto errcode = document.FindMember("errcode");
    if (err == document.MemberEnd() && errcode == document.MemberEnd()) {
        return true;
    }
    if (err != document.MemberEnd() && err->value.IsString()) {
        result.err.assign(err->value.GetString(), err->value.GetStringLength());
    }
    // Only an integer within 32 bits is an error code; a real, a text or a larger number is none.
    result.errcode =
        errcode != document.MemberEnd() && errcode->value.IsInt() ? errcode->value.GetInt() : kNoResponse;
    return false;
}

// The document must be an object. The flag tells a missing or non-text member from one that is
// present but empty, since both return an empty string.
std::string member(const nbjson::Document& document, const char* name, bool& present) {
    const auto it = document.FindMember(name);
    present = it != document.MemberEnd() && it->value.IsString();
    return present ? std::string(it->value.GetString(), it->value.GetStringLength()) : std::string();
}

// A JSON string's content with quotes, backslashes and control characters escaped.
std::string escaped(const std::string& text) {
    // Lets the writer do the escaping, then cuts off the two quotes it adds: a"b is written as
    // "a\"b" and returned as a\"b.
    nbjson::StringBuffer buffer;
    Writer writer(buffer);
    writer.String(text.data(), static_cast<nbjson::SizeType>(text.size()));
    const std::string quoted(buffer.GetString(), buffer.GetSize());
    return quoted.size() >= 2 ? quoted.substr(1, quoted.size() - 2) : std::string();
}

}  // namespace

std::string Cloud::Response::toString() const {
    // An error text alone is enough for the error form, even with errcode 0. For example, 404
    // without text gives {"errcode":404}.
    if (errcode != 0 || !err.empty()) {
        if (err.empty()) {
            return StringUtil::format("{\"errcode\":%d}", errcode);
        }
        // The text is pasted into handwritten JSON, so an unescaped quote in it would break the
        // object.
        return "{\"errcode\":" + std::to_string(errcode) + ", \"err\":\"" + escaped(err) + "\"}";
    }
    // An accepted empty reply has an empty body, and a reply such as 5 is one character long; both
    // become {}.
    return body.size() < 2 ? "{}" : body;
}

void Cloud::authFacebook(const std::string& appId, const std::string& fbUserId, const std::string& fbToken,
                         AuthCallback callback) {
    post(createRequest(kAuthPath, body({{"appid", &appId}, {"fb_userid", &fbUserId}, {"fb_token", &fbToken}}),
                       false),
         [this, callback = std::move(callback)](const std::shared_ptr<network::HttpResponse>& response) {
             onAuthResponse(response, callback);
         });
}

void Cloud::pullData(const std::string& appId, const std::string& userId, const std::string& token,
                     DataCallback callback) {
    sendData(kPullPath, body({{"appid", &appId}, {"userid", &userId}, {"token", &token}}), false,
             std::move(callback));
}

void Cloud::pushData(const std::string& appId, const std::string& userId, const std::string& token,
                     const std::string& data, bool manual, DataCallback callback) {
    if (data.empty()) {
        // The null response takes the -2 branch of readReply, and the callback runs before
        // pushData returns.
        onDataResponse(nullptr, callback);
        return;
    }
    post(pushRequest(appId, userId, token, data, manual), dataReader(std::move(callback)));
}

std::shared_ptr<network::HttpRequest> Cloud::pushRequest(const std::string& appId, const std::string& userId,
                                                         const std::string& token, const std::string& data,
                                                         bool manual) {
    // The manual flag is passed by address whatever its value, so a user push states is_manual in
    // both cases.
    return createRequest(
        kPushPath,
        body({{"appid", &appId}, {"userid", &userId}, {"token", &token}, {"data", &data}}, &manual), true);
}

void Cloud::pullDeviceData(const std::string& appId, const std::string& deviceId, const std::string& sign,
                           DataCallback callback) {
    // The path signed here must be the one posted to below, because it is part of the signed text.
    const std::string signature = deviceSign(kDevicePullPath, appId, deviceId, sign);
    if (signature.empty()) {
        onDataResponse(nullptr, callback);
        return;
    }
    sendData(kDevicePullPath, body({{"appid", &appId}, {"device_id", &deviceId}, {"sign", &signature}}),
             false, std::move(callback));
}

void Cloud::pushDeviceData(const std::string& appId, const std::string& deviceId, const std::string& sign,
                           const std::string& data, DataCallback callback) {
    if (data.empty()) {
        onDataResponse(nullptr, callback);
        return;
    }
    const std::string signature = deviceSign(kDevicePushPath, appId, deviceId, sign);
    if (signature.empty()) {
        onDataResponse(nullptr, callback);
        return;
    }
    sendData(kDevicePushPath,
             body({{"appid", &appId}, {"device_id", &deviceId}, {"sign", &signature}, {"data", &data}}), true,
             std::move(callback));
}

std::string Cloud::signUrl(const std::string& path, const std::string& appId,
                           const std::string& deviceId) const {
    // The parts are joined without separators, in this order: app id "app1" and device id "dev2"
    // on the pull path give "/device_pull_dataapp1dev2" before the key is applied.
    return StringUtil::xorstrHex(path + appId + deviceId, SdkSettings::get().kCloudSignKey);
}

std::string Cloud::deviceSign(const std::string& path, const std::string& appId, const std::string& deviceId,
                              const std::string& sign) const {
    // A sign from the caller is used as it stands, and needs no signing key to be set.
    if (!sign.empty()) {
        return sign;
    }
    // Without a key the "signature" would be the joined text itself: nothing is sent then.
    if (SdkSettings::get().kCloudSignKey.empty()) {
        return "";
    }
    return signUrl(path, appId, deviceId);
}

std::shared_ptr<network::HttpRequest> Cloud::createRequest(const std::string& path, const std::string& text,
                                                           bool gzip) {
    auto request = std::make_shared<network::HttpRequest>();
    request->setRequestType(network::HttpRequest::Type::POST);
    request->setUrl(SdkSettings::get().kCloudBaseURL + path);
    if (!gzip) {
        request->setRequestData(text.data(), text.size());
        return request;
    }
    // A failed compression yields no request instead of an uncompressed one, and post reports that
    // as -2.
    return request->setGzipBody(text) ? request : nullptr;
}

void Cloud::sendData(const std::string& path, const std::string& text, bool gzip, DataCallback callback) {
    post(createRequest(path, text, gzip), dataReader(std::move(callback)));
}

Cloud::Reader Cloud::dataReader(DataCallback callback) {
    // The reader owns the callback, so it stays alive until the answer arrives, after the
    // operation has returned.
    return [this, callback = std::move(callback)](const std::shared_ptr<network::HttpResponse>& response) {
        onDataResponse(response, callback);
    };
}

void Cloud::post(const std::shared_ptr<network::HttpRequest>& request, Reader read) {
    if (!request) {
        read(nullptr);
        return;
    }
    // The callback is installed before sending, so that an answer cannot arrive at a request that
    // has no reader.
    request->setResponseCallback(
        [read = std::move(read)](network::HttpClient*, std::shared_ptr<network::HttpResponse> response) {
            read(response);
        });
    network::HttpClient::getInstance()->sendImmediate(request);
}

void Cloud::onAuthResponse(const std::shared_ptr<network::HttpResponse>& response,
                           const AuthCallback& callback) {
    AuthData result;
    nbjson::Document document;
    if (readReply(response, false, result, document)) {
        bool hasUser = false;
        bool hasToken = false;
        // readReply also accepts roots that are not objects, so the type is checked before each
        // member lookup; such a root ends as 1000.
        std::string userid = document.IsObject() ? member(document, "userid", hasUser) : std::string();
        std::string token = document.IsObject() ? member(document, "token", hasToken) : std::string();
        // Both members are stored or neither: {"userid":"7"} leaves both fields empty. With an
        // empty token beside it the user id is stored, yet errcode is still 1000, so callers
        // should test errcode and not the id.
        if (hasUser && hasToken) {
            result.userid = std::move(userid);
            result.token = std::move(token);
        }
        result.errcode = !result.userid.empty() && !result.token.empty() ? 0 : kNoIdentity;
    }
    if (callback) {
        callback(std::move(result));
    }
}

void Cloud::onDataResponse(const std::shared_ptr<network::HttpResponse>& response,
                           const DataCallback& callback) {
    Data result;
    nbjson::Document document;
    if (readReply(response, true, result, document)) {
        // Success does not depend on data being there: a reply without it, or with a "data" that
        // is not an object, gives errcode 0 and empty data.
        result.errcode = 0;
        if (document.IsObject()) {
            const auto data = document.FindMember("data");
            if (data != document.MemberEnd() && data->value.IsObject()) {
                nbjson::StringBuffer buffer;
                Writer writer(buffer);
                // The object is written anew, so { "lv": 3 } becomes {"lv":3}; the result need not
                // match the reply byte for byte.
                data->value.Accept(writer);
                result.data.assign(buffer.GetString(), buffer.GetSize());
            }
        }
    }
    if (callback) {
        callback(std::move(result));
    }
}

}  // namespace nimbo
