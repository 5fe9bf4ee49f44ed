#pragma once

namespace Orvane::Core {

// Makes the interface helpers available to templates with their serialized fields.
class UIHelperFields {
public:
    static void RegisterAll();
};

}  // namespace Orvane::Core
