#pragma once

#include <functional>
#include <string>

namespace nimbo {

// The SDK's one error reporter. With an error callback installed, each report becomes one event on
// the SDK loop, named "NBError_" followed by the name of its domain.
class Error {
public:
    // A fixed underlying type: reporters pass values outside the named ones (compression uses 8).
    enum Domain : int {
        NoError = 0,
        Undefine = 1,
        JsonError = 2,
        NetworkError = 3,
        FileSystemError = 4,
        DatabaseError = 5,
        ServerReturnError = 6,
        StoreError = 7,
    };
    using Callback =
        std::function<void(const std::string& name, const std::string& event, const std::string& reason)>;

    Error(Domain domain, std::string event, std::string reason);
    virtual ~Error() = default;

    virtual Domain getErrorDomain() const;
    virtual void setErrorDomain(Domain domain);
    virtual const std::string& getEvent() const;
    virtual void setEvent(const std::string& event);
    virtual const std::string& getReason() const;
    virtual void setReason(const std::string& reason);

    // The name of a domain; a value outside the table has the name of Undefine.
    static const char* domainName(int domain);

    // Replaces the callback; an empty function removes it.
    static void setCallback(Callback callback);
    // Callable from any thread; the callback runs on the SDK loop, in the order of the reports.
    static void handleError(Domain domain, const std::string& event, const std::string& reason);

private:
    Domain domain_;
    std::string event_;
    std::string reason_;
};

}  // namespace nimbo
