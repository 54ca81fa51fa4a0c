// The sampling records of the simulated pump: GDC, GDR, SDI, and the personalisation lines (GIP)
// that the export reads with them. (The last calibration, GCL, is the adjustment family's.)
//
// Records are kept oldest first; a record's index is its place in that list, so GDC answers the
// index of the last one. They live in the device's memory: switching the device on again (reset)
// keeps them; only SDI;128 wipes them. Tests change the records through this class (it guards them itself,
// so no lock of the device is needed).
#pragma once

#include "../simfamily.h"

#include <QList>
#include <QString>
#include <mutex>

struct SimRecordChannel
{
    int state = 5;    // 0..8, 5 successful
    int error = 0;    // bit 0 adjustment data, bit 1 flow sensor fault
    int flowFlag = 1; // bit 0 within tolerance, bit 1 below minimum, bit 2 above maximum
    QString startDate = QStringLiteral("01.01.2024");
    QString startTime = QStringLiteral("08:00:00");
    int setVolumeTenths = 0;     // set volume x 10
    int setFlowHundredths = 200; // set flow x 100
    int volumeHundredths = 0;    // sampled volume x 100
    int sampleTimeSeconds = 0;
    int setTimeMinutes = 0; // sent from firmware 2.1 on
};

struct SimRecord
{
    int number = 1;            // running record number
    int status = 0;            // below 128 valid; 128 and above: damaged
    int alarm = 0;             // bit 0 battery empty, bit 1 pump fault
    int setFlags = 2;          // bits 0-1 volume unit, bit 3 flow monitoring, bits 4/5 interval mode
    int climateState = 0;      // bit 0 package, bit 3 temperature and humidity valid, bit 4 pressure valid
    int temperatureRaw = 2932; // tenths of kelvin
    int humidityRaw = 450;     // tenths of %
    int pressureRaw = 10130;   // tenths of mbar
    int logStartAddress = 0;
    int logCount = 0;
    // The shape of the progress log: 0 steady at the set flow; 1 as a real run: the flow comes up
    // to the set flow over the first entries and the climate drifts; 2 as 1 with a dip on channel 2
    // that its flow check reports below minimum.
    int logShape = 0;
    SimRecordChannel channel[2];
};

class SimRecordsFamily : public SimFamily
{
public:
    SimRecordsFamily();

    bool handle(SimDevice &dev, const QStringList &fields, QString &answer) override;

    // --- model, for tests and the demo ---
    void clearRecords();
    void addRecord(const SimRecord &record);
    void setRecords(const QList<SimRecord> &records);
    QList<SimRecord> records() const;
    int recordCount() const;
    // The plausible set the demo starts with (about twenty runs of the last weeks).
    void loadDemoRecords(bool climate = false);
    // n valid records numbered first, first + 1, ... (oldest first), with varied values.
    static QList<SimRecord> MakeRecords(int n, int firstNumber = 1, bool climate = false);

    // SDI;128 answers TDI;0; and keeps the records.
    void setDeleteRefused(bool refused);
    // Personalisation lines (GIP;0 and GIP;1).
    void setPersonalisation(int line, const QString &text);

private:
    QString headerAnswer(const SimRecord *rec) const;
    QString channelAnswer(const SimRecord *rec, int channel, bool withSetTime) const;

    mutable std::mutex FLock;
    QList<SimRecord> FRecords;
    bool FDeleteRefused = false;
    QString FPersonal[2];
};
