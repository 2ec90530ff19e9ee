#pragma once

#include <functional>
#include <string>

namespace nimbo {

// The half of every image downloader that does not depend on the kind of entry: where an image
// lies, one conditional fetch of it, and the "doDownload" retry timer that every kind shares.
class DownloadManagerBase {
public:
    // The URL a request goes to and whose entity tag is kept: "" for one of at most one character,
    // "https:" in front of one that begins with "//", else the URL itself.
    static std::string normalizeImageUrl(const std::string& url);
    // "Configs/Images/" and the URL's file name; "" when the URL ends in "/".
    static std::string packagedImagePath(const std::string& url);
    // The cache file's name: the package with dots (and path separators, so that a server's package
    // cannot reach another folder) turned into "_", then "_" and the image URL's file name; "" when
    // either is empty.
    static std::string cachedImageFileName(const std::string& imageURL, const std::string& package);

protected:
    // One fetch of an entry's image, described on the calling thread.
    struct Fetch {
        std::string url;        // normalised: the request's URL and the key of its entity tag
        std::string cachePath;  // where a body goes; "" when the entry can have no cache file
        bool useCacheIfFails = false;
        // Whether a local image (packaged or cached) exists now: asked before the request is sent
        // (the entity tag goes with it only then) and again when it failed.
        std::function<bool()> localImageExists;
    };

    DownloadManagerBase() = default;
    // Leaves the shared retry (only a reset of the process state ends a downloader).
    virtual ~DownloadManagerBase();

    // The packaged copy when it exists, else the cache file in the writable folder `writable`
    // (whether or not it exists); "" when there is neither a packaged copy nor a cache file name,
    // or no writable folder.
    static std::string localPath(const std::string& imageURL, const std::string& package,
                                 const std::string& writable);
    static std::string cachePath(const std::string& imageURL, const std::string& package,
                                 const std::string& writable);
    static bool exists(const std::string& path);
    static std::string writablePath();

    // One GET of the image, revalidated with its stored entity tag. A non-empty 2xx body is written
    // to the cache file on the worker, and only once it is written is the answer's tag kept; 304 is
    // done; an empty body or a failure is done only with `useCacheIfFails` and a local image.
    // Failures are reported, but a host-name failure while the device has no network. `done(ok)`
    // runs once, on the SDK loop.
    static void fetch(const Fetch& image, std::function<void(bool)> done);

    // Joins the downloaders that the shared retry timer restarts; called once the downloader is whole.
    void enroll();
    // (Re)starts the shared "doDownload" timer: in 30 s every downloader whose chain waits for a
    // retry fetches its front entry again, whichever kind scheduled the timer last.
    static void scheduleRetry();
    // The chain waits for the retry: fetch its front entry now.
    virtual void retryIfWaiting() = 0;
};

}  // namespace nimbo
