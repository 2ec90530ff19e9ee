#pragma once

#include <string>

#include "engine/widgets/Sprite.h"

namespace engine {

// A sprite stretched to a preferred size by nine slices. Headless: the cap insets are recorded in the
// form they were given (a centre rectangle, or the four border widths), and the preferred size is the
// content size (the image size until set). Changing its picture keeps the preferred size.
class NineSliceSprite : public Sprite {
public:
    enum class State { Normal, Grey };
    struct Insets {
        enum class Form { None, CentreRect, Widths };
        Form form = Form::None;
        Rect centre;                                                 // CentreRect form
        float top = 0.0f, bottom = 0.0f, left = 0.0f, right = 0.0f;  // Widths form
        bool operator==(const Insets& o) const {
            return form == o.form && centre == o.centre && top == o.top && bottom == o.bottom &&
                   left == o.left && right == o.right;
        }
    };

    // Nothing when the file is "" or cannot be loaded.
    static NineSliceSprite* create(const std::string& file);
    static NineSliceSprite* create(const std::string& file, const Rect& textureRect, const Rect& capInsets);
    static NineSliceSprite* create(Texture* texture);

    using Sprite::init;
    virtual bool init(const std::string& file, const Rect& textureRect, const Rect& capInsets);
    const char* kindName() const override { return "NineSlice"; }

    void setCapInsets(const Rect& centre);
    void setInsetTop(float width);
    void setInsetBottom(float width);
    void setInsetLeft(float width);
    void setInsetRight(float width);
    const Insets& getInsets() const { return insets_; }

    void setPreferredSize(const Size& size) { setContentSize(size); }
    const Size& getPreferredSize() const { return getContentSize(); }

    void setState(State state) { state_ = state; }
    State getState() const { return state_; }

protected:
    void pictureChanged(const Size& pictureSize) override;

private:
    void useWidths();

    Insets insets_;
    State state_ = State::Normal;
    bool sized_ = false;
};

}  // namespace engine
