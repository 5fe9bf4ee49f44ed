#pragma once

#include <atomic>
#include <memory>

namespace Engine {

// Base of scene objects and components: carries the alive token that Ref<T> watches and an id
// that is unique for the whole run (never handed to a second object, even after this one is gone).
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    std::weak_ptr<const void> AliveToken() const { return aliveToken; }
    int GetInstanceID() const { return instanceId; }

private:
    static inline std::atomic<int> lastInstanceId{0};

    int instanceId = ++lastInstanceId;
    std::shared_ptr<const int> aliveToken = std::make_shared<const int>(0);
};

}  // namespace Engine
