#pragma once

#include <memory>
#include <string>

#include <openssl/ssl.h>

namespace loopback {

// The TLS material of one server, made fresh with OpenSSL: a test CA whose certificate file clients
// trust, a server certificate it signed for IP:127.0.0.1 and DNS:localhost, and two certificates
// that clients must refuse (one from a second, untrusted CA; one of the trusted CA for other names).
class TestCertificates {
public:
    // Writes "ca.pem" into `folder`. Throws std::runtime_error when OpenSSL fails.
    explicit TestCertificates(const std::string& folder);
    ~TestCertificates();

    const std::string& caFile() const { return caFile_; }

    enum class Kind { Trusted, Untrusted, WrongName };
    // A server context presenting the certificate of that kind; HTTP/1.1 only.
    SSL_CTX* newServerContext(Kind kind) const;

    // A key with its certificate (opaque outside this class's file).
    struct Pair;

private:
    std::unique_ptr<Pair> ca_;
    std::unique_ptr<Pair> untrustedCa_;
    std::unique_ptr<Pair> trusted_;
    std::unique_ptr<Pair> untrusted_;
    std::unique_ptr<Pair> wrongName_;
    std::string caFile_;
};

}  // namespace loopback
