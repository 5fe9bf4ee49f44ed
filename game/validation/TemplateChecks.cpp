/*
 * Builds each template under "Prefabs" once and throws the result away, turning an exception into
 * a report entry. TemplatePaths supplies the sorted list; CheckTemplates then runs it inside a
 * headless application with logging silenced, and puts the former log sink back at the end.
 */
#include "game/validation/TemplateChecks.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Templates.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace Project {

namespace {

// Resource paths ("Prefabs/Demo/DemoWorld") of every template under the root, in a fixed order.
std::vector<std::string> TemplatePaths() {
    std::vector<std::string> paths;
    const std::filesystem::path folder = Engine::Resources::Root() / "Prefabs";
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file(ec) && it->path().extension() == ".json") {
            auto relative = it->path().lexically_relative(Engine::Resources::Root());
            relative.replace_extension();
            paths.push_back(relative.generic_string());
        }
    }
    // Directory iteration has no set order; sorting makes two runs report their faults in the same
    // sequence.
    std::sort(paths.begin(), paths.end());
    return paths;
}

}  // namespace

void CheckTemplates(ValidationReport& report) {
    Engine::Application app(Engine::RunMode::Headless);
    // Warnings of a build (ignored fields) are not faults; the report lists faults only.
    auto previous = Engine::Log::SetSink([](Engine::LogLevel, std::string_view) {});
    for (const auto& path : TemplatePaths()) {
        try {
            Engine::GameObject& root = Engine::Templates::Instantiate(path);
            // Destroyed within the try block, so a fault raised while tearing down is reported
            // against the template too.
            Engine::GameObject::DestroyImmediate(&root);
        } catch (const std::exception& fault) {
            report.Problem(path, "", fault.what());
        }
        // Runs after a failed build as well, so objects left half built do not stay in the scene
        // for the next template.
        Engine::Scene::Current().Clear();
    }
    Engine::Log::SetSink(previous);
}

}  // namespace Project
