#pragma once

namespace Project {

// Keeps the sound manager's music and sound volumes on the saved preferences: applied at once and
// again, in the same frame, whenever the preference record is saved.
class SettingsVolumes {
public:
    // Applies the saved volumes and follows later saves; a second call changes nothing.
    static void Install();
    static void Apply();
};

}  // namespace Project
