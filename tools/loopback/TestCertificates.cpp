/*
 * Builds a small set of throwaway P-256 keys and certificates in memory and hands them out as
 * OpenSSL server contexts. The constructor makes two self-signed CAs first, because the three
 * server certificates are signed with their keys, then writes the first CA's certificate, without
 * its key, to disk for clients. Each failure that is checked ends in a std::runtime_error.
 */
#include "tools/loopback/TestCertificates.h"

#include <cstdio>
#include <stdexcept>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace loopback {

// Owns both OpenSSL objects. Either may still be null when make() throws halfway, which the free
// functions accept.
struct TestCertificates::Pair {
    EVP_PKEY* key = nullptr;
    X509* certificate = nullptr;
    ~Pair() {
        X509_free(certificate);
        EVP_PKEY_free(key);
    }
};

namespace {

void check(bool ok, const char* what) {
    if (!ok) {
        throw std::runtime_error(std::string("loopback certificates: ") + what);
    }
}

// Extensions derived from keys read them through the context: "hash" digests the subject's public
// key, "keyid" copies the issuer's subject key identifier. X509_add_ext stores a copy, so the
// local extension is freed here.
void addExtension(X509* certificate, X509* issuer, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    check(extension != nullptr, "extension");
    X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
}

// A certificate for `commonName`; self-signed when `issuer` is null (a CA), else signed by it.
std::unique_ptr<TestCertificates::Pair> make(const char* commonName, const TestCertificates::Pair* issuer,
                                             const char* altNames, long serial) {
    auto pair = std::make_unique<TestCertificates::Pair>();
    pair->key = EVP_EC_gen("P-256");
    check(pair->key != nullptr, "key");
    X509* certificate = X509_new();
    check(certificate != nullptr, "certificate");
    pair->certificate = certificate;
    // Versions count from zero, so 2 means X.509 v3, the version that allows extensions.
    X509_set_version(certificate, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), serial);
    // Offsets are seconds from now: a certificate made at 12:00 is valid from 11:00, which
    // tolerates a slightly slow clock, until 12:00 seven days later.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 7 * 24 * 3600);
    // Must precede the subject key identifier, which is hashed from this key.
    X509_set_pubkey(certificate, pair->key);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName),
                               -1, -1, 0);
    X509* issuerCertificate = issuer ? issuer->certificate : certificate;
    X509_set_issuer_name(certificate, X509_get_subject_name(issuerCertificate));
    addExtension(certificate, issuerCertificate, NID_subject_key_identifier, "hash");
    if (issuer) {
        addExtension(certificate, issuerCertificate, NID_authority_key_identifier, "keyid");
        addExtension(certificate, issuerCertificate, NID_basic_constraints, "critical,CA:FALSE");
        addExtension(certificate, issuerCertificate, NID_key_usage, "critical,digitalSignature");
        addExtension(certificate, issuerCertificate, NID_ext_key_usage, "serverAuth");
        addExtension(certificate, issuerCertificate, NID_subject_alt_name, altNames);
    } else {
        addExtension(certificate, issuerCertificate, NID_basic_constraints, "critical,CA:TRUE");
        addExtension(certificate, issuerCertificate, NID_key_usage, "critical,keyCertSign,cRLSign");
    }
    // Signing comes last because the signature covers every field and extension set above.
    check(X509_sign(certificate, issuer ? issuer->key : pair->key, EVP_sha256()) > 0, "signature");
    return pair;
}

}  // namespace

TestCertificates::TestCertificates(const std::string& folder) {
    ca_ = make("loopback test CA", nullptr, nullptr, 1);
    untrustedCa_ = make("loopback untrusted CA", nullptr, nullptr, 2);
    // Shares its names with the untrusted certificate, so those two differ in issuer; the
    // wrong-name one keeps this issuer and differs in names.
    trusted_ = make("127.0.0.1", ca_.get(), "IP:127.0.0.1,DNS:localhost", 3);
    untrusted_ = make("127.0.0.1", untrustedCa_.get(), "IP:127.0.0.1,DNS:localhost", 4);
    wrongName_ = make("elsewhere.invalid", ca_.get(), "DNS:elsewhere.invalid,IP:192.0.2.1", 5);
    caFile_ = folder + "/ca.pem";
    FILE* file = std::fopen(caFile_.c_str(), "w");
    check(file != nullptr, "CA file");
    const bool written = PEM_write_X509(file, ca_->certificate) == 1;
    // fclose stands first so that the file is closed even when the write failed, and so that
    // errors on flushing count too.
    check(std::fclose(file) == 0 && written, "CA file");
}

// Defined here, where Pair is complete, as unique_ptr needs to delete it.
TestCertificates::~TestCertificates() = default;

// The caller owns the returned context. It holds its own references to certificate and key, so it
// may outlive this object.
SSL_CTX* TestCertificates::newServerContext(Kind kind) const {
    const Pair& pair =
        kind == Kind::Trusted ? *trusted_ : (kind == Kind::Untrusted ? *untrusted_ : *wrongName_);
    SSL_CTX* context = SSL_CTX_new(TLS_server_method());
    check(context != nullptr, "context");
    check(SSL_CTX_use_certificate(context, pair.certificate) == 1, "server certificate");
    check(SSL_CTX_use_PrivateKey(context, pair.key) == 1, "server key");
    return context;
}

}  // namespace loopback
