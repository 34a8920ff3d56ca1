#pragma once
// Boosters for tests of the services that only add or read them (the customer, prizes, daily rewards): on a
// level of their own at level 1, with no small cannons or companion turret to block a booster.
#include "game/balance/LevelProvider.h"
#include "game/economy/boosters/Boosters.h"
#include "game/economy/boosters/BoostersSettings.h"
#include "game/economy/boosters/ISecondTurretHolder.h"
#include "game/economy/boosters/ISmallCannons.h"
#include "game/level/Level.h"
#include "game/level/LevelSettings.h"
#include "platform/device/DataFolder.h"
#include "platform/scene/Scene.h"
#include "platform/sdk/RecordingAnalytics.h"

namespace Veltmoor::Testing
{

struct StandaloneBoosters final : ISmallCannons, ISecondTurretHolder
{
    StandaloneBoosters(Platform::DataFolder& folder, Platform::Scene& scene)
        : level(levelSettings, Rows(rows), folder, analytics, scene),
          boosters(boostersSettings, level, *this, *this, folder)
    {
    }

    bool IsMaxCannons() const override { return false; }
    bool HasTurret() const override { return false; }

    static const LevelProvider& Rows(LevelProvider& rows)
    {
        rows.Import({{"1", "11", "3", "0", "10", "20", "40", "80", "70", "30", "0", "0", "100", "3"}});
        return rows;
    }

    LevelProvider rows;
    // Their own level file, apart from any level the test keeps in the same folder.
    LevelSettings levelSettings{SaveLoadSettings("Boosters Level")};
    BoostersSettings boostersSettings{SaveLoadSettings("Boosters"), 1};
    Platform::RecordingAnalytics analytics;
    Level level;
    Boosters boosters;
};

} // namespace Veltmoor::Testing
