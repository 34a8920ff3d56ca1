#pragma once
// A vibrator for tests and headless runs: remembers what it was asked to play.
#include "platform/device/Vibrator.h"

#include <vector>

namespace Veltmoor::Platform
{

class RecordingVibrator final : public Vibrator
{
public:
    struct Call
    {
        enum class Kind
        {
            Vibrate,
            Cancel
        };
        Kind kind = Kind::Vibrate;
        std::int64_t durationMs = 0;
        int amplitude = 0;
        bool operator==(const Call&) const = default;
    };

    explicit RecordingVibrator(bool hasVibrator = true, int apiLevel = AmplitudeApiLevel)
        : hasVibrator_(hasVibrator), apiLevel_(apiLevel)
    {
    }

    bool HasVibrator() const override { return hasVibrator_; }
    int ApiLevel() const override { return apiLevel_; }

    /// Accepted vibrations and cancels, oldest first; refused requests are not recorded.
    const std::vector<Call>& Calls() const { return calls_; }
    void Clear() { calls_.clear(); }

private:
    void DoVibrate(std::int64_t durationMs, int amplitude) override
    {
        calls_.push_back({Call::Kind::Vibrate, durationMs, amplitude});
    }
    void DoCancel() override { calls_.push_back({Call::Kind::Cancel, 0, 0}); }

    bool hasVibrator_;
    int apiLevel_;
    std::vector<Call> calls_;
};

} // namespace Veltmoor::Platform
