/*
 * Packs small pictures into one square GL texture and returns where each one lies. Place looks a
 * picture up by address, discards an entry that no longer matches, gets a spot from Allocate and
 * calls Upload only when the revision differs. The cursor and shelf height describe the shelf
 * being filled and are only meaningful together with the entries, so a restart resets all three. A
 * current GL context is needed throughout.
 */
#include "engine/render/UIAtlas.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <vector>

#include "engine/render/Texture.h"

namespace Engine {

UIAtlas::UIAtlas() {
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // Reserves storage only; the texels are undefined until Upload writes a region.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSize, kSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

UIAtlas::~UIAtlas() {
    glDeleteTextures(1, &name);
}

std::optional<glm::ivec2> UIAtlas::Allocate(glm::ivec2 size) {
    // One border texel on each side: a 30x20 picture takes up 32x22.
    const glm::ivec2 padded = size + 2;
    // The row is full, so a new shelf starts below the tallest picture of the current one. With
    // the cursor at x = 2000, a padded width of 100 would reach 2100 > 2048 and wraps.
    if (cursor.x + padded.x > kSize) {
        cursor = {0, cursor.y + shelfHeight};
        shelfHeight = 0;
    }
    if (cursor.y + padded.y > kSize) {
        return std::nullopt;
    }
    // Steps past the border, so the result is the first texel of the picture itself.
    const glm::ivec2 origin = cursor + 1;
    cursor.x += padded.x;
    shelfHeight = std::max(shelfHeight, padded.y);
    return origin;
}

void UIAtlas::Upload(const Texture& texture, glm::ivec2 origin) {
    // The picture with its edge texels repeated around it, so filtering never reaches a neighbour.
    const Image& image = texture.pixels();
    const int w = image.width + 2, h = image.height + 2;
    std::vector<uint8_t> padded(size_t(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        // Shifting by one and clamping repeats the outer rows: for an image 4 high, y = 0..5 reads
        // source rows 0, 0, 1, 2, 3, 3. The columns work the same way.
        const int sy = std::clamp(y - 1, 0, image.height - 1);
        for (int x = 0; x < w; ++x) {
            const int sx = std::clamp(x - 1, 0, image.width - 1);
            std::copy_n(&image.rgba[(size_t(sy) * image.width + sx) * 4], 4,
                        &padded[(size_t(y) * w + x) * 4]);
        }
    }
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, origin.x - 1, origin.y - 1, w, h, GL_RGBA, GL_UNSIGNED_BYTE,
                    padded.data());
}

std::optional<glm::vec4> UIAtlas::Place(const std::shared_ptr<Texture>& texture) {
    const glm::ivec2 size(texture->width(), texture->height());
    // All pictures here share the atlas's linear filter and edge clamping, so a texture that asks
    // for anything else is turned away, as are empty and oversized ones.
    if (size.x <= 0 || size.y <= 0 || size.x > kLargest || size.y > kLargest ||
        texture->filter != Texture::Filter::Bilinear || texture->wrap != Texture::Wrap::Clamp) {
        return std::nullopt;
    }
    auto found = entries.find(texture.get());
    // A recycled address belongs to a new picture.
    if (found != entries.end() && found->second.owner.lock() != texture) {
        entries.erase(found);
        found = entries.end();
    }
    // A resized picture needs a new spot; its old area stays unused until the next restart.
    if (found != entries.end() && found->second.size != size) {
        entries.erase(found);
        found = entries.end();
    }
    if (found == entries.end()) {
        auto origin = Allocate(size);
        if (!origin) {
            // Full: start over with the pictures still alive, then this one.
            std::vector<std::shared_ptr<Texture>> alive;
            // Owning pointers are collected before the entries are cleared, so these textures
            // cannot be destroyed during the repacking.
            for (auto& [key, entry] : entries) {
                if (auto live = entry.owner.lock()) {
                    alive.push_back(std::move(live));
                }
            }
            entries.clear();
            cursor = {0, 0};
            shelfHeight = 0;
            for (const auto& live : alive) {
                if (auto placed = Allocate({live->width(), live->height()})) {
                    // Revision 0 differs from the 1 a texture starts with, so the next Place of
                    // this picture uploads it at its new origin. One that no longer fits gets no
                    // entry and is allocated anew when it is next placed.
                    entries[live.get()] = {live, *placed, {live->width(), live->height()}, 0};
                }
            }
            // Second and last attempt; if the live pictures leave no room, the caller gets none.
            origin = Allocate(size);
            if (!origin) {
                return std::nullopt;
            }
        }
        found = entries.insert_or_assign(texture.get(), Entry{texture, *origin, size, 0}).first;
    }
    Entry& entry = found->second;
    if (entry.revision != texture->revision) {
        Upload(*texture, entry.origin);
        entry.revision = texture->revision;
    }
    // The border is left out of the result. A 64x32 picture at origin (1, 1) gives offset 1/2048
    // in both axes and scale (0.03125, 0.015625).
    return glm::vec4(glm::vec2(entry.origin) / float(kSize), glm::vec2(size) / float(kSize));
}

}  // namespace Engine
