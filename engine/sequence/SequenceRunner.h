#pragma once

#include "engine/scene/Component.h"

namespace Engine {

// Added to the object of a sequence's host: when the object is deactivated or destroyed, the
// sequences hosted on it stop while their host still exists.
class SequenceRunner : public Component {
public:
    void OnDisable() override;
};

}  // namespace Engine
