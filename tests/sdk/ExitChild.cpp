// Queues work on the SDK worker and a request to a slow server, then returns from main at once: the
// process must end cleanly while those threads are still busy. Argument: the URL of the slow route.
#include <chrono>
#include <thread>
#include <vector>

#include "sdk/core/AsyncTask.h"
#include "sdk/core/Error.h"
#include "sdk/core/Singleton.h"
#include "sdk/core/network/HttpClient.h"

namespace {

// Like the SDK's queue owners: its tasks use it, and its destructor stops the worker before it
// frees what they use.
class Recorder : public nimbo::Singleton<Recorder> {
public:
    void add(int row) { rows_->push_back(row); }
    ~Recorder() {
        nimbo::stopAsyncTaskWorker();
        delete rows_;
        rows_ = nullptr;
    }

private:
    friend class nimbo::Singleton<Recorder>;
    Recorder() = default;
    std::vector<int>* rows_ = new std::vector<int>();
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        return 2;
    }
    Recorder::getInstance();
    for (int i = 0; i < 200; ++i) {
        nimbo::addAsyncTask(
            [i] {
                std::this_thread::sleep_for(std::chrono::microseconds(200));
                Recorder::getInstance()->add(i);
                return true;
            },
            [](bool) {});
    }
    auto request = std::make_shared<nimbo::network::HttpRequest>();
    request->setRequestType(nimbo::network::HttpRequest::Type::GET);
    request->setUrl(argv[1]);
    request->setResponseCallback(
        [](nimbo::network::HttpClient*, std::shared_ptr<nimbo::network::HttpResponse>) {});
    nimbo::network::HttpClient::getInstance()->sendImmediate(request);
    nimbo::Error::handleError(nimbo::Error::NetworkError, "ExitChild", "leaving");
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return 0;
}
