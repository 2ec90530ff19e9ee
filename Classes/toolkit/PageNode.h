#pragma once

#include "engine/scene/Node.h"

// A page of a TabView: told when it becomes the page shown and when it stops being it.
class PageNode : public engine::Node {
public:
    const char* kindName() const override { return "PageNode"; }
    virtual void onPageEnter() {}
    virtual void onPageExit() {}
};
