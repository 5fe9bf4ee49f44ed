/*
 * Gives the menu screen tests a known starting point. SetUp prepares the base app first, then
 * input, the UI system and template components, resets the screen loader and transitioner, clears
 * the records and reloads the tower and enemy datasets. Popup requests go through a replaceable
 * port, which the fixture points at its own vectors so a test can read what a screen asked for.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/UISystem.h"
#include "game/GameComponents.h"
#include "game/data/Master.h"
#include "game/framework/ScreenLoader.h"
#include "game/framework/Transitioner.h"
#include "game/progress/DataManager.h"
#include "game/progress/DebugData.h"
#include "game/progress/LocalData.h"
#include "game/progress/PreferenceData.h"
#include "game/screens/menu/DictionaryPorts.h"
#include "tests/support/HeadlessTest.h"

// The menu screens over the shipped data and templates, with fresh in-memory records and the
// popups they ask for collected in `popups`.
class MenuScreenFixture : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        Engine::Input::Reset();
        Engine::UISystem::Install(*app);
        Project::RegisterTemplateComponents();
        Orvane::Core::ScreenLoader::ResetForTests();
        Orvane::Core::Transitioner::ResetForTests();
        ResetRecords();
        Project::Master::Clear();
        Project::Master::LoadTowerMasterDataset();
        Project::Master::LoadEnemyMasterDataset();
        // The lambda captures this fixture, so TearDown has to clear the port before the fixture
        // is destroyed. Texts accumulate in popups, while lastButtons holds just the newest
        // popup's buttons.
        Project::DictionaryPorts::showPopup =
            [this](const std::string& text, const std::vector<Project::DictionaryPorts::PopupButton>& buttons,
                   bool) {
                popups.push_back(text);
                lastButtons = buttons;
            };
    }
    void TearDown() override {
        Project::DictionaryPorts::showPopup = nullptr;
        Project::DictionaryPorts::startBattle = nullptr;
        HeadlessTest::TearDown();
        ResetRecords();
        Engine::Input::Reset();
    }
    // Runs in both SetUp and TearDown, so a test neither inherits changed records nor leaves its
    // own behind.
    static void ResetRecords() {
        Project::DataManager<Project::LocalData>::SetIsRealMode(false);
        Project::DataManager<Project::PreferenceData>::SetIsRealMode(false);
        Project::DataManager<Project::DebugData>::SetIsRealMode(false);
        Project::DataManager<Project::LocalData>::Clear();
        Project::DataManager<Project::PreferenceData>::Clear();
        Project::DataManager<Project::DebugData>::Clear();
    }

    std::vector<std::string> popups;
    std::vector<Project::DictionaryPorts::PopupButton> lastButtons;
};
