// Makes the sampling data window known to the main window's menu (client 10). Kept apart from the
// window itself so that tests which only use the window do not need the registry.
#include "probedaten.h"
#include "shell/clientregistry.h"

SORVEX_CLIENT_WINDOW(TfProbedaten::ClientId, TfProbedaten);
