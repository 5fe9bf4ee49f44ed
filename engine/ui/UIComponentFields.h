#pragma once

namespace Engine {

// Makes the interface components available to templates with their serialized fields.
class UIComponentFields {
public:
    static void RegisterAll();
};

}  // namespace Engine
