/*
 * Enters the view types in the registry, so that templates naming them can be built.
 * RegisterTowerComponents calls each type's own Register; those of the knife, range circle, farm
 * and sweep pair the type's name with its Bind function.
 */
#include "game/towers/TowerComponents.h"

#include "engine/animation/AnimationSystem.h"
#include "game/towers/AreaHitterView.h"
#include "game/towers/FragmentView.h"
#include "game/towers/HitterView.h"
#include "game/towers/ProjectileViewArc.h"
#include "game/towers/ProjectileView_Bullet.h"
#include "game/towers/ProjectileView_Knife.h"
#include "game/towers/RangeCircleView.h"
#include "game/towers/SupporterView_Farm.h"
#include "game/towers/SweepView.h"
#include "game/towers/TowerView_Bomber.h"
#include "game/towers/TowerView_Cannon.h"
#include "game/towers/TowerView_Dancer.h"
#include "game/towers/TowerView_Freezer.h"
#include "game/towers/TowerView_Gluer.h"
#include "game/towers/TowerView_Hammer.h"
#include "game/towers/TowerView_HipAttacker.h"
#include "game/towers/TowerView_HyperCannon.h"
#include "game/towers/TowerView_MachineGun.h"
#include "game/towers/TowerView_Magician.h"
#include "game/towers/TowerView_Mortar.h"
#include "game/towers/TowerView_Sniper.h"
#include "game/towers/TowerView_Sprinkler.h"
#include "game/towers/TowerView_Warrior.h"

namespace Project {

// Has to run before templates with these components are instantiated. A new view type needs its
// header above and its Register call here, because nothing in this function finds types by itself.
void RegisterTowerComponents() {
    // The unit templates carry the animators their family clips play on.
    Engine::AnimationSystem::RegisterComponents();
    TowerView_Warrior::Register();
    TowerView_Hammer::Register();
    TowerView_Cannon::Register();
    TowerView_HyperCannon::Register();
    TowerView_Gluer::Register();
    TowerView_Sniper::Register();
    TowerView_Sprinkler::Register();
    TowerView_Mortar::Register();
    TowerView_HipAttacker::Register();
    TowerView_Dancer::Register();
    TowerView_Freezer::Register();
    TowerView_Bomber::Register();
    TowerView_Magician::Register();
    TowerView_MachineGun::Register();
    SupporterView_Farm::Register();
    HitterView::Register();
    SweepView::Register();
    RangeCircleView::Register();
    AreaHitterView::Register();
    FragmentView::Register();
    ProjectileView_Bullet::Register();
    ProjectileView_Knife::Register();
    // The shell and the toast have no header of their own name above; their declarations come in
    // through one of the other includes, so removing one that looks unneeded can break these two
    // calls.
    ProjectileView_Shell::Register();
    ProjectileView_Toast::Register();
}

}  // namespace Project
