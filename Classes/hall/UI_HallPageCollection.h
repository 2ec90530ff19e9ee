#pragma once

#include "engine/math/Size.h"
#include "toolkit/PageNode.h"

// Page 2 of the hall: the player's collection of monthly trophies and postcard rewards.
class UI_HallPageCollection : public PageNode {
public:
    UI_HallPageCollection() = default;
    ~UI_HallPageCollection() override = default;

    // Null when init fails. The hall's tab view creates it with the page size.
    static UI_HallPageCollection* create(const engine::Size& size);
    using PageNode::init;
    virtual bool init(const engine::Size& size);
    const char* kindName() const override { return "UI_HallPageCollection"; }
};
