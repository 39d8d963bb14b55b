#pragma once
// What every texture is to its users: a name and a size. Texture2D holds pixels, RenderTexture
// is a target the GPU draws into.
#include <memory>
#include <string>

namespace engine {

class Texture {
  public:
    Texture(std::string name, int width, int height)
        : name_(std::move(name)), width_(width), height_(height) {}
    virtual ~Texture() = default;
    const std::string& name() const { return name_; }
    // Caches key some textures by name, so their owners rename them.
    void SetName(std::string name) { name_ = std::move(name); }
    int width() const { return width_; }
    int height() const { return height_; }

  protected:
    // Textures that load or resize their pixels take the new size.
    void SetSize(int width, int height) {
        width_ = width;
        height_ = height;
    }

  private:
    std::string name_;
    int width_, height_;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
