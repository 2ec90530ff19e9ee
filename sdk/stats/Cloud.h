#pragma once

#include <functional>
#include <memory>
#include <string>

#include "sdk/core/Singleton.h"

namespace nimbo {

namespace network {
class HttpRequest;
class HttpResponse;
}  // namespace network

// The client of the maker's cloud-save API: a login with a Facebook identity, and the pull and push
// of a user's and of a device's saved data, each one JSON POST whose reply becomes a result record.
// It keeps no state: the app id, the identity and the order of pushes belong to its one caller, the
// façade. Every operation calls its callback exactly once: on the SDK loop after an answer, or at
// once, on the calling thread, when the result is known before anything is sent.
class Cloud : public Singleton<Cloud> {
public:
    // errcode 0 is success; err an error text or empty; body the reply text once it parsed.
    struct Response {
        int errcode = 0;
        std::string err;
        std::string body;

        // The text the Java side gets: the error form after a failure, else the server's reply ("{}"
        // for a reply under two characters). The identity and the data never appear in it.
        std::string toString() const;
    };
    // A login's result: the cloud user id and its token.
    struct AuthData : Response {
        std::string userid;
        std::string token;
    };
    // A pull's or a push's result: the reply's "/data" object as compact JSON, or empty.
    struct Data : Response {
        std::string data;
    };
    using AuthCallback = std::function<void(AuthData)>;
    using DataCallback = std::function<void(Data)>;

    virtual ~Cloud() = default;

    void authFacebook(const std::string& appId, const std::string& fbUserId, const std::string& fbToken,
                      AuthCallback callback);
    void pullData(const std::string& appId, const std::string& userId, const std::string& token,
                  DataCallback callback);
    // Empty data is sent nowhere: -2 at once.
    void pushData(const std::string& appId, const std::string& userId, const std::string& token,
                  const std::string& data, bool manual, DataCallback callback);
    // An empty sign is computed (`signUrl`); with no signing key set, nothing is sent: -2 at once.
    void pullDeviceData(const std::string& appId, const std::string& deviceId, const std::string& sign,
                        DataCallback callback);
    void pushDeviceData(const std::string& appId, const std::string& deviceId, const std::string& sign,
                        const std::string& data, DataCallback callback);

    // The device signature the server checks: path, app id and device id joined, combined with the
    // signing key byte by byte and written in hex. Never logged.
    std::string signUrl(const std::string& path, const std::string& appId, const std::string& deviceId) const;
    // A POST of the body to the API's path, gzip-compressed whole when asked (with exactly its
    // encoding and length as headers, and no content type); none when the compression fails.
    std::shared_ptr<network::HttpRequest> createRequest(const std::string& path, const std::string& body,
                                                        bool gzip);
    // The push request as `pushData` sends it: the body built and compressed whole; none when the
    // compression fails.
    std::shared_ptr<network::HttpRequest> pushRequest(const std::string& appId, const std::string& userId,
                                                      const std::string& token, const std::string& data,
                                                      bool manual);
    // Read a reply (none: -2) and call the callback with its result.
    void onAuthResponse(const std::shared_ptr<network::HttpResponse>& response, const AuthCallback& callback);
    void onDataResponse(const std::shared_ptr<network::HttpResponse>& response, const DataCallback& callback);

private:
    friend class Singleton<Cloud>;
    Cloud() = default;

    // Reads one reply (or none) into a result and hands it on.
    using Reader = std::function<void(const std::shared_ptr<network::HttpResponse>&)>;

    void sendData(const std::string& path, const std::string& body, bool gzip, DataCallback callback);
    Reader dataReader(DataCallback callback);
    // Sends the request; none (it could not be built) is read as no response, at once.
    void post(const std::shared_ptr<network::HttpRequest>& request, Reader read);
    // The device requests' sign: the given one, else the computed one; "" when it cannot be computed.
    std::string deviceSign(const std::string& path, const std::string& appId, const std::string& deviceId,
                           const std::string& sign) const;
};

}  // namespace nimbo
