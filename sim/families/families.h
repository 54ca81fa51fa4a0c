// The list of the simulated pump's command families. Every SimDevice gets one instance of each,
// asked in this order for every command; the first family that knows the command answers it.
#pragma once

#include "../simfamily.h"

#include <vector>

struct SimFamilyEntry
{
    const char *name;
    std::unique_ptr<SimFamily> (*make)();
};

// Every family, in the order in which they are asked.
const std::vector<SimFamilyEntry> &SimFamilies();
