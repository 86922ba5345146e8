/// Pictures on a canvas.
#pragma once

#include "engine/render/assets.h"
#include "engine/widgets/graphic.h"

namespace glint {

/// A graphic that may be painted with a material of its choice.
class MaterialGraphic : public Graphic {
public:
    MaterialPtr material;  ///< None: the default.

    static void Describe(TypeBuilder<MaterialGraphic>& type);

    /// Swaps the material for a private copy at first use, and returns that.
    const MaterialPtr& OwnMaterial();

private:
    std::weak_ptr<Material> _copy;
};

enum class ImageMode {
    Sliced,  ///< Stretched, except for the sprite's border if it has one.
    Simple,  ///< Stretched, border and all.
    Fitted,  ///< As large as fits without distortion.
    Tiled,   ///< Repeated from the bottom left.
};

enum class FillFrom { Left, Bottom, Right, Top };

/// A sprite or, without one, a plain rectangle of its colour.
class Image final : public MaterialGraphic {
public:
    SpritePtr sprite;
    ImageMode mode = ImageMode::Sliced;
    float detailScale = 1;  ///< Of borders and tiles.
    float fill = 1;         ///< The part that is shown; the rest is cut off.
    FillFrom fillFrom = FillFrom::Left;

    static void Describe(TypeBuilder<Image>& type);

    float PreferredWidth() const override { return NaturalSize().x; }
    float PreferredHeight(float) const override { return NaturalSize().y; }

    /// Where it draws, in its widget's units: the part that it fills and, of a sprite that is neither sliced nor
    /// tiled, only the part of the picture that holds anything.
    Rect DrawnArea() const;

private:
    void Paint(DrawQueue& queue, const Mat4& toWorld, Color shade) const override;
    bool IsSliced() const;
    /// Zero for a picture that is made to take any size.
    Vec2 NaturalSize() const;
    Rect PictureArea() const;
    Rect FilledPart(Rect area) const;
};

/// A texture, such as a camera's target.
class RawImage final : public MaterialGraphic {
public:
    TexturePtr texture;
    Rect uv{{0, 0}, {1, 1}};

    static void Describe(TypeBuilder<RawImage>& type);

private:
    void Paint(DrawQueue& queue, const Mat4& toWorld, Color shade) const override;
};

}  // namespace glint
