// The loopback server as a program, for the desktop host: serves the canned answers until its
// standard input closes or it is told to stop, after printing one JSON line with its ports and the
// test CA's file:  {"plain":<port>,"tls":<port>,"ca":"<path>"}
// Each input line "advance SECONDS" moves the server's clock that far (the host's time away); a line
// "clock SECONDS" fixes it at that time since the epoch and is answered by the same line once it holds
// (the host's virtual time, which moves only when the host says so).
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "BuildSettings.h"
#include "tools/loopback/LoopbackServer.h"

namespace {

void usage() {
    std::fprintf(
        stderr,
        "usage: loopback_server [--package NAME] [--version VERSION] [--list NAME] [--app-config FILE]"
        " [--clock-offset SECONDS]\n");
}

}  // namespace

int main(int argc, char** argv) {
    loopback::CannedOptions options;
    long long clockOffset = 0;
    // The proxy route scrambles with the build's own key: nobody hands the key to this program.
    options.scrambleKey = buildsettings::kS3EncryptedResKey;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--package") == 0 && hasValue) {
            options.package = argv[++i];
        } else if (std::strcmp(argv[i], "--version") == 0 && hasValue) {
            options.version = argv[++i];
        } else if (std::strcmp(argv[i], "--list") == 0 && hasValue) {
            options.localListName = argv[++i];
        } else if (std::strcmp(argv[i], "--app-config") == 0 && hasValue) {
            std::ifstream file(argv[++i], std::ios::binary);
            std::ostringstream text;
            text << file.rdbuf();
            if (!file) {
                std::fprintf(stderr, "loopback_server: cannot read the app configuration %s\n", argv[i]);
                return 2;
            }
            options.appConfigDocument = text.str();
        } else if (std::strcmp(argv[i], "--clock-offset") == 0 && hasValue) {
            const char* text = argv[++i];
            char* end = nullptr;
            errno = 0;
            clockOffset = std::strtoll(text, &end, 10);
            // An empty or partial number, or one out of range, is refused rather than read as a clock.
            if (end == text || *end != '\0' || errno == ERANGE) {
                usage();
                return 2;
            }
        } else {
            usage();
            return 2;
        }
    }
    // Stop on SIGINT or SIGTERM as on the end of the input.
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGINT);
    sigaddset(&stop, SIGTERM);
    sigaddset(&stop, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);

    loopback::Server server;
    server.installCannedDefaults(options);
    server.moveClock(clockOffset);
    std::printf("{\"plain\":%d,\"tls\":%d,\"ca\":\"%s\"}\n", server.plainPort(), server.tlsPort(),
                server.caFile().c_str());
    std::fflush(stdout);

    std::thread([&server] {
        char line[256];
        while (std::fgets(line, sizeof line, stdin)) {
            long long seconds = 0;
            if (std::sscanf(line, "advance %lld", &seconds) == 1) {
                server.moveClock(seconds);
            } else if (std::sscanf(line, "clock %lld", &seconds) == 1) {
                server.setClock(seconds);
                std::printf("clock %lld\n", seconds);
                std::fflush(stdout);
            }
        }
        ::kill(::getpid(), SIGTERM);
    }).detach();
    int signal = 0;
    sigwait(&stop, &signal);
    return 0;
}
