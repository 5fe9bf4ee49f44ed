/*
 * Counts taps on a row of trigger buttons and toggles the saved debug flag once enough full passes
 * are made. Awake ties each button present to its index, OnTriggerClick keeps the progress between
 * taps, and a toggle is saved before the notice appears.
 */
#include "game/screens/menu/DebugMenuUnlocker.h"

#include "game/progress/DataManager.h"
#include "game/progress/DebugData.h"
#include "game/screens/menu/DictionaryPorts.h"
#include "game/screens/menu/SettingsDisplay.h"

namespace Project {

void DebugMenuUnlocker::Awake() {
    for (size_t i = 0; i < triggers.size(); ++i) {
        if (triggers[i]) {
            // `i` is captured by value, so each button keeps reporting its own index after the
            // loop has ended.
            triggers[i]->onClick.AddListener([this, i] { OnTriggerClick(static_cast<int>(i)); });
        }
    }
}

int DebugMenuUnlocker::MaxCount() const {
    return SettingsDisplay::OffersFullscreen() ? maxCountOnDesktop : maxCount;
}

void DebugMenuUnlocker::OnTriggerClick(int index) {
    if (index != triggerIndex) {
        count = 0;
        return;
    }
    ++triggerIndex;
    if (triggerIndex < static_cast<int>(triggers.size())) {
        return;
    }
    triggerIndex = 0;
    ++count;
    // With the default of 4 the fifth full pass gets through; with the desktop default of 1, the
    // second does.
    if (count <= MaxCount()) {
        return;
    }
    count = 0;
    DebugData& debug = DataManager<DebugData>::Data();
    const bool wasOn = debug.debugMode;
    debug.debugMode = !wasOn;
    DataManager<DebugData>::Save();
    DictionaryPorts::Notice(wasOn ? "Debug mode disabled" : "Debug mode enabled");
}

void DebugMenuUnlocker::Bind(DebugMenuUnlocker& self, Engine::FieldReader& fields) {
    fields.Read("triggers", self.triggers);
    fields.Read("maxCount", self.maxCount);
    fields.Read("maxCountOnDesktop", self.maxCountOnDesktop);
}

}  // namespace Project
