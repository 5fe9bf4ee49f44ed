#pragma once

#include <memory>
#include <string>

#include "engine/render/VolumeProfile.h"
#include "engine/scene/Component.h"

namespace Engine {

// A global post-processing volume; the most recently enabled one applies.
class Volume : public Component {
public:
    std::shared_ptr<const VolumeProfile> profile;

    // Replaces the profile by the one at a resource path ("Volume/Volume_Stage_Ice").
    void SetProfile(const std::string& resourcePath) { profile = VolumeProfile::Load(resourcePath); }

    void OnEnable() override;
    void OnDisable() override;
    static Volume* active();
};

}  // namespace Engine
