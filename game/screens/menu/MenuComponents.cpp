/*
 * Ties component names to the C++ types of the menu screens and to the Bind functions that read
 * their fields. Registration has to come before the first menu prefab is loaded, because a
 * component is looked up by its name. The shared screens and the world map keep lists of their
 * own, which are run from here too.
 */
#include "game/screens/menu/MenuComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/screens/common/CommonScreens.h"
#include "game/screens/menu/EnemyDictionaryElementView.h"
#include "game/screens/menu/FooterView.h"
#include "game/screens/menu/NavigatorView.h"
#include "game/screens/menu/StageCategoryButton.h"
#include "game/screens/menu/StageEntranceEnemiesScroller.h"
#include "game/screens/menu/StageEntranceView.h"
#include "game/screens/menu/StageListElementView.h"
#include "game/screens/menu/StageListScreenView.h"
#include "game/screens/menu/TitleScreenView.h"
#include "game/screens/menu/VeilScreenView.h"
#include "game/screens/menu/WelcomeScreenView.h"
#include "game/screens/menu/WorldMapScreenView.h"
#include "game/worldmap/WorldMapComponents.h"

namespace Project {

void MenuComponents::Register() {
    using Engine::ComponentRegistry;
    CommonScreens::Register();
    // The string is the lookup key and is separate from the class name: renaming the class alone
    // leaves it unchanged, and it must keep matching the name the prefab uses.
    ComponentRegistry::Register<TitleScreenView>("TitleScreenView", &TitleScreenView::Bind);
    ComponentRegistry::Register<WorldMapScreenView>("WorldMapScreenView", &WorldMapScreenView::Bind);
    ComponentRegistry::Register<StageListScreenView>("StageListScreenView", &StageListScreenView::Bind);
    // Parts within a screen need entries of their own as well; registering StageListScreenView
    // does not cover its elements.
    ComponentRegistry::Register<StageListElementView>("StageListElementView", &StageListElementView::Bind);
    ComponentRegistry::Register<StageCategoryButton>("StageCategoryButton", &StageCategoryButton::Bind);
    ComponentRegistry::Register<StageEntranceView>("StageEntranceView", &StageEntranceView::Bind);
    ComponentRegistry::Register<StageEntranceEnemiesScroller>("StageEntranceEnemiesScroller",
                                                              &StageEntranceEnemiesScroller::Bind);
    ComponentRegistry::Register<EnemyDictionaryElementView>("EnemyDictionaryElementView",
                                                            &EnemyDictionaryElementView::Bind);
    ComponentRegistry::Register<NavigatorView>("NavigatorView", &NavigatorView::Bind);
    ComponentRegistry::Register<FooterView>("FooterView", &FooterView::Bind);
    ComponentRegistry::Register<WelcomeScreenView>("WelcomeScreenView", &WelcomeScreenView::Bind);
    // Registered without a Bind function, so no fields are read into this view.
    ComponentRegistry::Register<VeilScreenView>("VeilScreenView");
    WorldMapComponents::Register();
}

}  // namespace Project
