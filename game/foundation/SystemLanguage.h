#pragma once
// Language codes as the device reports them; only English and Russian have texts.
namespace Veltmoor
{

enum class SystemLanguage : int
{
    English = 10,
    Russian = 30,
};

} // namespace Veltmoor
