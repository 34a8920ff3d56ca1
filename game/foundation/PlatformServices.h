#pragma once
// The device services the app owns and lends to the scene's services: the data folder of the saves, the
// preference store, analytics and the boot clock. The app creates them once; they outlive every scene.
namespace Veltmoor
{

namespace Platform
{
class Analytics;
class BootClock;
class DataFolder;
class PreferenceStore;
} // namespace Platform

struct PlatformServices
{
    Platform::DataFolder& dataFolder;
    Platform::PreferenceStore& preferences;
    Platform::Analytics& analytics;
    Platform::BootClock& bootClock;
};

} // namespace Veltmoor
