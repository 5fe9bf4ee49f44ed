#pragma once

#include <string>

#include "game/framework/Singleton.h"

namespace Project {

// The platform sign-in hook. There is no sign-in yet beyond the title screen's guest start.
class FirebaseAuthManager : public Orvane::Core::Singleton<FirebaseAuthManager> {
public:
    std::string googleProviderID = "playgames.google.com";

    // Erases the local progress: the saved record becomes empty and the next read starts afresh.
    void SignOut();
};

}  // namespace Project
