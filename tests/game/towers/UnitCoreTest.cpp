/*
 * Tests units in action: damage figures, blasts, ailments, dancer buffs, stuns, charging and
 * target search, together with the player's skills. Most tests place units by command, freeze a
 * giant on the route beside them and compare the life it lost with a worked sum. Some call
 * DealDamage directly to isolate one hit, others start a wave and let the unit fight by itself.
 * Frames run at sixty a second, so the frame counts are chosen to fall before or after a known
 * moment. A unit is fetched again after an upgrade rather than used through an old reference.
 */
#include <gtest/gtest.h>

#include "engine/render/LineRenderer.h"
#include "game/battle/SkillView_TomatoBomb.h"
#include "game/data/VectorExtensions.h"
#include "game/enemies/EffectView.h"
#include "game/enemies/EnemyView.h"
#include "game/pool/ReusablePool.h"
#include "game/towers/HitterView.h"
#include "game/towers/ProjectileView.h"
#include "game/towers/RangeCircleView.h"
#include "game/towers/TowerView_HyperCannon.h"
#include "tests/game/towers/TowerFixture.h"

namespace {

using namespace Project;

// One unit on the first foundation and a stout enemy held on the route beside it.
class UnitCoreTest : public TowerTest {};

// Collateral marks a hit that comes from a blast and not from the shot itself; expected is the
// life the giant must have lost.
struct DamageCase {
    const char* kind;
    bool collateral;
    bool critical;
    float expected;
};

class DamageFigureTest : public UnitCoreTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamageFigureTest, HitsDealTheDancerTermPlusTheScaledStrength) {
    GameView& battle = Battle(0);
    battle.Money.SetValue(5000);
    const glm::ivec2 at = battle.Terrain().foundations[0];
    TowerView& unit = Place(battle, "Cannon", at);
    if (std::string(GetParam().kind) != "Cannon") {
        // The levels have to be taken one by one, as a cannon cannot be upgraded straight into the
        // third.
        ASSERT_TRUE(Run("upgrade " + At(at) + " Cannon_Damage1"));
        ASSERT_TRUE(Run("upgrade " + At(at) + " Cannon_Damage2"));
        ASSERT_TRUE(Run("upgrade " + At(at) + " Cannon_Damage3"));
    }
    // After the upgrades the unit is looked up again, since the first reference was taken from the
    // plain cannon.
    TowerView& shooter = std::string(GetParam().kind) == "Cannon" ? unit : UnitAt(battle, at);
    battle.StartWave();
    EnemyView& boss = Boss(battle, RouteBeside(battle, at));
    // A rate of 1 or 0 takes the chance out of the critical hit, which makes the sum exact.
    shooter.CriticalRate.SetValue(GetParam().critical ? 1.0f : 0.0f);
    // A later hit of its shot (order 1) sets off no blast, so the one hit is all there is.
    shooter.DealDamage(boss, boss.transform().position(), 1, GetParam().collateral);
    EXPECT_NEAR(Lost(boss), GetParam().expected, 1e-3f);
}

// A critical hit doubles the 16 to 32. A blast deals a share of the full hit that depends on the
// kind: 12 of 16 is 0.75 for the plain cannon, 67.2 of 84 is 0.8 for the third level.
INSTANTIATE_TEST_SUITE_P(Figures, DamageFigureTest,
                         ::testing::Values(DamageCase{"Cannon", false, false, 16.0f},
                                           DamageCase{"Cannon", true, false, 12.0f},
                                           DamageCase{"Cannon", false, true, 32.0f},
                                           DamageCase{"Cannon_Damage3", false, false, 84.0f},
                                           DamageCase{"Cannon_Damage3", true, false, 67.2f}));

TEST_F(UnitCoreTest, TheFirstHitOfAShotSetsOffOneBlastAndBlastHitsSetOffNone) {
    GameView& battle = Battle(5000);
    const glm::ivec2 at = battle.Terrain().foundations[0];
    TowerView& cannon = Place(battle, "Cannon", at);
    // Between waves the cannon does not shoot by itself.
    EnemyView& boss = Boss(battle, RouteBeside(battle, at));
    cannon.CriticalRate.SetValue(0.0f);
    // Order 0 marks the first hit of a shot, the one that sets off the blast. The frames after it
    // give the blast time to reach the boss.
    cannon.DealDamage(boss, boss.transform().position(), 0, false);
    RunFrames(10);
    // 16 for the hit, 12 for the one blast that caught the boss.
    EXPECT_NEAR(Lost(boss), 28.0f, 1e-3f);
    // Again order 0, but flagged as a blast hit. It adds its own 12 to the 28 and no further
    // blast, which would have made it 52.
    cannon.DealDamage(boss, boss.transform().position(), 0, true);
    RunFrames(10);
    EXPECT_NEAR(Lost(boss), 40.0f, 1e-3f);
}

TEST_F(UnitCoreTest, EveryAilmentBitOfTheUnitIsApplied) {
    GameView& battle = Battle(5000);
    const glm::ivec2 at = battle.Terrain().foundations[0];
    TowerView& gluer = Place(battle, "Gluer", at);
    ASSERT_TRUE(Run("upgrade " + At(at) + " Gluer_Speed1"));
    ASSERT_TRUE(Run("upgrade " + At(at) + " Gluer_Wasabi1"));
    (void)gluer;
    TowerView& wasabi = UnitAt(battle, at);
    battle.StartWave();
    EnemyView& boss = Boss(battle, RouteBeside(battle, at));
    // A single hit must bring both ailments. Burning is checked as well, so that applying every
    // ailment there is would not pass.
    wasabi.DealDamage(boss, boss.transform().position(), 1, false);
    EXPECT_TRUE(boss.Debuffs().Has(DebuffKind::Slow));
    EXPECT_TRUE(boss.Debuffs().Has(DebuffKind::Poison));
    EXPECT_FALSE(boss.Debuffs().Has(DebuffKind::Burning));
}

TEST_F(UnitCoreTest, AUnitFindsAndShootsAnEnemyInReachDuringAWaveOnly) {
    GameView& battle = Battle(5000);
    const glm::ivec2 at = battle.Terrain().foundations[0];
    Place(battle, "Sniper", at);
    battle.StartWave();
    EnemyView& boss = Boss(battle, RouteBeside(battle, at));
    // Nothing is dealt by hand here: the sniper has to find the giant, aim and fire by itself
    // within two seconds.
    RunFrames(120);
    EXPECT_GT(Lost(boss), 0.0f);
}

TEST_F(UnitCoreTest, AnAttackRateOfZeroNeverFires) {
    GameView& battle = Battle(5000);
    const glm::ivec2 at = battle.Terrain().foundations[0];
    TowerView& sniper = Place(battle, "Sniper", at);
    TowerStatusEffectData slowdown;
    slowdown.Type = StatusEffectType::Debuff;
    slowdown.TowerStatusAffect = TowerStatusAffect::AttackSpeed;
    // An amount of 1 takes away the whole attack rate, not a part of it.
    slowdown.StatusEffectAmount = 1.0f;
    sniper.Subscribe(slowdown);
    // The rest proves nothing unless the rate really is down to zero, so the test stops here if it
    // is not.
    ASSERT_LE(sniper.Attributes().attacksPerSecond, 0.0f);
    battle.StartWave();
    EnemyView& boss = Boss(battle, RouteBeside(battle, at));
    // Longer than the 120 frames in which an unhindered sniper hurts the same kind of target in
    // the test above.
    RunFrames(180);
    EXPECT_EQ(Lost(boss), 0.0f);
}

TEST_F(UnitCoreTest, ADamageDancerRaisesHitsAndItsSaleGivesTheBuffOfTheDancersLeft) {
    GameView& battle = Battle(0);
    battle.Money.SetValue(5000);
    const auto& foundations = battle.Terrain().foundations;
    TowerView& cannon = Place(battle, "Cannon", foundations[0]);
    Place(battle, "Dancer", foundations[1]);
    ASSERT_TRUE(Run("upgrade " + At(foundations[1]) + " Dancer_Damage1"));
    ASSERT_TRUE(Run("upgrade " + At(foundations[1]) + " Dancer_Damage2"));
    Place(battle, "Dancer", foundations[2]);
    ASSERT_TRUE(Run("upgrade " + At(foundations[2]) + " Dancer_Speed1"));
    // The last dancer built gives the buff.
    EXPECT_EQ(battle.Towers().BuffIndex(), 3);
    // The dancer sold is the one giving the buff, so it passes to the one still standing: index 3
    // was Dancer_Speed1, index 2 is Dancer_Damage2.
    ASSERT_TRUE(Run("sell " + At(foundations[2])));
    EXPECT_EQ(battle.Towers().BuffIndex(), 2);
    EXPECT_EQ(battle.Towers().BuffTowerName(), "Dancer_Damage2");

    battle.Money.SetValue(1000);
    battle.StartWave();
    EnemyView& boss = Boss(battle, RouteBeside(battle, foundations[0]));
    // No critical hits, and order 1 below, so neither doubling nor a blast disturbs the sum.
    cannon.CriticalRate.SetValue(0.0f);
    cannon.DealDamage(boss, boss.transform().position(), 1, false);
    // 8 x (1 + 0.15) + 8: a buff never deals less than no buff.
    EXPECT_NEAR(Lost(boss), 17.2f, 1e-3f);

    // With the last dancer gone the index falls to 0, which stands for no buff.
    ASSERT_TRUE(Run("sell " + At(foundations[1])));
    EXPECT_EQ(battle.Towers().BuffIndex(), 0);
    // The boss already carries the 17.2 of the first hit, so the second is measured as a
    // difference. Without the buff it is 8 + 8 = 16.
    const float before = Lost(boss);
    cannon.DealDamage(boss, boss.transform().position(), 1, false);
    EXPECT_NEAR(Lost(boss) - before, 16.0f, 1e-3f);
}

TEST_F(UnitCoreTest, AHyperCannonsChargeHasAPositiveFloor) {
    GameView& battle = Battle(0);
    battle.Money.SetValue(100000);
    const auto& foundations = battle.Terrain().foundations;
    // The cast to a reference throws if the unit is of another class, so the test cannot go on
    // with the wrong one.
    auto& hyper = dynamic_cast<TowerView_HyperCannon&>(Place(battle, "HyperCannon", foundations[0]));
    // The charge without any dancer, as the figure to compare the buffed one with.
    EXPECT_NEAR(hyper.ChargeSeconds(), 9.5f, 1e-4f);
    Place(battle, "Dancer", foundations[1]);
    ASSERT_TRUE(Run("upgrade " + At(foundations[1]) + " Dancer_Speed1"));
    ASSERT_TRUE(Run("upgrade " + At(foundations[1]) + " Dancer_Speed2"));
    ASSERT_TRUE(Run("upgrade " + At(foundations[1]) + " Dancer_Speed3"));
    battle.Money.SetValue(100000);
    // Called directly so that the cannon takes up the dancer's buff without a wave being played.
    hyper.CheckDancerBuffValue();
    // 0.5 x (1 + 2.0 x 1000 / 100) would take the charge far below nothing.
    EXPECT_GT(hyper.BuffAttackSpeed(), 10.0f);
    // The buff is 0.5 x 21 = 10.5, more than the 9.5 seconds of the plain charge. The charge must
    // stop at the minimum and not reach zero or less.
    EXPECT_FLOAT_EQ(hyper.ChargeSeconds(), TowerView_HyperCannon::minimumChargeSeconds);
}

TEST_F(UnitCoreTest, AShotOfAUnitSoldMeanwhileDealsNothing) {
    GameView& battle = Battle(5000);
    const glm::ivec2 at = battle.Terrain().foundations[0];
    TowerView& cannon = Place(battle, "Cannon", at);
    battle.StartWave();
    EnemyView& boss = Boss(battle, RouteBeside(battle, at));
    // Made by hand and not fired by the cannon, so the test decides exactly when it starts and
    // what it is aimed at.
    ProjectileView* shot = ProjectileView::Create("Bullet", &battle.gameObject());
    ASSERT_NE(shot, nullptr);
    shot->SetDamageDealer(cannon);
    const glm::vec3 target = boss.transform().position();
    // Starts 2 units short of the boss with a range of 5, so it would hit if its dealer still
    // counted.
    shot->SetTargetPosition(target + glm::vec3(-2.0f, 0.6f, 0.0f), target + glm::vec3(0.0f, 0.6f, 0.0f), 5.0f,
                            0, false);
    // No frame runs between the launch and the sale, so the shot is still on its way when its
    // cannon goes.
    ASSERT_TRUE(Run("sell " + At(at)));
    RunFrames(30);
    EXPECT_EQ(Lost(boss), 0.0f);
}

TEST_F(UnitCoreTest, AMortarFiresAtItsTileWithNoEnemyAndAMachineGunWaitsForItsTarget) {
    GameView& battle = Battle(5000);
    const auto& foundations = battle.Terrain().foundations;
    TowerView& mortar = Place(battle, "Mortar", foundations[0]);
    Place(battle, "MachineGun", foundations[1]);
    const glm::ivec2 tile = RouteBeside(battle, foundations[1]);
    // Only the mortar is aimed. The gun gets no target at all in this test, though the tile lies
    // right beside it.
    ASSERT_TRUE(Run("target " + At(foundations[0]) + " " + At(tile)));
    (void)mortar;
    battle.StartWave();
    // Nothing in reach and no target for the gun: the mortar alone fires, and nothing breaks.
    RunFrames(200);
    EnemyView& boss = Boss(battle, tile);
    RunFrames(400);

    // The giant came only after 200 empty frames, so the mortar must have gone on firing at its
    // tile. The gun, still without a target, cannot be the cause.
    EXPECT_GT(Lost(boss), 0.0f);
}

TEST_F(UnitCoreTest, ABombTouchedAtOnceDealsThirtyAndABlastOfThreeAndGoesOffOnce) {
    GameView& battle = Battle(5000);
    battle.StartWave();
    const glm::ivec2 tile = RouteBeside(battle, battle.Terrain().foundations[2]);
    // Both giants share one tile, so both are within touch and within the blast.
    EnemyView& first = Boss(battle, tile);
    EnemyView& second = Boss(battle, tile);
    auto& bomb =
        dynamic_cast<SkillView_TomatoBomb&>(SkillView::Create(SkillKind::TomatoBomb, &battle.gameObject()));
    bomb.SetStrength(100.0f);
    bomb.SetAddress(tile);
    // Sets the bomb's body at its own origin, so that the giants touch it from the first step.
    bomb.container->SetLocalPosition(glm::vec3(0.0f));
    // The wave had already begun when the bomb was made, so it is told of the stage by hand.
    bomb.OnGameStageChange(GameState::Wave);
    RunFrames(20);
    // One of the two took the touch (30) and both the blast (3 each): one burst in all.
    EXPECT_NEAR(Lost(first) + Lost(second), 36.0f, 1e-3f);
    // The sum alone could also come from 18 each. A maximum of 33 means one giant took touch and
    // blast, 30 + 3, and the other only the 3.
    EXPECT_NEAR(std::max(Lost(first), Lost(second)), 33.0f, 1e-3f);
}

TEST_F(UnitCoreTest, SkillsNeedARunningWaveAUseLeftAndARouteTile) {
    auto context = Context({Group(EnemyKind::Zenkel, 1)}, 10, 500);
    // The same kind is listed twice with one use each, and the uses add up to 2.
    context->skills = {{SkillKind::TomatoBomb, 1}, {SkillKind::TomatoBomb, 1}, {SkillKind::TomatoCart, 1}};
    GameView& battle = Start(context);
    const glm::ivec2 tile = RouteBeside(battle, battle.Terrain().foundations[2]);
    EXPECT_EQ(battle.Skills().Number(SkillKind::TomatoBomb), 2);
    // A bomb is in stock and the tile lies on the route, so only the missing wave can be the
    // reason for the refusal.
    const CommandResult early = Run("skill TomatoBomb " + At(tile));
    EXPECT_FALSE(early);
    EXPECT_NE(early.reason.find("while a wave runs"), std::string::npos);
    battle.StartWave();
    // The first is refused for its tile, as a start does not take a bomb; the second because no
    // shower was given to this battle.
    EXPECT_FALSE(Run("skill TomatoBomb " + At(battle.Terrain().starts[0])));
    EXPECT_FALSE(Run("skill TomatoShower " + At(tile)));
    const CommandResult bomb = Run("skill TomatoBomb " + At(tile));
    EXPECT_TRUE(bomb) << bomb.reason;
    const CommandResult cart = Run("skill TomatoCart");
    EXPECT_TRUE(cart) << cart.reason;
    // One of two is left, so the refused tries used nothing up. The cart takes no tile, and its
    // only use is gone.
    EXPECT_EQ(battle.Skills().Number(SkillKind::TomatoBomb), 1);
    EXPECT_EQ(battle.Skills().Number(SkillKind::TomatoCart), 0);
    EXPECT_FALSE(Run("skill TomatoCart"));
}

TEST_F(UnitCoreTest, CamouflagedEnemiesAreLeftToUnitsThatSeeThem) {
    GameView& battle = Battle(5000);
    const glm::ivec2 at = battle.Terrain().foundations[0];
    Place(battle, "Cannon", at);
    battle.StartWave();
    EnemyView& camo = Boss(battle, RouteBeside(battle, at), EnemyKind::ZenkelCamo);
    // Makes sure the enemy is hidden at all; otherwise the cannon's silence would say nothing
    // about camouflage.
    ASSERT_TRUE(camo.IsCamo());
    // Before the wave's own boss comes by (two seconds in) and draws shots whose blasts reach.
    RunFrames(100);
    EXPECT_EQ(Lost(camo), 0.0f);
    // The magician takes over the same foundation against the same enemy, so only the kind of unit
    // differs between the two halves.
    ASSERT_TRUE(Run("sell " + At(at)));
    Place(battle, "Magician", at);
    RunFrames(150);
    EXPECT_GT(Lost(camo), 0.0f);
}

TEST_F(UnitCoreTest, EnemiesAFamilyMayNotAttackAreLeftOutOfItsSearch) {
    GameView& battle = Battle(5000);
    const glm::ivec2 at = battle.Terrain().foundations[1];
    Place(battle, "Cannon", at);
    battle.StartWave();
    const glm::ivec2 tile = RouteBeside(battle, at);
    // Airships come first by spawn time, and only snipers and a few others may attack them.
    battle.Enemies().SpawnEnemy(EnemyKind::Airship, {tile, tile + glm::ivec2(1, 0)});
    // The newest enemy is at the back of the grid's list. It is fetched before the giant is
    // spawned, which then takes that place.
    EnemyView* airship = battle.Enemies().Grid().Enemies().back().Get();
    ASSERT_NE(airship, nullptr);
    EnemyView& giant = Boss(battle, tile);
    RunFrames(100);
    // The giant was hurt, so the airship ahead of it in the search did not hold the cannon's fire
    // back.
    EXPECT_GT(Lost(giant), 0.0f);
    // The airship is not frozen and may have left play by now, so its life is read only while it
    // is active.
    if (airship->IsActive()) {
        EXPECT_EQ(Lost(*airship), 0.0f);
    }
}

TEST_F(UnitCoreTest, TheRangeCircleShowsTheReachBetweenWavesOnly) {
    GameView& battle = Battle(5000);
    TowerView& cannon = Place(battle, "Cannon", battle.Terrain().foundations[0]);
    TowerView& mortar = Place(battle, "Mortar", battle.Terrain().foundations[1]);
    ASSERT_TRUE(cannon.rangeCircleView);
    EXPECT_TRUE(cannon.rangeCircleView->gameObject().activeSelf());
    // The reach is 4.5 tiles, and a tile is 1.5 units wide, which gives 6.75.
    EXPECT_FLOAT_EQ(cannon.rangeCircleView->Radius(), 4.5f * 1.5f);
    auto* line = cannon.rangeCircleView->line.Get();
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(line->positionCount(), RangeCircleView::points);
    // Any point of the circle would do: its distance from the centre has to be the radius.
    EXPECT_NEAR(glm::length(line->GetPosition(90)), 6.75f, 1e-4f);
    // A mortar aims at a tile: its reach is no circle.
    EXPECT_FALSE(mortar.rangeCircleView->gameObject().activeSelf());
    battle.StartWave();
    EXPECT_FALSE(cannon.rangeCircleView->gameObject().activeSelf());
}

TEST_F(UnitCoreTest, ABlowAimedAtAnEnemyThatDiedMeanwhileNeverLands) {
    GameView& battle = Battle(5000);
    const glm::ivec2 at = battle.Terrain().foundations[0];
    TowerView& warrior = Place(battle, "Warrior", at);
    EnemyView& target = Boss(battle, RouteBeside(battle, at));
    // The giant is already in place when the wave starts, so the warrior's first search can find
    // it.
    battle.StartWave();
    RunUntil([&] { return warrior.LastEnemy() != nullptr; }, 30);
    // Had the warrior picked another enemy, killing this one would not call off the blow.
    ASSERT_EQ(warrior.LastEnemy(), &target);
    // Far more damage than the giant has life, dealt after the warrior chose it and before the
    // blow lands.
    ASSERT_TRUE(target.TakePhysicalDamage(1.0e6f, AttackKind::Normal, {}, nullptr, {}, false, true));
    // The lunge would land 0.36 s in; the next attack comes only at 0.8 s.
    RunFrames(30);
    int sweeps = 0;
    // Pooled hitters that are not in use may be found as well, so only those handed out are
    // counted.
    for (HitterView* hitter : battle.gameObject().GetComponentsInChildren<HitterView>(true)) {
        sweeps += hitter->IsHandedOut() ? 1 : 0;
    }
    EXPECT_EQ(sweeps, 0);
}

TEST_F(UnitCoreTest, AWaveEndRestoresTheBuffOnlyWhereADancerSwitchedItOff) {
    // Three waves are planned and only two are played, so one still remains after the second end.
    GameView& battle =
        Start(Context({Group(EnemyKind::BossZenkel, 1), Separator(), Group(EnemyKind::BossZenkel, 1),
                       Separator(), Group(EnemyKind::BossZenkel, 1)},
                      10, 5000));
    const glm::ivec2 at = battle.Terrain().foundations[0];
    Place(battle, "Dancer", at);
    ASSERT_TRUE(Run("upgrade " + At(at) + " Dancer_Damage1"));
    ASSERT_TRUE(Run("upgrade " + At(at) + " Dancer_Damage2"));
    ASSERT_EQ(battle.Towers().BuffIndex(), 2);
    // The wave ends without a single frame, so no dancer has fought and the buff must be left as
    // it was.
    battle.StartWave();
    battle.EndWave();
    EXPECT_EQ(battle.Towers().BuffIndex(), 2);

    // A first-level dancer that fought switched the buff off; the wave's end gives it back.
    ASSERT_TRUE(Run("sell " + At(at)));
    Place(battle, "Dancer", at);
    ASSERT_TRUE(Run("upgrade " + At(at) + " Dancer_Speed1"));
    // Placed before the wave, so the dancer has an enemy to fight within the five frames below.
    Boss(battle, RouteBeside(battle, at));
    battle.StartWave();
    RunFrames(5);
    // The buff is off while the dancer fights. The index of 3 after the wave is that of
    // Dancer_Speed1, not the 2 of the dancer sold before.
    EXPECT_EQ(battle.Towers().BuffIndex(), 0);
    battle.EndWave();
    EXPECT_EQ(battle.Towers().BuffIndex(), 3);
}

TEST_F(UnitCoreTest, AimedUnitsShowTheirTileAndTheHyperCannonItsCharge) {
    GameView& battle = Battle(5000);
    const auto& foundations = battle.Terrain().foundations;
    TowerView& gun = Place(battle, "MachineGun", foundations[0]);
    ASSERT_TRUE(gun.fixedTargetView);
    // The marker exists from the start but stays hidden until a tile has been chosen.
    EXPECT_FALSE(gun.fixedTargetView->activeSelf());
    const glm::ivec2 tile = RouteBeside(battle, foundations[0]);
    ASSERT_TRUE(Run("target " + At(foundations[0]) + " " + At(tile)));
    EXPECT_TRUE(gun.fixedTargetView->activeSelf());
    // Turns the marker's place in the world back into a tile, so a slip in either the position or
    // the scale would show.
    EXPECT_EQ(VectorExtensions::ToVector2InYPlaneScaled(gun.fixedTargetView->transform().position()), tile);
    // A cannon picks its own targets and has no marker at all, not merely a hidden one.
    EXPECT_FALSE(Place(battle, "Cannon", foundations[1]).fixedTargetView);

    auto& hyper = dynamic_cast<TowerView_HyperCannon&>(Place(battle, "HyperCannon", foundations[2]));
    ASSERT_TRUE(hyper.gauge);
    battle.StartWave();
    // The marker helps with aiming between waves and is put away when one starts, though the
    // target stays set.
    EXPECT_FALSE(gun.fixedTargetView->activeSelf());
    RunFrames(120);
    EXPECT_TRUE(hyper.gauge->activeSelf());
    // Two seconds into a charge of 9.5 fill about 0.21 of the gauge, which lies between the two
    // bounds.
    EXPECT_GT(hyper.gaugeFill->localScale().x, 0.15f);
    EXPECT_LT(hyper.gaugeFill->localScale().x, 0.3f);
}

TEST_F(UnitCoreTest, AShowerHurtsWhatStandsInItAndTheCartRamsTheFirstEnemyOnce) {
    auto context = Context({Group(EnemyKind::BossZenkel, 1)}, 10, 500);
    context->skills = {{SkillKind::TomatoShower, 1}, {SkillKind::TomatoCart, 1}};
    GameView& battle = Start(context);
    const glm::ivec2 tile = RouteBeside(battle, battle.Terrain().foundations[1]);
    EnemyView& soaked = Boss(battle, tile);
    battle.StartWave();
    ASSERT_TRUE(Run("skill TomatoShower " + At(tile)));
    // Five seconds of steps, each hurting it by 0.5 with a chance of 0.3: about 37.5 in all.
    RunFrames(330);
    // The 330 frames are five and a half seconds, so the shower is over. The bounds are wide
    // because each step's damage is left to chance.
    EXPECT_GT(Lost(soaked), 25.0f);
    EXPECT_LT(Lost(soaked), 50.0f);

    // Taken after the shower has ended, so that the difference holds the cart's damage alone.
    const float before = Lost(soaked);
    ASSERT_TRUE(Run("skill TomatoCart"));
    RunFrames(400);
    // The ram (60) and its blast (20), once.
    EXPECT_NEAR(Lost(soaked) - before, 80.0f, 1e-3f);
}

TEST_F(UnitCoreTest, CriticalChanceGrowsDuringAWaveAndAStunnedUnitHoldsFire) {
    GameView& battle = Battle(50000);
    const glm::ivec2 at = battle.Terrain().foundations[0];
    TowerView& warrior = Place(battle, "Warrior", at);
    for (const char* level : {"Warrior_Speed1", "Warrior_Assassin1", "Warrior_Assassin2"}) {
        ASSERT_TRUE(Run("upgrade " + At(at) + " " + level));
    }
    (void)warrior;
    TowerView& assassin = UnitAt(battle, at);
    battle.StartWave();
    // Ten seconds at 0.05 a second.
    RunFrames(600);
    // No enemy had been put beside the assassin yet: the rate grows with the time of the wave. 10
    // x 0.05 = 0.5, with a little room for the steps.
    EXPECT_NEAR(assassin.CriticalRate.Value(), 0.5f, 0.02f);

    // The longer stun comes first on purpose. If the longer of the two won, the assassin would
    // still be held at the end of this test.
    assassin.SetDebuff({DebuffKind::Stun, 5.0f, 0.0f});
    assassin.SetDebuff({DebuffKind::Stun, 1.0f, 0.0f});
    EnemyView& giant = Boss(battle, RouteBeside(battle, at));
    // Together with the two frames inside Boss this makes 47, still within the one second of the
    // second stun.
    RunFrames(45);
    // The second stun replaced the first: after a second the unit fights again.
    EXPECT_EQ(Lost(giant), 0.0f);
    // Now 107 frames after the stuns, which is past one second but far from five.
    RunFrames(60);
    EXPECT_GT(Lost(giant), 0.0f);
    battle.EndWave();
    // The gain lasts for one wave only; its end puts the rate back to exactly zero.
    EXPECT_EQ(assassin.CriticalRate.Value(), 0.0f);
}

}  // namespace

namespace {

// The stars over a stunned unit, if it wears them; null otherwise.
EffectView* StunStars(TowerView& unit) {
    // Searches the unit's own children, so another unit's stars are not found. Effects already
    // given back are skipped, as they may still hang there under the same name.
    for (auto* effect : unit.gameObject().GetComponentsInChildren<EffectView>()) {
        if (effect->IsHandedOut() && effect->gameObject().name == "EffectView_Stun") {
            return effect;
        }
    }
    return nullptr;
}

TEST_F(UnitCoreTest, AStunnedUnitWearsStarsThatGoWithTheStunTheSaleOrTheBattle) {
    GameView& battle = Battle(5000);
    const auto& foundations = battle.Terrain().foundations;
    TowerView& ended = Place(battle, "Cannon", foundations[0]);
    TowerView& sold = Place(battle, "Cannon", foundations[1]);
    TowerView& left = Place(battle, "Cannon", foundations[2]);
    battle.StartWave();
    ended.SetDebuff({DebuffKind::Stun, 1.0f, 1.0f});
    EffectView* stars = StunStars(ended);
    ASSERT_NE(stars, nullptr);
    // The stars hang two units above the unit and, being its child, stay over it.
    EXPECT_EQ(stars->transform().localPosition(), glm::vec3(0.0f, 2.0f, 0.0f));
    // A second stun renews the time under the same stars.
    RunFrames(30);
    // Half a second into the first stun. The same object must be kept, and the count of one makes
    // sure no second effect was added beside it.
    ended.SetDebuff({DebuffKind::Stun, 1.0f, 1.0f});
    EXPECT_EQ(StunStars(ended), stars);
    EXPECT_EQ(ended.gameObject().GetComponentsInChildren<EffectView>().size(), 1u);
    // 85 frames after the first stun, which alone would have ended at 60, but only 55 after the
    // second.
    RunFrames(55);
    EXPECT_EQ(StunStars(ended), stars);
    // Now 65 frames after the second stun, so its second is over.
    RunFrames(10);
    EXPECT_FALSE(ended.IsStunned());
    EXPECT_EQ(StunStars(ended), nullptr);
    // The object itself outlives its use because it belongs to a pool, which is why the old
    // pointer can still be asked.
    EXPECT_FALSE(stars->IsHandedOut());

    sold.SetDebuff({DebuffKind::Stun, 2.0f, 1.0f});
    left.SetDebuff({DebuffKind::Stun, 2.0f, 1.0f});
    // A plain pointer would stay non-null after the stars are given back. These references turn
    // empty then, which is what the checks below look for.
    PooledRef<EffectView> soldStars(StunStars(sold));
    PooledRef<EffectView> leftStars(StunStars(left));
    ASSERT_TRUE(soldStars && leftStars);
    // Both stuns last two seconds and no frame runs after them, so the stars can only go because
    // of the sale and, below, the end of the units.
    ASSERT_TRUE(Run("sell " + At(foundations[1])));
    EXPECT_FALSE(soldStars);
    battle.Towers().Dispose();
    EXPECT_FALSE(leftStars);
}

}  // namespace
