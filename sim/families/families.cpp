/*
 * Builds the list of every command family of the simulated pump once and hands it out by
 * reference; each entry pairs a name with the factory that makes that family. The order of the
 * list is the order in which a device asks its families, so a family placed earlier takes any
 * command it claims before later ones see it.
 */
#include "families.h"

// Each family file makes its own family.
std::unique_ptr<SimFamily> NewSimAdjustmentFamily();
std::unique_ptr<SimFamily> NewSimCountersFamily();
std::unique_ptr<SimFamily> NewSimDemoFamily();
std::unique_ptr<SimFamily> NewSimDeviceSettingsFamily();
std::unique_ptr<SimFamily> NewSimDeviceViewFamily();
std::unique_ptr<SimFamily> NewSimIdentityFamily();
std::unique_ptr<SimFamily> NewSimLoaderFamily();
std::unique_ptr<SimFamily> NewSimManualControlFamily();
std::unique_ptr<SimFamily> NewSimMemoryFamily();
std::unique_ptr<SimFamily> NewSimRecordsFamily();
std::unique_ptr<SimFamily> NewSimSampleLogFamily();
std::unique_ptr<SimFamily> NewSimServiceInfoFamily();
std::unique_ptr<SimFamily> NewSimValveTestFamily();

// The static list is built on the first call and shared by all later calls; C++ makes that first
// initialisation thread-safe.
const std::vector<SimFamilyEntry> &SimFamilies()
{
    // A new family is added here, and its files to sim/CMakeLists.txt.
    static const std::vector<SimFamilyEntry> families{
        {"SimAdjustmentFamily", NewSimAdjustmentFamily},
        {"SimCountersFamily", NewSimCountersFamily},
        {"SimDemoFamily", NewSimDemoFamily},
        {"SimDeviceSettingsFamily", NewSimDeviceSettingsFamily},
        {"SimDeviceViewFamily", NewSimDeviceViewFamily},
        {"SimIdentityFamily", NewSimIdentityFamily},
        {"SimLoaderFamily", NewSimLoaderFamily},
        {"SimManualControlFamily", NewSimManualControlFamily},
        {"SimMemoryFamily", NewSimMemoryFamily},
        {"SimRecordsFamily", NewSimRecordsFamily},
        {"SimSampleLogFamily", NewSimSampleLogFamily},
        {"SimServiceInfoFamily", NewSimServiceInfoFamily},
        {"SimValveTestFamily", NewSimValveTestFamily},
    };
    return families;
}
