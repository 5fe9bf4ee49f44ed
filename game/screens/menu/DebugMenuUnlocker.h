#pragma once

#include <vector>

#include "engine/resources/FieldReader.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace Project {

// The hidden switch of the debug flag: tapping the triggers in order, pass after pass, flips it on
// the pass after `maxCount` complete ones. A wrong tap starts the count again.
class DebugMenuUnlocker : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::Button>> triggers;
    int triggerIndex = 0;
    int count = 0;
    // Passes allowed before the switch on a phone, and on desktop, where the game is authored.
    int maxCount = 4;
    int maxCountOnDesktop = 1;

    void OnTriggerClick(int index);
    int MaxCount() const;

    void Awake() override;
    static void Bind(DebugMenuUnlocker& self, Engine::FieldReader& fields);
};

}  // namespace Project
