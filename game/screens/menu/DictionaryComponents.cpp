/*
 * Hands the component registry a name, a type and a Bind function for each component of these
 * screens. Register creates no component and keeps no state of its own; it only passes the entries
 * on, and no entry uses the result of another. A component has to be registered before it can be
 * found by its name. DictionaryPager has no entry because its protected constructor makes it
 * usable only as a base class; a derived class can give BindPager its own button field names.
 */
#include "game/screens/menu/DictionaryComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/screens/menu/AttributeIcons.h"
#include "game/screens/menu/CommonListScreenView.h"
#include "game/screens/menu/DebugMenuUnlocker.h"
#include "game/screens/menu/DictionaryCard.h"
#include "game/screens/menu/EnemyDetailScreenView.h"
#include "game/screens/menu/EnemyDictionaryElementView.h"
#include "game/screens/menu/EnemyDictionaryPageContainer.h"
#include "game/screens/menu/EnemyDictionaryPageElement.h"
#include "game/screens/menu/EnemyDictionaryScreenView.h"
#include "game/screens/menu/HeroDictionaryScreenView.h"
#include "game/screens/menu/SettingsScreenView.h"
#include "game/screens/menu/SoundUI.h"
#include "game/screens/menu/TowerDictionaryElementInfoView.h"
#include "game/screens/menu/TowerDictionaryElementView.h"
#include "game/screens/menu/TowerDictionaryScreenView.h"
#include "game/screens/menu/TowerDictionaryScrollElement.h"
#include "game/screens/menu/UpgradeNodeView.h"
#include "game/screens/menu/UpgradePathScreenView.h"

namespace Project {

void DictionaryComponents::Register() {
    using Engine::ComponentRegistry;
    // Bind is static and receives the instance as `self`, so passing its address binds nothing
    // yet. DictionaryCard's Bind reads its three references by field name.
    ComponentRegistry::Register<DictionaryCard>("DictionaryCard", &DictionaryCard::Bind);
    // Each key is spelled like its class, but it is plain text: renaming a class leaves the key as
    // it was, and the compiler can't notice a mismatch between the two.
    ComponentRegistry::Register<TowerDictionaryScreenView>("TowerDictionaryScreenView",
                                                           &TowerDictionaryScreenView::Bind);
    ComponentRegistry::Register<TowerDictionaryElementView>("TowerDictionaryElementView",
                                                            &TowerDictionaryElementView::Bind);
    ComponentRegistry::Register<TowerDictionaryElementInfoView>("TowerDictionaryElementInfoView",
                                                                &TowerDictionaryElementInfoView::Bind);
    ComponentRegistry::Register<TowerDictionaryScrollElement>("TowerDictionaryScrollElement",
                                                              &TowerDictionaryScrollElement::Bind);
    ComponentRegistry::Register<HeroDictionaryScreenView>("HeroDictionaryScreenView",
                                                          &HeroDictionaryScreenView::Bind);
    ComponentRegistry::Register<EnemyDictionaryScreenView>("EnemyDictionaryScreenView",
                                                           &EnemyDictionaryScreenView::Bind);
    ComponentRegistry::Register<EnemyDictionaryPageContainer>("EnemyDictionaryPageContainer",
                                                              &EnemyDictionaryPageContainer::Bind);
    ComponentRegistry::Register<EnemyDictionaryPageElement>("EnemyDictionaryPageElement",
                                                            &EnemyDictionaryPageElement::Bind);
    ComponentRegistry::Register<EnemyDictionaryElementView>("EnemyDictionaryElementView",
                                                            &EnemyDictionaryElementView::Bind);
    ComponentRegistry::Register<EnemyDetailScreenView>("EnemyDetailScreenView", &EnemyDetailScreenView::Bind);
    ComponentRegistry::Register<UpgradePathScreenView>("UpgradePathScreenView", &UpgradePathScreenView::Bind);
    ComponentRegistry::Register<UpgradeNodeView>("UpgradeNodeView", &UpgradeNodeView::Bind);
    ComponentRegistry::Register<AttributeIcons>("AttributeIcons", &AttributeIcons::Bind);
    ComponentRegistry::Register<SettingsScreenView>("SettingsScreenView", &SettingsScreenView::Bind);
    ComponentRegistry::Register<SoundUI>("SoundUI", &SoundUI::Bind);
    // Its Bind reads the triggers and both pass limits. The running `triggerIndex` and `count` are
    // not read, so a new instance starts both at 0.
    ComponentRegistry::Register<DebugMenuUnlocker>("DebugMenuUnlocker", &DebugMenuUnlocker::Bind);
    // This one derives from AbstractView, while DictionaryCard and DebugMenuUnlocker derive from
    // Engine::Component directly. The same form of call serves them all because each Bind takes
    // its own concrete type.
    ComponentRegistry::Register<CommonListScreenView>("CommonListScreenView", &CommonListScreenView::Bind);
}

}  // namespace Project
