#pragma once

namespace Project {

// The frame-rate cap (30 saves battery, 60 is smooth) and, on desktop, fullscreen. Kept in the
// game's own settings file "Settings/Display" (shipped defaults, overridden by the player's copy in
// the data folder), so the saved records keep their form.
class SettingsDisplay {
public:
    int frameRateCap = 60;
    bool fullscreen = false;

    static SettingsDisplay Load();
    // False when the player's file could not be written; the player is told why.
    bool Save() const;
    // Sets the frame loop's target rate and, where there is a window, its fullscreen state.
    void Apply() const;

    // Phones have no windowed mode to leave.
    static bool OffersFullscreen();
};

}  // namespace Project
