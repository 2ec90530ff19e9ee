#pragma once

#include "engine/math/Size.h"
#include "toolkit/PageNode.h"

// Page 0 of the hall: today's four daily goals, their score bar and its three chests.
class UI_HallPageDaily : public PageNode {
public:
    UI_HallPageDaily() = default;
    ~UI_HallPageDaily() override = default;

    // Null when init fails. The hall's tab view creates it with the page size.
    static UI_HallPageDaily* create(const engine::Size& size);
    using PageNode::init;
    virtual bool init(const engine::Size& size);
    const char* kindName() const override { return "UI_HallPageDaily"; }
};
