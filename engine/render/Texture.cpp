/*
 * Holds an image with its label and hands out shared textures: two built-in ones and those loaded
 * by path. Load goes through a cache of weak pointers, so a path yields the same object while
 * somebody still owns it and is read again afterwards.
 */
#include "engine/render/Texture.h"

#include <map>
#include <set>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace Engine {

Texture::Texture(Image pixels, std::string debugName)
    : image(std::move(pixels)), label(std::move(debugName)) {}

// The GPU side is released by the renderer, which owns the context.
Texture::~Texture() = default;

std::shared_ptr<Texture> Texture::White() {
    static auto white = std::make_shared<Texture>(Image(1, 1, Color::white()), "white");
    return white;
}

std::shared_ptr<Texture> Texture::MissingPlaceholder() {
    static std::shared_ptr<Texture> placeholder = [] {
        Image checker(8, 8);
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                // Cells are two pixels wide: (0, 0) gives 0 and dark grey, (2, 0) gives 1 and
                // magenta, (2, 2) gives 2 % 2 = 0 and grey again.
                checker.SetPixel(x, y, ((x / 2 + y / 2) % 2) ? Color(1, 0, 1) : Color(0.1f, 0.1f, 0.1f));
            }
        }
        return std::make_shared<Texture>(std::move(checker), "missing");
    }();
    return placeholder;
}

std::shared_ptr<Texture> Texture::Load(const std::string& resourcePath) {
    static std::map<std::string, std::weak_ptr<Texture>> loaded;
    static std::set<std::string> reported;
    if (auto alive = loaded[resourcePath].lock()) {
        return alive;
    }
    auto image = Resources::LoadImage(resourcePath);
    if (!image) {
        // insert reports true only for a new path, which limits the warning to one per path. The
        // failure itself is not cached, so each later call tries the file again.
        if (reported.insert(resourcePath).second) {
            Log::Warning("Texture not found: " + resourcePath);
        }
        return MissingPlaceholder();
    }
    auto texture = std::make_shared<Texture>(std::move(*image), resourcePath);
    loaded[resourcePath] = texture;
    return texture;
}

}  // namespace Engine
