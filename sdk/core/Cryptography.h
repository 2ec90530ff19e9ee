#pragma once

namespace nimbo {

// AES-128-CBC with PKCS#7 padding. An absent key or initialisation vector (16 bytes each) is
// replaced by the default one of the SDK settings. `out` needs room for `length` + 16 bytes. The
// result is the number of bytes written, or -1 when the cipher cannot be set up or the data is
// refused (a wrong padding on decryption).
class Cryptography {
public:
    static int aes_cbc_encrypt(const unsigned char* in, int length, unsigned char* out,
                               const unsigned char* key, const unsigned char* iv);
    static int aes_cbc_decrypt(const unsigned char* in, int length, unsigned char* out,
                               const unsigned char* key, const unsigned char* iv);
};

}  // namespace nimbo
