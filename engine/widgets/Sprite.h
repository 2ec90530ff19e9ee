#pragma once

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/widgets/BlendFunc.h"

namespace engine {

class SpriteFrame;
class Texture;

// A node that shows one texture, or a rectangle of one. It keeps the texture name the game gave, so
// screens can be checked by their pictures. A sprite made from a missing file is not made at all;
// giving an existing sprite a missing file keeps its current picture.
class Sprite : public Node {
public:
    Sprite();
    ~Sprite() override;

    // An empty sprite, with no texture (the base of sprites that only hold other nodes).
    static Sprite* create();
    // Nothing when the file is "" or cannot be loaded.
    static Sprite* create(const std::string& file);
    static Sprite* create(Texture* texture);
    static Sprite* create(Texture* texture, const Rect& rect);
    static Sprite* createFromFrame(SpriteFrame* frame);
    // Nothing when no frame of that name is registered.
    static Sprite* createFromFrameName(const std::string& frameName);

    bool init() override;
    virtual bool init(const std::string& file);
    virtual bool init(Texture* texture);
    virtual bool init(Texture* texture, const Rect& rect);
    virtual bool init(SpriteFrame* frame);
    const char* kindName() const override { return "Sprite"; }

    // Replaces the picture; position, scale and flips stay, the content size becomes the new image's.
    // A missing file keeps the current texture, size and name, and returns false.
    bool setTexture(const std::string& file);
    void setTexture(Texture* texture);
    void setTexture(Texture* texture, const Rect& rect);
    // A texture loaded already, shown under the file name the game gave for it.
    void setTexture(Texture* texture, const std::string& file);
    void setSpriteFrame(SpriteFrame* frame);
    bool setSpriteFrame(const std::string& frameName);
    Texture* getTexture() const { return texture_.get(); }
    // The file or frame name the game gave for the picture; "" for an empty sprite.
    const std::string& getTextureName() const { return textureName_; }
    const Rect& getTextureRect() const { return textureRect_; }

    // Flips mirror only the picture, never the children.
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }

    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }
    // The engine's grey-scale look.
    void setGreyScale(bool grey) { greyScale_ = grey; }
    bool isGreyScale() const { return greyScale_; }

protected:
    // Every picture change ends here, with the name to remember.
    void setPicture(Texture* texture, const Rect& rect, const std::string& name);
    // Called after the picture changed; the base sets the content size to the picture's size.
    virtual void pictureChanged(const Size& pictureSize);

private:
    RefPtr<Texture> texture_;
    std::string textureName_;
    Rect textureRect_;
    bool flippedX_ = false;
    bool flippedY_ = false;
    BlendFunc blend_;
    bool greyScale_ = false;
};

}  // namespace engine
