#pragma once

#include <memory>
#include <string>

#include "engine/core/Color.h"

namespace Engine {

// Post-processing settings of a scene, loaded from a data file under "Volume/". Neutral values leave
// the image unchanged.
struct VolumeProfile {
    float exposure = 0.0f;    // stops: the image is multiplied by 2^exposure
    float contrast = 0.0f;    // -1 .. 1 around mid grey
    float saturation = 0.0f;  // -1 (grey) .. 1 (twice as saturated)
    Color tint = Color::white();
    float vignetteIntensity = 0.0f;  // 0 .. 1 darkening at the corners
    float vignetteSmoothness = 0.5f;
    Color vignetteColor = Color::black();

    // True when every setting leaves the image unchanged.
    bool IsNeutral() const;

    // The profile at a resource path such as "Volume/Volume_Stage_Ice". A missing file is logged once
    // and gives a neutral profile; a field of the wrong type throws Error naming the path.
    static std::shared_ptr<const VolumeProfile> Load(const std::string& resourcePath);
};

}  // namespace Engine
