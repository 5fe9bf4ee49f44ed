/*
 * Maps type names to the functions that create components. Register wraps a type and its binder
 * into a Creator, Add stores it, and Find returns a pointer to it, or null for an unknown name.
 */
#include "engine/resources/ComponentRegistry.h"

#include <map>

namespace Engine {

namespace {
std::map<std::string, ComponentRegistry::Creator, std::less<>>& Creators() {
    // Built on first use, so registration during static initialisation works in any order.
    // std::less<> allows lookup by string_view without building a string.
    static std::map<std::string, ComponentRegistry::Creator, std::less<>> creators;
    return creators;
}
}  // namespace

void ComponentRegistry::Add(const std::string& typeName, Creator creator) {
    // Registering a name again replaces its creator.
    Creators()[typeName] = std::move(creator);
}

bool ComponentRegistry::Has(std::string_view typeName) {
    return Find(typeName) != nullptr;
}

const ComponentRegistry::Creator* ComponentRegistry::Find(std::string_view typeName) {
    auto& creators = Creators();
    auto found = creators.find(typeName);
    return found == creators.end() ? nullptr : &found->second;
}

}  // namespace Engine
