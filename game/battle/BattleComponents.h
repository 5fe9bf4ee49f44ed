#pragma once

namespace Project {

// Registers the battle's and the enemies' component types for templates.
void RegisterBattleComponents();

}  // namespace Project
