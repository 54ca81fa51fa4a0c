// Placeholder until the settings tree lands.
#include "settings.h"
