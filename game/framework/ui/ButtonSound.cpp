#include "game/framework/ui/ButtonSound.h"

#include "engine/audio/SoundManager.h"

namespace Orvane::Core {

void ButtonSound::OnClick() {
    Engine::SoundManager::Instance().PlayLocalSound(soundKey);
}

}  // namespace Orvane::Core
