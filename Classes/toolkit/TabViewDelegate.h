#pragma once

// The listener side of a TabView; it has no operations yet.
class TabViewDelegate {
public:
    virtual ~TabViewDelegate() = default;
};
