#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"

namespace Engine {

// A scene object's voice: plays one sound key through the shared sound manager and stops it when
// the object is disabled or destroyed.
class AudioSource : public Component {
public:
    std::string soundKey;
    // Starts at the object's first frame, so sibling components can still switch it off when created.
    bool playOnAwake = true;
    // Overrides the table's loop flag when set.
    std::optional<bool> loop;

    void Play();
    void Stop();
    bool isPlaying() const;
    // The id of the last play, 0 when none.
    int audioId() const { return currentId; }

    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    int currentId = 0;
};

}  // namespace Engine
