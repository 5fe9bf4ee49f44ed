#pragma once

namespace Project {

// Registers the template components of the dictionaries, the upgrade path, settings and the debug
// menu.
class DictionaryComponents {
public:
    static void Register();
};

}  // namespace Project
