#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/reactive/Disposable.h"
#include "game/framework/AbstractModel.h"

namespace Project {

// Plays random tracks of a list one after another. A track ends by its own play time, which runs in
// real time and stands still while paused, so fast play or a pause never cuts it short.
class MusicRandomizer : public Orvane::Core::AbstractModel {
public:
    static constexpr float gapSeconds = 0.1f;
    static constexpr float pollSeconds = 0.1f;

    void SetMusics(std::vector<std::string> list) { musics = std::move(list); }
    // Logs "No such a music" when the list is empty or the picked track does not play.
    void PlayMusic();
    void WaitAndNext();
    void Dispose() override;

    const std::vector<std::string>& Musics() const { return musics; }
    std::optional<int> Playing() const { return playing; }

private:
    void Poll();

    std::vector<std::string> musics;
    Engine::Disposable d;
    std::optional<int> playing;
    double length = 0;
    double played = 0;
};

}  // namespace Project
