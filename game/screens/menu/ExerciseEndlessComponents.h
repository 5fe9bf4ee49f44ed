#pragma once

namespace Project {

// Registers the component types of the story scenes, the exercise entrance and the endless screen.
void RegisterExerciseEndlessComponents();

}  // namespace Project
