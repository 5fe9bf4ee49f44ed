#pragma once

namespace Engine {

// Which global volume an audio follows. Interface sounds also follow the sound volume, so a player
// who mutes sound effects mutes button clicks too.
enum class AudioChannel { Music, Sound, Interface };

}  // namespace Engine
