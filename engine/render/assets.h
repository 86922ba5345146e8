/// Handles to the things that are drawn, for headers that only need to hold one.
#pragma once

#include <memory>

namespace glint {

class Data;
class Material;
class Mesh;
class Shader;
class Sprite;
class Texture;

using MaterialPtr = std::shared_ptr<Material>;
using MeshPtr = std::shared_ptr<Mesh>;
using ShaderPtr = std::shared_ptr<const Shader>;
using SpritePtr = std::shared_ptr<const Sprite>;
using TexturePtr = std::shared_ptr<Texture>;

}  // namespace glint
