/*
 * Registers the sampling data window class under its client identifier with the client registry.
 */
#include "samplingdatawindows.h"

#include "probedaten.h"

#include "shell/windows/clientregistry.h"

void RegisterSamplingDataWindows()
{
    RegisterClientWindowClass<TfProbedaten>(TfProbedaten::ClientId);
}
