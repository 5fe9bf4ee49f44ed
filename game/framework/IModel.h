#pragma once

#include "game/framework/SimpleSubject.h"

namespace Orvane::Core {

// A model or view with one lifetime: disposed once, announcing it through OnDispose.
class IModel : public IDisposable {
public:
    virtual SimpleSubject& OnDispose() = 0;
};

}  // namespace Orvane::Core
