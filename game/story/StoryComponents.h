#pragma once

namespace Project {

// Registers the story's component types for templates.
void RegisterStoryComponents();

}  // namespace Project
