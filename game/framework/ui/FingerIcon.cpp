/*
 * Bobs an icon on a cosine whose phase grows per frame.
 */
#include "game/framework/ui/FingerIcon.h"

#include <cmath>

namespace Orvane::Core {

void FingerIcon::Update() {
    // One cycle takes about 126 frames (2 pi / 0.05), whatever the frame time.
    a += 0.05f;
    if (icon) {
        icon->SetLocalPosition({0.0f, std::cos(a) * 0.2f, 0.0f});
    }
}

void FingerIcon::Bind(FingerIcon& finger, Engine::FieldReader& fields) {
    fields.Read("icon", finger.icon);
}

}  // namespace Orvane::Core
