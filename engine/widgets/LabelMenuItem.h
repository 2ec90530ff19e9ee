#pragma once

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/widgets/MenuItem.h"

namespace engine {

class Label;

// A menu item shown by a label, its own part; the item is as large as the label. While disabled the
// label shows the disabled colour.
class LabelMenuItem : public MenuItem {
public:
    ~LabelMenuItem() override;
    // Nothing without a label.
    static LabelMenuItem* create(Label* label, MenuCallback callback = nullptr);
    using MenuItem::init;
    virtual bool init(Label* label, MenuCallback callback);
    const char* kindName() const override { return "LabelMenuItem"; }

    Label* getLabel() const { return label_.get(); }
    void setLabel(Label* label);
    void setText(const std::string& text);
    const std::string& getText() const;
    void setDisabledColor(const Color3B& color) { disabledColor_ = color; }
    const Color3B& getDisabledColor() const { return disabledColor_; }
    // The colour the label shows now.
    Color3B getShownColor() const { return isEnabled() ? getColor() : disabledColor_; }

    const Size& getContentSize() const override;
    void setOpacity(uint8_t opacity) override;

private:
    RefPtr<Label> label_;
    Color3B disabledColor_{126, 126, 126};
};

}  // namespace engine
