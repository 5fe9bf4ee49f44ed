#pragma once

namespace Project {

// The engine showcase: a lit, shadowed scene of primitives with particles and a line, under an
// interface of text, buttons, a slider, a toggle and a scrolling list, all built from templates.
void BuildShowcase();

}  // namespace Project
