/*
 * Keeps one window factory per client id in a fixed array indexed by the id. Every function checks
 * the range first: out-of-range ids make registration return false, removal do nothing and lookup
 * return an empty function.
 */
#include "clientregistry.h"

#include "clientid.h"

#include <array>

namespace {
constexpr int kClientCount = ClientId::ClientCount;

// Function-local: built on first use.
std::array<TClientWindowFactory, kClientCount> &Factories()
{
    static std::array<TClientWindowFactory, kClientCount> factories;
    return factories;
}
} // namespace

bool RegisterClientWindow(int clientId, TClientWindowFactory factory)
{
    if (clientId < 0 || clientId >= kClientCount)
        return false;
    // Any earlier factory for the id is replaced.
    Factories()[clientId] = std::move(factory);
    return true;
}

void UnregisterClientWindow(int clientId)
{
    if (clientId >= 0 && clientId < kClientCount)
        Factories()[clientId] = nullptr;
}

TClientWindowFactory ClientWindowFactory(int clientId)
{
    if (clientId < 0 || clientId >= kClientCount)
        return {};
    return Factories()[clientId];
}

bool HasClientWindow(int clientId)
{
    // True only for an in-range id with a non-empty factory.
    return bool(ClientWindowFactory(clientId));
}
