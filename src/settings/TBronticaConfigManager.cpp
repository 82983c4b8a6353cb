#include "TBronticaConfigManager.h"

TBronticaConfigManager* GetConfigManager()
{
    static TBronticaConfigManager instance;
    return &instance;
}
