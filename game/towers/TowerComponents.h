#pragma once

namespace Project {

// Registers every unit, supporter, hitter and projectile view for templates.
void RegisterTowerComponents();

}  // namespace Project
