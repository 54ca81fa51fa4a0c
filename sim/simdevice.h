// The simulated pump: the identity and status model, the command families, the fault switches.
// The transport (pseudo-terminal, pacing) lives in simserver.h and feeds lines in here.
#pragma once

#include "simfamily.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

struct SimIdentity
{
    QString firmware = QStringLiteral("2.4.1"); // TID field 3
    int hardware = 1;                           // TID field 2
    int optionBits = 1;                         // TID field 5, bit 0 large memory
    bool climate = false;                       // TID field 6
    int languageCount = 3;                      // TID field 7
    int intervalLimit1 = 10;                    // TID field 9 (minutes)
    int intervalLimit2 = 5;                     // TID field 10 (minutes)
    QString serialNumber = QStringLiteral("SV123456");
    int state = 4; // TIS field 2
    int alarmSystem = 0, alarmChannel1 = 0, alarmChannel2 = 0, alarmPower = 0;
    QString runTime = QStringLiteral("0123:45");    // TIO field 2
    int totalVolume = 4567;                         // TIO field 5
    QString batteryVoltage = QStringLiteral("7.9"); // TIB field 2
    int chargeLevel = 4;                            // TIB field 4
    int gaugePosition = 80;                         // TIB field 5
    QString temperature = QStringLiteral("21.5"), temperatureUnit = QStringLiteral("°C");
    QString humidity = QStringLiteral("45.0"), humidityUnit = QStringLiteral("%");
    QString pressure = QStringLiteral("1013");
};

struct SimFaults
{
    int answerDelayMs = 0;      // every answer waits this long
    QSet<QString> silentCodes;  // commands that get no answer ("GIS")
    int wrongChecksumCount = 0; // the next n answers carry a wrong checksum
    QByteArray noiseBefore;     // bytes sent before the next answer, once
    // Device messages ("TIM;...;", framed when sent) that go out with the next answer, in the
    // same write: in front of it or right behind it. Emptied when they went out.
    QStringList messagesBeforeAnswer;
    QStringList messagesAfterAnswer;
    int messagesAfterGapMs = 0; // > 0: the messages behind go in a write of their own, this much later
    bool paced = false;         // pace output at 115200 baud 8N2 (11 bit times per byte)
};

class SimDevice
{
public:
    SimDevice();
    ~SimDevice();

    // Everything that touches the model from outside the simulator thread takes this lock.
    std::recursive_mutex &mutex() { return FMutex; }

    SimIdentity &identity() { return FIdentity; }
    SimFaults &faults() { return FFaults; }

    // The family instance of that class, or nullptr.
    template <class T> T *family()
    {
        for (auto &f : FFamilies)
            if (auto *p = dynamic_cast<T *>(f.get()))
                return p;
        return nullptr;
    }

    // Answer a command line (text before the checksum, e.g. "GID;"). Empty when the device
    // stays silent or does not know the command.
    QString dispatch(const QString &commandText);

    // Unsolicited output: a line (checksum and CR LF are added), or raw bytes.
    void sendLine(const QString &text);
    void sendRaw(const QByteArray &bytes);
    // The transport sets this to carry output to the wire.
    std::function<void(const QByteArray &)> output;
    // The device vanishes from the line for ms milliseconds (< 0: until plugged in again), for
    // example while it restarts. Output already queued still goes out first.
    void unplug(int ms)
    {
        if (unplugTransport)
            unplugTransport(ms);
    }
    std::function<void(int ms)> unplugTransport;

    // While set, raw bytes go to that family's handleRaw instead of the line assembler.
    void enterRawMode(SimFamily *family) { FRawFamily = family; }
    void leaveRawMode() { FRawFamily = nullptr; }
    SimFamily *rawFamily() const { return FRawFamily; }

    void tick(int elapsedMs);
    void reset();

    // A handler asked before the families (benchmarks and tests answer codes of their own with
    // it). Same contract as SimFamily::handle.
    using ExtraHandler = std::function<bool(SimDevice &dev, const QStringList &fields, QString &answer)>;
    void setExtraHandler(ExtraHandler handler) { FExtraHandler = std::move(handler); }

    // Names of the registered families, for diagnostics.
    static QStringList familyNames();

    // Counts of received commands by code, for tests.
    int receivedCount(const QString &code) const;
    // The command texts received (without the final ";" and the checksum), oldest first.
    QStringList receivedLog() const
    {
        std::lock_guard<std::recursive_mutex> lk(FMutex);
        return FReceived;
    }
    // Monotonic milliseconds at which each entry of receivedLog arrived.
    QList<qint64> receivedTimes() const
    {
        std::lock_guard<std::recursive_mutex> lk(FMutex);
        return FReceivedAt;
    }
    void clearReceived()
    {
        std::lock_guard<std::recursive_mutex> lk(FMutex);
        FReceived.clear();
        FReceivedAt.clear();
    }

private:
    mutable std::recursive_mutex FMutex;
    SimIdentity FIdentity;
    SimFaults FFaults;
    std::vector<std::unique_ptr<SimFamily>> FFamilies;
    SimFamily *FRawFamily = nullptr;
    QStringList FReceived;
    QList<qint64> FReceivedAt;
    ExtraHandler FExtraHandler;
};
