#include "content/physics/PhysicsLayers.h"

namespace Veltmoor
{

Platform::LayerMatrix PhysicsLayers::Matrix()
{
    Platform::LayerMatrix m;
    const int game[] = {Walking, Arena,   SideWalls,  Turret,        Shells,       Boss,  Edges,
                        Markers, Pickups, BossShells, BoxActivators, BlizzardZone, InPlay};
    for (const int a : game)
        for (const int b : game)
            m.Set(a, b, false);
    struct Meets
    {
        int layer;
        int others[4]; // 0 ends the list
    };
    const Meets meets[] = {
        {Walking, {Arena, Turret, Shells}},
        {InPlay, {Arena, SideWalls, Turret, Shells}},
        // A solid boss shoves the ragdolls in its way; the player's shells reach it whether it is solid or
        // a trigger.
        {Boss, {InPlay, Shells}},
        {BossShells, {Arena, SideWalls, Turret}},
        {Pickups, {Arena, SideWalls, Turret}},
        {Edges, {Markers}},
        {BoxActivators, {Walking}},
        {BlizzardZone, {Walking, InPlay}},
    };
    for (const Meets& entry : meets)
        for (const int other : entry.others)
            if (other != 0) m.Set(entry.layer, other, true);
    return m;
}

} // namespace Veltmoor
