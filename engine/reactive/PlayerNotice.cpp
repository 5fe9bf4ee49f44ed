/*
 * Sends each message through one shared subject, or to stderr when that has no live observers.
 */
#include "engine/reactive/PlayerNotice.h"

#include <cstdio>

namespace Engine {

void PlayerNotice::Show(const std::string& message) {
    if (Channel().ObserverCount() == 0) {
        std::fprintf(stderr, "zenkel: %s\n", message.c_str());
        return;
    }
    Channel().OnNext(message);
}

const Subject<std::string>& PlayerNotice::Shown() {
    return Channel();
}

Subject<std::string>& PlayerNotice::Channel() {
    // Built on first use, so it exists whichever caller comes first.
    static Subject<std::string> channel;
    return channel;
}

}  // namespace Engine
