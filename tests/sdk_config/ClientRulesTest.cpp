// Rules of the configuration client and the image downloader that need no exchange: which entity
// tags are kept, and the names of cached images.
#include <gtest/gtest.h>

#include <string>

#include "sdk/config/AppMoreItem.h"
#include "sdk/config/WebManager.h"
#include "sdk/promo/DownloadManager.h"

namespace {

using nimbo::WebManager;

TEST(WebManager, OnlyAQuotedPrintableTagOnAnETagLineOfItsOwnIsKept) {
    const struct {
        const char* headers;
        const char* tag;
    } cases[] = {
        {"HTTP/1.1 200 OK\r\nETag: \"abc\"\r\n\r\n", "abc"},
        {"ETag: \"first\"\r\nETag: \"second\"\r\n", "first"},
        {"HTTP/1.1 200 OK\r\netag: \"lower\"\r\n", ""},
        {"HTTP/1.1 200 OK\r\nETag: W/\"weak\"\r\n", ""},
        {"HTTP/1.1 200 OK\r\nETag: \"\"\r\n", ""},
        {"HTTP/1.1 200 OK\r\nETag: \"abc\r\nX-Evil: 1\"\r\n", ""},
        {"HTTP/1.1 200 OK\r\nETag: \"no end", ""},
        {"HTTP/1.1 200 OK\r\nX-ETag: \"other\"\r\n", ""},
        {"HTTP/1.1 200 OK\r\nETag: \"t\xc3\xa9\"\r\n", ""},
        {"HTTP/1.1 301 Moved\r\nETag: \"hop\"\r\n\r\nHTTP/1.1 200 OK\r\nETag: \"final\"\r\n", "hop"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WebManager::etagOf(c.headers), c.tag) << c.headers;
    }
}

TEST(DownloadManager, CachedImagesAreNamedAfterThePackageWithoutPathSeparators) {
    using Downloads = nimbo::DownloadManager<nimbo::AppMoreItem>;
    EXPECT_EQ(Downloads::cachedImageFileName("https://h/img/x.png", "a.b.c"), "a_b_c_x.png");
    EXPECT_EQ(Downloads::cachedImageFileName("https://h/img/x.png", "a/../b"), "a____b_x.png");
    EXPECT_EQ(Downloads::cachedImageFileName("https://h/img/", "a.b"), "");
    EXPECT_EQ(Downloads::cachedImageFileName("https://h/img/x.png", ""), "");
    // Without the image, nothing is local.
    nimbo::AppMoreItem item;
    item.setImageURL("https://h/img/x.png");
    item.setPackage("a.b");
    EXPECT_EQ(item.getLocalImagePath(), "");
}

}  // namespace
