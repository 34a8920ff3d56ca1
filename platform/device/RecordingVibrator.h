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

    /// How many calls are kept: a headless run may last for hours, and recording must neither grow
    /// without end nor allocate in play.
    static constexpr std::size_t Kept = 256;

    explicit RecordingVibrator(bool hasVibrator = true, int apiLevel = AmplitudeApiLevel)
        : hasVibrator_(hasVibrator), apiLevel_(apiLevel)
    {
        calls_.reserve(Kept);
    }

    bool HasVibrator() const override { return hasVibrator_; }
    int ApiLevel() const override { return apiLevel_; }

    /// The last Kept accepted vibrations and cancels, oldest first; refused requests are not recorded.
    const std::vector<Call>& Calls() const { return calls_; }
    void Clear() { calls_.clear(); }

private:
    void DoVibrate(std::int64_t durationMs, int amplitude) override
    {
        Record({Call::Kind::Vibrate, durationMs, amplitude});
    }
    void DoCancel() override { Record({Call::Kind::Cancel, 0, 0}); }
    void Record(const Call& call)
    {
        if (calls_.size() == Kept) calls_.erase(calls_.begin());
        calls_.push_back(call);
    }

    bool hasVibrator_;
    int apiLevel_;
    std::vector<Call> calls_;
};

} // namespace Veltmoor::Platform
