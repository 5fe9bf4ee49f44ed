#pragma once

namespace Project {

// Registers every game and framework component type that templates may name, and connects the
// screen loader to the interface's event system. Call once, before anything is built.
void RegisterGameComponents();
// Every component type a template may name, engine ones included, for programs that build
// templates without installing the engine runtime (asset validation, fuzzing).
void RegisterTemplateComponents();

}  // namespace Project
