// One family of device commands in the simulated pump (identity and status, settings,
// records, ...). Each family keeps its own part of the device model.
//
// A family lives in sim/families/<name>.cpp, which also makes it (NewSim<Name>Family); the list
// in families/families.cpp names every family, and every SimDevice gets one instance of each.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class SimDevice;

class SimFamily
{
public:
    virtual ~SimFamily() = default;

    // A command line with a valid checksum. fields[0] is the code ("GID"), then the values as
    // sent (the empty field after the final ";" is not included). Return true when this family
    // knows the code; put the answer text (code "T..", fields, final ";", no checksum) into
    // answer, or leave it empty to stay silent.
    virtual bool handle(SimDevice &dev, const QStringList &fields, QString &answer) = 0;

    // Called every 100 ms of simulated time, for behaviour that changes by itself.
    virtual void tick(SimDevice &dev, int elapsedMs) {}

    // While this family holds the raw mode (SimDevice::enterRawMode), every received byte
    // arrives here instead of the line assembler. Consume what you need from buffer.
    virtual void handleRaw(SimDevice &dev, QByteArray &buffer) {}

    // Return to the state of a freshly switched-on device.
    virtual void reset() {}
};
