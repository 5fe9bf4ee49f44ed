/*
 * Fills the component registry with the interface helpers, pairing each type with the string name
 * it is registered under and, for all but one, the static Bind that reads its serialized fields.
 * The calls do not depend on each other and keep no state here.
 */
#include "game/framework/ui/UIHelperFields.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/framework/ui/AudioSoundDelay.h"
#include "game/framework/ui/AutoEnlarge.h"
#include "game/framework/ui/ButtonSound.h"
#include "game/framework/ui/CommonContainer.h"
#include "game/framework/ui/CommonListElement.h"
#include "game/framework/ui/FingerIcon.h"
#include "game/framework/ui/GestureHandler.h"
#include "game/framework/ui/LimitedCanvas.h"
#include "game/framework/ui/Looker.h"
#include "game/framework/ui/MaterialSwitch.h"
#include "game/framework/ui/MovableUI.h"
#include "game/framework/ui/ParticleCollision.h"
#include "game/framework/ui/ParticleSoundSystem.h"
#include "game/framework/ui/ScaleObject.h"
#include "game/framework/ui/SelfRotate.h"

namespace Orvane::Core {

void UIHelperFields::RegisterAll() {
    using Engine::ComponentRegistry;
    // The second argument is a static function taking the component and an Engine::FieldReader, in
    // the shape of SelfRotate::Bind, which reads isPlay and rotationAxis by name.
    ComponentRegistry::Register<CommonContainer>("CommonContainer", &CommonContainer::Bind);
    ComponentRegistry::Register<CommonListElement>("CommonListElement", &CommonListElement::Bind);
    ComponentRegistry::Register<LimitedCanvas>("LimitedCanvas", &LimitedCanvas::Bind);
    // Registered without a Bind, so this call supplies nothing that would read serialized fields
    // into it.
    ComponentRegistry::Register<GestureHandler>("GestureHandler");
    ComponentRegistry::Register<MovableUI>("MovableUI", &MovableUI::Bind);
    ComponentRegistry::Register<ScaleObject>("ScaleObject", &ScaleObject::Bind);
    ComponentRegistry::Register<AutoEnlarge>("AutoEnlarge", &AutoEnlarge::Bind);
    // Only the fields named in SelfRotate::Bind are read there; a new field needs a Read line in
    // it as well.
    ComponentRegistry::Register<SelfRotate>("SelfRotate", &SelfRotate::Bind);
    ComponentRegistry::Register<FingerIcon>("FingerIcon", &FingerIcon::Bind);
    ComponentRegistry::Register<Looker>("Looker", &Looker::Bind);
    ComponentRegistry::Register<MaterialSwitch>("MaterialSwitch", &MaterialSwitch::Bind);
    ComponentRegistry::Register<ParticleCollision>("ParticleCollision", &ParticleCollision::Bind);
    ComponentRegistry::Register<ButtonSound>("ButtonSound", &ButtonSound::Bind);
    ComponentRegistry::Register<AudioSoundDelay>("AudioSoundDelay", &AudioSoundDelay::Bind);
    ComponentRegistry::Register<ParticleSoundSystem>("ParticleSoundSystem", &ParticleSoundSystem::Bind);
}

}  // namespace Orvane::Core
