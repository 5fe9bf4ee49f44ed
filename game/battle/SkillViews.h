#pragma once

namespace Project {

// Registers the skill objects (bomb, shower, cart) for templates.
void RegisterSkillViews();

}  // namespace Project
