/*
 * Hooks the battle screens into the component registry, the battle, the console-style commands and
 * autoplay. RegisterBattleScreens does the wiring, and the functions above it are what it hands
 * over, so they run later, when a command or autoplay calls them. Next works on the battle it is
 * given, while TakeSupply and SupplyOffers ignore the battle and reach the open supply screen
 * through the UICoordinator instance. That instance or its supply screen may be absent at the time
 * of the call, so both look them up afresh each time.
 */
#include "game/screens/battle/BattleScreens.h"

#include <charconv>

#include "engine/resources/ComponentRegistry.h"
#include "game/battle/Autoplay.h"
#include "game/battle/BattleCommands.h"
#include "game/battle/GameView.h"
#include "game/screens/battle/BalanceRecorderScreenView.h"
#include "game/screens/battle/EnemyListScreenView.h"
#include "game/screens/battle/GameScreenView.h"
#include "game/screens/battle/LoseScreenView.h"
#include "game/screens/battle/MainScreenView.h"
#include "game/screens/battle/PanelSlide.h"
#include "game/screens/battle/SkillButton.h"
#include "game/screens/battle/StageStatusScreenView.h"
#include "game/screens/battle/SuggestionScreenView.h"
#include "game/screens/battle/SupplyScreenView.h"
#include "game/screens/battle/TargetSelectorScreenView.h"
#include "game/screens/battle/TargetTileView.h"
#include "game/screens/battle/TowerDetailScreenView.h"
#include "game/screens/battle/TowerListScreenView.h"
#include "game/screens/battle/TutorlalScreenView.h"
#include "game/screens/battle/UICoordinator.h"
#include "game/screens/battle/WinScreenView.h"
#include "game/screens/battle/WorldUIScreenView.h"
#include "game/screens/common/CommonScreens.h"

namespace Project {

namespace {
// Checks the win first and the callback second, so a battle still running is refused as not won
// even when it has no next stage either. An empty nextCallback is what marks a stage with nothing
// after it.
CommandResult Next(GameView& battle, const BattleCommands::Arguments&) {
    if (battle.State.Value() != GameState::Win) {
        return CommandResult::Refuse("the stage is not won yet");
    }
    if (!battle.Context().nextCallback) {
        return CommandResult::Refuse("this stage has no next stage");
    }
    battle.GoToNext();
    return CommandResult::Accept();
}

// Takes offer 1, 2 or 3 of the open supply screen, as tapping it would.
CommandResult TakeSupply(GameView&, const BattleCommands::Arguments& arguments) {
    // Stays 0 when parsing fails, which is outside 1 to 3 as well.
    int choice = 0;
    // The parser works on raw pointers into this string, so it is kept in a local that outlives
    // the checks below.
    const std::string text = arguments.empty() ? std::string() : arguments[0];
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), choice);
    // The whole argument has to be one number: "2" passes, "2x" stops before the x and leaves end
    // short of the text's end, an empty string is a parse error, and "4" parses but is out of
    // range. A leading space or plus sign is refused too, since from_chars skips neither.
    if (arguments.size() != 1 || error != std::errc() || end != text.data() + text.size() || choice < 1 ||
        choice > 3) {
        return CommandResult::Refuse("supply needs the number of an offer, 1 to 3");
    }
    UICoordinator* coordinator = UICoordinator::Instance();
    SupplyScreenView* supply = coordinator ? coordinator->Supply() : nullptr;
    if (!supply) {
        return CommandResult::Refuse("no supply is offered now");
    }
    // An open screen is not enough; the offers can be taken only once the screen reports itself
    // ready.
    if (!supply->Ready()) {
        return CommandResult::Refuse("the offers are still coming in");
    }
    // Players count offers from 1 and the screen from 0, so "supply 3" takes index 2.
    supply->Take(static_cast<size_t>(choice - 1));
    return CommandResult::Accept();
}

// Lists the offers as name and quantity pairs, in the order the screen holds them. An empty list
// covers both no open supply screen and one whose offers are not ready, so the caller cannot tell
// the two apart.
std::vector<Autoplay::Offer> SupplyOffers() {
    UICoordinator* coordinator = UICoordinator::Instance();
    SupplyScreenView* supply = coordinator ? coordinator->Supply() : nullptr;
    std::vector<Autoplay::Offer> offers;
    if (!supply || !supply->Ready()) {
        return offers;
    }
    for (const auto& shown : supply->Offers()) {
        // Indexed by the offer's enum value, so the names must stay in the enum's order and a new
        // kind of offer needs an entry here.
        static const char* const names[] = {"Money", "Life", "Carts", "Showers"};
        offers.emplace_back(names[static_cast<int>(shown.offer)], shown.quantity);
    }
    return offers;
}
}  // namespace

void RegisterBattleScreens() {
    using Engine::ComponentRegistry;
    // The pause and quit dialogs are popups.
    CommonScreens::Register();
    // Each class goes in under a text name with the Bind that reads its fields. The compiler does
    // not check these names against anything, so renaming a class does not rename its entry.
    ComponentRegistry::Register<GameScreenView>("GameScreenView", &GameScreenView::Bind);
    ComponentRegistry::Register<SkillButton>("SkillButton", &SkillButton::Bind);
    ComponentRegistry::Register<StageStatusScreenView>("StageStatusScreenView", &StageStatusScreenView::Bind);
    ComponentRegistry::Register<WorldUIScreenView>("WorldUIScreenView", &WorldUIScreenView::Bind);
    ComponentRegistry::Register<MainScreenView>("MainScreenView", &MainScreenView::Bind);
    ComponentRegistry::Register<WinScreenView>("WinScreenView", &WinScreenView::Bind);
    ComponentRegistry::Register<LoseScreenView>("LoseScreenView", &LoseScreenView::Bind);
    ComponentRegistry::Register<SupplyScreenView>("SupplyScreenView", &SupplyScreenView::Bind);
    ComponentRegistry::Register<SupplyButton>("SupplyButton", &SupplyButton::Bind);
    ComponentRegistry::Register<TowerListScreenView>("TowerListScreenView", &TowerListScreenView::Bind);
    ComponentRegistry::Register<TowerDetailScreenView>("TowerDetailScreenView", &TowerDetailScreenView::Bind);
    ComponentRegistry::Register<TargetSelectorScreenView>("TargetSelectorScreenView",
                                                          &TargetSelectorScreenView::Bind);
    ComponentRegistry::Register<TargetTileView>("TargetTileView", &TargetTileView::Bind);
    ComponentRegistry::Register<BalanceRecorderScreenView>("BalanceRecorderScreenView",
                                                           &BalanceRecorderScreenView::Bind);
    ComponentRegistry::Register<EnemyListScreenView>("EnemyListScreenView", &EnemyListScreenView::Bind);
    ComponentRegistry::Register<PanelSlide>("PanelSlide", &PanelSlide::Bind);
    ComponentRegistry::Register<TutorlalScreenView>("TutorlalScreenView", &TutorlalScreenView::Bind);
    ComponentRegistry::Register<SuggestionScreenView>("SuggestionScreenView", &SuggestionScreenView::Bind);
    // A hook rather than a direct call: each call builds a new coordinator for the battle passed
    // in, and the caller shares its ownership.
    GameView::makeScreens = [](GameView& battle) { return std::make_shared<UICoordinator>(battle); };
    BattleCommands::Register("next", &Next);
    BattleCommands::Register("supply", &TakeSupply);
    Autoplay::supplyOffers = &SupplyOffers;
}

}  // namespace Project
