#pragma once

#include <memory>
#include <vector>

#include "game/framework/IModel.h"

namespace Orvane::Core {

// A model that owns disposables and releases them, in insertion order, when disposed.
class AbstractModel : public IModel {
public:
    ~AbstractModel() override = default;

    SimpleSubject& OnDispose() override { return onDispose; }
    void Dispose() override;
    bool disposed() const { return isDisposed; }

    std::vector<std::shared_ptr<IDisposable>> disposables;

private:
    SimpleSubject onDispose;
    bool isDisposed = false;
};

}  // namespace Orvane::Core
