/*
 * Turns a template or scene object into a picture on a clear background. RenderTemplate builds the
 * template from a seed, passes it to RenderObject and removes it again. RenderObject measures the
 * world box, places a temporary camera, adds a light when the scene has no main one, and draws
 * into an enlarged target that Downsample shrinks to the asked size. The camera and light join the
 * same scene as the model, so they are destroyed before the picture is returned.
 */
#include "tools/capture/TemplateCapture.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Templates.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Capture {

namespace {

// Gives an empty list as soon as one part is not wholly a number, so Parse sees bad text as a
// wrong count. "8,,180" fails because stof throws on the empty part.
std::vector<float> Numbers(const std::string& text) {
    std::vector<float> values;
    std::stringstream stream(text);
    std::string part;
    while (std::getline(stream, part, ',')) {
        try {
            size_t used = 0;
            values.push_back(std::stof(part, &used));
            // stof stops at the first character it cannot use: "30deg" reads as 30 with 2 of 5
            // characters used, and is refused here.
            if (used != part.size()) {
                return {};
            }
        } catch (const std::exception&) {
            return {};
        }
    }
    return values;
}

// The world box round every drawn mesh under `root`; none when nothing is drawn.
std::optional<Engine::Bounds> WorldBounds(Engine::GameObject& root) {
    glm::vec3 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    bool any = false;
    for (auto* renderer : root.GetComponentsInChildren<Engine::MeshRenderer>()) {
        auto* filter = renderer->gameObject().GetComponent<Engine::MeshFilter>();
        if (!filter || !filter->mesh) {
            continue;
        }
        const Engine::Bounds local = filter->mesh->bounds();
        const glm::mat4 world = renderer->transform().localToWorldMatrix();
        // Each bit of `corner` picks max or min on one axis: 5 is binary 101, so max x, min y, max
        // z. All eight are transformed because a rotation can make any of them the outermost.
        for (int corner = 0; corner < 8; ++corner) {
            const glm::vec3 p((corner & 1) ? local.max.x : local.min.x,
                              (corner & 2) ? local.max.y : local.min.y,
                              (corner & 4) ? local.max.z : local.min.z);
            const glm::vec3 w = glm::vec3(world * glm::vec4(p, 1.0f));
            low = glm::min(low, w);
            high = glm::max(high, w);
        }
        any = true;
    }
    if (!any) {
        return std::nullopt;
    }
    return Engine::Bounds{low, high};
}

}  // namespace

// The count of numbers tells the forms apart: 2 or 3 are angles, 5 or 6 begin with a position, and
// other counts give none. Fields left unset keep the defaults, which is all that "iso" is.
std::optional<CameraSpec> CameraSpec::Parse(const std::string& text) {
    CameraSpec view;
    if (text == "front") {
        view.pitch = 8.0f;
        view.yaw = 180.0f;
        return view;
    }
    if (text == "top") {
        view.pitch = 90.0f;
        view.yaw = 0.0f;
        return view;
    }
    if (text == "iso") {
        return view;
    }
    const std::vector<float> v = Numbers(text);
    if (v.size() == 2 || v.size() == 3) {
        view.pitch = v[0];
        view.yaw = v[1];
        if (v.size() == 3) {
            view.fieldOfView = v[2];
        }
        return view;
    }
    if (v.size() == 5 || v.size() == 6) {
        view.position = glm::vec3(v[0], v[1], v[2]);
        view.pitch = v[3];
        view.yaw = v[4];
        if (v.size() == 6) {
            view.fieldOfView = v[5];
        }
        return view;
    }
    return std::nullopt;
}

Engine::Image TemplateCapture::RenderTemplate(const std::string& templatePath, glm::ivec2 size,
                                              const CameraSpec& camera, uint32_t seed) {
    if (!Engine::Templates::Exists(templatePath)) {
        throw Engine::Error("no template " + templatePath);
    }
    // Seeding comes before Instantiate so that random choices made during the build repeat for the
    // same seed.
    Engine::Random::InitState(seed);
    Engine::GameObject& root = Engine::Templates::Instantiate(templatePath);
    try {
        Engine::Image picture = RenderObject(root, size, camera);
        Engine::GameObject::DestroyImmediate(&root);
        return picture;
    } catch (...) {
        // A template left behind by a failed render would stand in the scene for the next picture.
        Engine::GameObject::DestroyImmediate(&root);
        throw;
    }
}

Engine::Image TemplateCapture::RenderObject(Engine::GameObject& root, glm::ivec2 size,
                                            const CameraSpec& view) {
    if (size.x <= 0 || size.y <= 0 || size.x * supersample > Engine::Image::kMaxSide ||
        size.y * supersample > Engine::Image::kMaxSide) {
        throw Engine::Error("picture size " + std::to_string(size.x) + "x" + std::to_string(size.y) +
                            " is out of range");
    }
    // Measured before the camera object exists, so throwing here leaves nothing to clean up.
    const auto bounds = WorldBounds(root);
    if (!bounds) {
        throw Engine::Error(root.name + " draws nothing to take a picture of");
    }
    Engine::GameObject& cameraObject = Engine::GameObject::Create("Capture Camera");
    cameraObject.transform().SetEulerAngles({view.pitch, view.yaw, 0.0f});
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    camera.fieldOfView = view.fieldOfView;
    camera.backgroundColor = Engine::Color(0, 0, 0, 0);
    const glm::vec3 centre = bounds->center();
    // The floor keeps the distance above zero when the box is a single point.
    const float radius = std::max(glm::length(bounds->extents()), 0.01f);
    const float aspect = float(size.x) / float(size.y);
    // The narrower of the two view angles decides how far back the whole sphere fits.
    const float halfVertical = glm::radians(view.fieldOfView) * 0.5f;
    // In an upright picture the sides are the tighter limit: at 30 degrees and aspect 0.5,
    // atan(tan(15) * 0.5) gives about 7.6 degrees instead of 15.
    const float halfNarrow = aspect < 1.0f ? std::atan(std::tan(halfVertical) * aspect) : halfVertical;
    // Sine rather than tangent, because the edge of the view has to touch the sphere, not pass
    // through it. Radius 1, half angle 15 degrees and fill 0.9 give 1 / 0.2588 / 0.9, about 4.29.
    const float distance = radius / std::sin(halfNarrow) / std::max(view.fill, 0.05f);
    // forward() follows the angles set above, so the turn must come before the placing.
    cameraObject.transform().SetPosition(
        view.position ? *view.position : centre - cameraObject.transform().forward() * distance);
    // The sphere spans distance - radius to distance + radius, so both planes leave a margin. The
    // near plane must stay above zero for a perspective view.
    camera.nearClipPlane = std::max(0.01f, distance - radius * 2.0f);
    camera.farClipPlane = distance + radius * 4.0f + 10.0f;
    // The fitted distance says nothing about a camera placed by hand, so that one gets a fixed
    // range.
    if (view.position) {
        camera.nearClipPlane = 0.1f;
        camera.farClipPlane = 1000.0f;
    }
    Engine::GameObject* lightObject = nullptr;
    if (!Engine::Light::main()) {
        // A key light from the upper left in front, as the game's boards are lit.
        lightObject = &Engine::GameObject::Create("Capture Light");
        lightObject->transform().SetEulerAngles({50.0f, -35.0f, 0.0f});
        auto& light = lightObject->AddComponent<Engine::Light>();
        light.intensity = 1.0f;
        light.shadows = false;
    }
    Engine::RenderTexture target(size.x * supersample, size.y * supersample);
    if (!target.ok()) {
        Engine::GameObject::DestroyImmediate(&cameraObject);
        if (lightObject) {
            Engine::GameObject::DestroyImmediate(lightObject);
        }
        throw Engine::Error("no offscreen picture could be made");
    }
    renderer.Render(0, 0, nullptr, &camera, &target);
    Engine::Image picture = Downsample(target.ReadPixels(), supersample);
    Engine::GameObject::DestroyImmediate(&cameraObject);
    if (lightObject) {
        Engine::GameObject::DestroyImmediate(lightObject);
    }
    return picture;
}

Engine::Image Downsample(const Engine::Image& image, int factor) {
    if (factor <= 1) {
        return image;
    }
    // Whole-number division drops leftover pixels: a side of 5 with factor 2 gives 2.
    Engine::Image out(image.width / factor, image.height / factor);
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int dy = 0; dy < factor; ++dy) {
                for (int dx = 0; dx < factor; ++dx) {
                    const Engine::Color c = image.GetPixel(x * factor + dx, y * factor + dy);
                    r += c.r * c.a;
                    g += c.g * c.a;
                    b += c.b * c.a;
                    a += c.a;
                }
            }
            const float n = float(factor * factor);
            // Colour is divided by the summed alpha, and alpha by the pixel count. One opaque red
            // and three clear pixels in a 2 x 2 block give full red at alpha 0.25, not a dark red.
            out.SetPixel(x, y, a > 0 ? Engine::Color(r / a, g / a, b / a, a / n) : Engine::Color(0, 0, 0, 0));
        }
    }
    return out;
}

}  // namespace Capture
