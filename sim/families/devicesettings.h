// Operating settings, clock, language names and the ten sampling programs of the simulated pump:
// GSB GSC GSD GSE GSI GSJ GSL GSM GSO GST and their S forms, GIL, GSP/GSQ and SSP/SSQ.
//
// What is written is kept, and every set command is answered like the matching get. A value
// out of the device's range is not taken; the answer then shows the value kept. Commands that
// the simulated firmware does not know yet (GSJ/GSQ before 2.1, GSE before 2.4) get no answer.
//
// The model is read and changed by tests under the device's lock (SimDevice::mutex()).
#pragma once

#include "../simfamily.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

struct SimProgram
{
    QString name;
    int flags = 0;       // bits 0-1 volume type, 3 flow monitoring, 4/5 interval mode of channel 1/2
    int flow[2] = {};    // set flow x 100
    int volume[2] = {};  // set volume x 10
    int delay[2] = {};   // switch-on delay code
    int setTime[2] = {}; // set duration in minutes (interval mode)
    int error = 0;       // last field of the answer
};

class SimDeviceSettingsFamily : public SimFamily
{
public:
    static constexpr int ProgramCount = 10;

    SimDeviceSettingsFamily();

    bool handle(SimDevice &dev, const QStringList &fields, QString &answer) override;
    void reset() override;

    // The device clock: the PC's clock plus this offset.
    QDateTime deviceClock() const;
    void setDeviceClock(const QDateTime &clock);

    // --- model ---
    int brightness = 5;        // 0..10
    int optionBits = 0;        // TSC bits
    int language = 0;          // index into languageNames
    int shutdownMode = 0;      // 0..3
    int programsOffered = 10;  // 1..10
    int logInterval = 10;      // seconds, 1..240
    int maxIntervals = 10;     // 2..50
    int refTemperature = 200;  // tenths of a degree Celsius, -500..1000
    QStringList languageNames; // as many as the identity's language count asks for are served
    SimProgram programs[ProgramCount];
    qint64 clockOffsetMs = 0;

private:
    QString programAnswer(int number, bool withSetTimes) const;
};
