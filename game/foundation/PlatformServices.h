#pragma once
// The device services the app owns and lends to the scene's services: the data folder of the saves, the
// preference store, analytics and the boot clock, and the language asked for at start (the command line's
// or the system's); the vibrator and the local notifications when the app has them (without, the scene
// records what it asks of them and nothing reaches the device). The app creates them once; they outlive
// every scene. Without a URL opener, addresses the game asks to open are only logged.
#include "platform/device/Language.h"

namespace Veltmoor
{

namespace Platform
{
class Analytics;
class BootClock;
class DataFolder;
class Notifications;
class UrlOpener;
class PreferenceStore;
class Vibrator;
} // namespace Platform

struct PlatformServices
{
    Platform::DataFolder& dataFolder;
    Platform::PreferenceStore& preferences;
    Platform::Analytics& analytics;
    Platform::BootClock& bootClock;
    Platform::Language language = Platform::Language::English;
    Platform::Vibrator* vibrator = nullptr;
    Platform::Notifications* notifications = nullptr;
    Platform::UrlOpener* urlOpener = nullptr;
};

} // namespace Veltmoor
