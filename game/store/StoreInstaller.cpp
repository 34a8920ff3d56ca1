#include "game/store/StoreInstaller.h"

#include "game/store/Customer.h"
#include "platform/di/Container.h"

namespace Veltmoor
{

void StoreInstaller::Install(Platform::Container& container)
{
    container.Bind<Customer>().ToInterfaces<>();
}

} // namespace Veltmoor
