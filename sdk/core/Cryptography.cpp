/*
 * Runs AES-128-CBC over a whole buffer in one call through OpenSSL's EVP interface. Encryption and
 * decryption differ only in a flag handed to one shared routine, which fills in an absent key or
 * vector from the settings, and no state is kept between calls.
 */
#include "sdk/core/Cryptography.h"

#include <memory>

#include <openssl/evp.h>

#include "sdk/core/SdkSettings.h"

namespace nimbo {
namespace {

int run(bool encrypt, const unsigned char* in, int length, unsigned char* out, const unsigned char* key,
        const unsigned char* iv) {
    if (!in || !out || length < 0) {
        return -1;
    }
    const SdkSettings& settings = SdkSettings::get();
    // Key and vector fall back independently of each other. A default that is not exactly 16 bytes
    // is refused, because the cipher reads 16 bytes whatever the string holds.
    if (!key) {
        if (settings.kAesDefaultKey.size() != 16) {
            return -1;
        }
        key = reinterpret_cast<const unsigned char*>(settings.kAesDefaultKey.data());
    }
    if (!iv) {
        if (settings.kAesDefaultIV.size() != 16) {
            return -1;
        }
        iv = reinterpret_cast<const unsigned char*>(settings.kAesDefaultIV.data());
    }
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                            EVP_CIPHER_CTX_free);
    if (!context ||
        EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key, iv, encrypt ? 1 : 0) != 1) {
        return -1;
    }
    int written = 0;
    if (EVP_CipherUpdate(context.get(), out, &written, in, length) != 1) {
        return -1;
    }
    // The final step handles the padding block, so its output goes after what the update wrote.
    // Encrypting 20 bytes gives 16 + 16 = 32; decrypting those gives 16 + 4 = 20. When it fails,
    // out may already hold decrypted bytes.
    int last = 0;
    if (EVP_CipherFinal_ex(context.get(), out + written, &last) != 1) {
        return -1;
    }
    return written + last;
}

}  // namespace

int Cryptography::aes_cbc_encrypt(const unsigned char* in, int length, unsigned char* out,
                                  const unsigned char* key, const unsigned char* iv) {
    return run(true, in, length, out, key, iv);
}

int Cryptography::aes_cbc_decrypt(const unsigned char* in, int length, unsigned char* out,
                                  const unsigned char* key, const unsigned char* iv) {
    return run(false, in, length, out, key, iv);
}

}  // namespace nimbo
