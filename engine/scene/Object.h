#pragma once

#include <memory>

namespace Engine {

// Base of scene objects and components: carries the alive token that Ref<T> watches.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    std::weak_ptr<const void> AliveToken() const { return aliveToken; }

private:
    std::shared_ptr<const int> aliveToken = std::make_shared<const int>(0);
};

}  // namespace Engine
