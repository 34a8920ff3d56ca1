#pragma once
// The game's physics layers and which of them touch: the one place the collision matrix is written.
#include "platform/physics/LayerMatrix.h"

namespace Veltmoor
{

class PhysicsLayers
{
public:
    /// Zombie bodies walking in and just launched: they pass through the side walls until they are inside.
    static constexpr int Walking = 8;
    static constexpr int Arena = 10;     // the ground and the top wall
    static constexpr int SideWalls = 11; // the bounce walls at the side edges
    /// Bodies inside the playfield: zombies past the activators, split children, bonus boxes.
    static constexpr int InPlay = 12;
    static constexpr int Turret = 13;
    static constexpr int Shells = 14;
    static constexpr int Boss = 15;
    /// The edge activators and appear-sound triggers; they meet only the markers.
    static constexpr int Edges = 16;
    /// The markers zombies carry for the edges (ragdoll zone, appear trigger).
    static constexpr int Markers = 17;
    static constexpr int Pickups = 18;
    /// Shells fired by a boss: they meet only the turret and the arena that removes them.
    static constexpr int BossShells = 19;
    /// The zones that switch a sliding bonus box's physics on; they meet only the walking layer.
    static constexpr int BoxActivators = 20;
    /// The blizzard's freeze zone; it meets the bodies of falling zombies and boxes.
    static constexpr int BlizzardZone = 21;

    /// The matrix: zombie bodies never meet each other, entering ones miss the side walls, edges meet only
    /// markers. Layers not named here keep colliding with everything.
    static Platform::LayerMatrix Matrix();
};

} // namespace Veltmoor
