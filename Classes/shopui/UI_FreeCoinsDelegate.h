#pragma once

#include <string>

// What an observer of the free-coins dialog hears: the dialog has closed (its close animation ended).
class UI_FreeCoinsDelegate {
public:
    virtual void FreeCoinsClosed(int code, const std::string& tag) = 0;

protected:
    ~UI_FreeCoinsDelegate() = default;
};
