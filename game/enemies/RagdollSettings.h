#pragma once
// Tuning of the zombie ragdoll's pushes: the tumbling torque and the speed ranges of floor and wall
// bounces (m/s).
#include "game/foundation/MinMax.h"

namespace Veltmoor
{

class SettingsReader;

class RagdollSettings
{
public:
    static constexpr const char* AssetName = "RagdollSettings";

    RagdollSettings() = default;
    RagdollSettings(float rotationForce, MinMax leftRightBounceByWall, MinMax upDownBounceByWall,
                    MinMax leftRightBounceByFloor, MinMax upBounceByFloor)
        : rotationForce(rotationForce), leftRightBounceByWall(leftRightBounceByWall),
          upDownBounceByWall(upDownBounceByWall), leftRightBounceByFloor(leftRightBounceByFloor),
          upBounceByFloor(upBounceByFloor)
    {
    }

    /// Reads the asset; throws ConfigurationError naming the field that is missing or mistyped.
    static RagdollSettings Read(const SettingsReader& reader);

    /// Multiplier of the random torque (a random whole number 100..359 times this, N·m).
    float RotationForce() const { return rotationForce; }
    MinMax LeftRightBounceByWall() const { return leftRightBounceByWall; }
    MinMax UpDownBounceByWall() const { return upDownBounceByWall; }
    /// Only the sign of a value drawn from this matters: a range spanning 0 picks the side at random.
    MinMax LeftRightBounceByFloor() const { return leftRightBounceByFloor; }
    MinMax UpBounceByFloor() const { return upBounceByFloor; }

private:
    float rotationForce = 0.0f;
    MinMax leftRightBounceByWall;
    MinMax upDownBounceByWall;
    MinMax leftRightBounceByFloor;
    MinMax upBounceByFloor;
};

} // namespace Veltmoor
