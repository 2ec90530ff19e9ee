#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <zlib.h>

#include "sdk/core/Cryptography.h"
#include "sdk/core/SdkSettings.h"
#include "sdk/core/ZipUtil.h"

namespace {

using nimbo::Cryptography;
using nimbo::ZipUtil;

std::string inflateWithZlib(const std::vector<unsigned char>& gz) {
    z_stream stream{};
    EXPECT_EQ(inflateInit2(&stream, 15 + 16), Z_OK);  // gzip wrapper only
    stream.next_in = const_cast<Bytef*>(gz.data());
    stream.avail_in = static_cast<uInt>(gz.size());
    std::string out;
    char chunk[4096];
    int code = Z_OK;
    while (code == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        code = inflate(&stream, Z_NO_FLUSH);
        out.append(chunk, sizeof chunk - stream.avail_out);
    }
    EXPECT_EQ(code, Z_STREAM_END);
    inflateEnd(&stream);
    return out;
}

TEST(ZipUtil, GzipRoundTripsThroughZlib) {
    std::string incompressible;
    unsigned state = 12345;
    for (int i = 0; i < 100000; ++i) {
        state = state * 1103515245u + 12345u;
        incompressible += static_cast<char>(state >> 24);
    }
    const std::string texts[] = {"{\"/sta/start\":[{\"key\":1}]}", std::string(1 << 20, 'a'), incompressible,
                                 std::string("\0bytes\0", 7)};
    for (const std::string& text : texts) {
        std::vector<unsigned char> out = {1, 2, 3};
        ASSERT_TRUE(ZipUtil::gzipCompress(text, out));
        ASSERT_GE(out.size(), 18u);
        EXPECT_EQ(out[0], 0x1f);
        EXPECT_EQ(out[1], 0x8b);
        EXPECT_EQ(inflateWithZlib(out), text);
    }
    std::vector<unsigned char> untouched = {9};
    EXPECT_FALSE(ZipUtil::gzipCompress("", untouched));
    EXPECT_EQ(untouched, std::vector<unsigned char>{9});
}

std::vector<unsigned char> bytes(const char* hex) {
    std::vector<unsigned char> out;
    for (const char* p = hex; p[0] && p[1]; p += 2) {
        out.push_back(static_cast<unsigned char>(std::stoi(std::string(p, 2), nullptr, 16)));
    }
    return out;
}

TEST(Cryptography, AesCbcWithPkcs7Padding) {
    // The first block of the published AES-128-CBC example vector; one block of padding follows.
    const auto key = bytes("2b7e151628aed2a6abf7158809cf4f3c");
    const auto iv = bytes("000102030405060708090a0b0c0d0e0f");
    const auto plain = bytes("6bc1bee22e409f96e93d7e117393172a");
    unsigned char cipher[64];
    ASSERT_EQ(Cryptography::aes_cbc_encrypt(plain.data(), 16, cipher, key.data(), iv.data()), 32);
    EXPECT_EQ(std::vector<unsigned char>(cipher, cipher + 16), bytes("7649abac8119b246cee98e9b12e9197d"));
    unsigned char back[64];
    ASSERT_EQ(Cryptography::aes_cbc_decrypt(cipher, 32, back, key.data(), iv.data()), 16);
    EXPECT_EQ(std::vector<unsigned char>(back, back + 16), plain);

    // A flipped last byte breaks the padding: refused.
    cipher[31] ^= 0x01;
    EXPECT_EQ(Cryptography::aes_cbc_decrypt(cipher, 32, back, key.data(), iv.data()), -1);
}

TEST(Cryptography, AbsentKeyAndIvAreTheSettingsDefaults) {
    const std::string& defaultKey = nimbo::SdkSettings::get().kAesDefaultKey;
    const std::string& defaultIv = nimbo::SdkSettings::get().kAesDefaultIV;
    ASSERT_EQ(defaultKey.size(), 16u);
    ASSERT_EQ(defaultIv.size(), 16u);
    const std::string message = "a message of 27 bytes......";
    const auto* in = reinterpret_cast<const unsigned char*>(message.data());
    unsigned char implicit[64];
    unsigned char explicitly[64];
    const int length =
        Cryptography::aes_cbc_encrypt(in, static_cast<int>(message.size()), implicit, nullptr, nullptr);
    ASSERT_EQ(length, 32);
    ASSERT_EQ(Cryptography::aes_cbc_encrypt(in, static_cast<int>(message.size()), explicitly,
                                            reinterpret_cast<const unsigned char*>(defaultKey.data()),
                                            reinterpret_cast<const unsigned char*>(defaultIv.data())),
              32);
    EXPECT_EQ(std::vector<unsigned char>(implicit, implicit + 32),
              std::vector<unsigned char>(explicitly, explicitly + 32));
    unsigned char back[64];
    ASSERT_EQ(Cryptography::aes_cbc_decrypt(implicit, length, back, nullptr, nullptr), 27);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(back), 27), message);
}

}  // namespace
