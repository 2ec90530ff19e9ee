#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sdk/core/network/HttpRequest.h"

namespace nimbo {
namespace network {

// The result of one request. Succeeded only when the transfer completed with a status of 200 to
// 299. The code is -1 before a transfer, the HTTP status after a completed one, and the transfer
// library's error number after a failed one.
class HttpResponse {
public:
    explicit HttpResponse(std::shared_ptr<HttpRequest> request) : request_(std::move(request)) {}
    virtual ~HttpResponse() = default;

    const std::shared_ptr<HttpRequest>& getHttpRequest() const { return request_; }

    bool isSucceed() const { return succeeded_; }
    void setSucceed(bool succeeded) { succeeded_ = succeeded; }

    // The body after content decoding.
    std::vector<char>& getResponseData() { return data_; }
    const std::vector<char>& getResponseData() const { return data_; }
    // Every header line as received, status lines and line breaks included, of every redirect hop.
    std::vector<char>& getResponseHeader() { return header_; }
    const std::vector<char>& getResponseHeader() const { return header_; }

    long getResponseCode() const { return code_; }
    void setResponseCode(long code) { code_ = code; }

    const std::string& getErrorBuffer() const { return error_; }
    void setErrorBuffer(const std::string& error) { error_ = error; }

    // Filled only for a status of 200 to 299: seconds, and bytes per second for the speed.
    double getConnectTime() const { return connectTime_; }
    double getPreTransferTime() const { return preTransferTime_; }
    double getStartTransferTime() const { return startTransferTime_; }
    double getTotalTime() const { return totalTime_; }
    double getDownloadSpeed() const { return downloadSpeed_; }
    void setTimings(double connect, double preTransfer, double startTransfer, double total, double speed) {
        connectTime_ = connect;
        preTransferTime_ = preTransfer;
        startTransferTime_ = startTransfer;
        totalTime_ = total;
        downloadSpeed_ = speed;
    }

private:
    std::shared_ptr<HttpRequest> request_;
    bool succeeded_ = false;
    std::vector<char> data_;
    std::vector<char> header_;
    long code_ = -1;
    std::string error_;
    double connectTime_ = 0.0;
    double preTransferTime_ = 0.0;
    double startTransferTime_ = 0.0;
    double totalTime_ = 0.0;
    double downloadSpeed_ = 0.0;
};

}  // namespace network
}  // namespace nimbo
