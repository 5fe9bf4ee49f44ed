/*
 * Declares the factories that build screens and modals, and the navigator that holds screen
 * factories in a history and a queue, along with the model now shown.
 */
#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "game/framework/AbstractModel.h"
#include "game/framework/IModel.h"

namespace Orvane::Core {

class IScreenFactory {
public:
    virtual ~IScreenFactory() = default;
    virtual bool History() const = 0;
    virtual std::shared_ptr<IModel> Instantiate() = 0;
};

class IModalFactory {
public:
    virtual ~IModalFactory() = default;
    virtual std::shared_ptr<AbstractModel> Instantiate() = 0;
};

// A stack-and-queue navigator over screen factories.
class ScreenManager {
public:
    static ScreenManager& Instance();

    void Reset(std::shared_ptr<IScreenFactory> factory);
    void Transit(std::shared_ptr<IScreenFactory> factory, bool replace);
    void Replace(std::shared_ptr<IScreenFactory> factory) { Transit(std::move(factory), true); }
    // Only stores the factory; nothing is shown until a caller takes it with Dequeue and passes it
    // on.
    void Enque(std::shared_ptr<IScreenFactory> factory) { queue.push_back(std::move(factory)); }
    std::shared_ptr<IScreenFactory> Dequeue();
    void Back();
    void Root();
    void Reload();
    void Instantiate(std::shared_ptr<IScreenFactory> factory);
    void DeleteOldLayer();

    size_t Depth() const { return factories.size(); }

private:
    // Oldest first; the back is the entry Reload builds again.
    std::vector<std::shared_ptr<IScreenFactory>> factories;
    // May be missing from `factories`, as when its History is false.
    std::shared_ptr<IScreenFactory> currentFactory;
    std::shared_ptr<IModel> currentModel;
    std::deque<std::shared_ptr<IScreenFactory>> queue;
};

}  // namespace Orvane::Core
