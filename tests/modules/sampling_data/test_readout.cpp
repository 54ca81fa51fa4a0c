// The record read-out state machine, driven without a window: device dialogue, parsing of the
// answers, the five endings, abort, going offline, device information and deletion.
#include "link/orderstatus.h"
#include "recordreadout.h"
#include "test_readout_support.h"

#include "families/adjustment.h"
#include "families/records.h"

#include <QtTest>
#include <memory>

namespace {

// Captures the single ending that the read-out reports through onFinished: how stays -1 until the
// callback runs, and message and alarm are copied from the status line shown last before it.
struct Ended
{
    int how = -1;
    QString message;
    bool alarm = false;
};

// Builds the GDR requests expected for indices from newest down to oldest: the header block (type
// 2) first, then channel blocks 0 and 1. For example, BlocksFor(2, 1) gives GDR;2;2, GDR;2;0,
// GDR;2;1, GDR;1;2, GDR;1;0, GDR;1;1, and newest below oldest gives an empty list.
QStringList BlocksFor(int newest, int oldest)
{
    QStringList out;
    for (int i = newest; i >= oldest; --i)
        out << QString("GDR;%1;2").arg(i) << QString("GDR;%1;0").arg(i) << QString("GDR;%1;1").arg(i);
    return out;
}

} // namespace

// QtTest calls init before each test function, so every test starts with a fresh shell, simulated
// pump and read-out, and with empty capture fields.
class TestReadout : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<RecordingShell> shell;
    std::unique_ptr<SimPump> pump;
    std::unique_ptr<TRecordReadout> readout;
    Ended ended;
    // Every status line in the order it was shown, each paired with its alarm flag.
    QList<QPair<QString, bool>> statusLines;
    // Counts onFinished calls, so tests can check that an ending is reported exactly once.
    int finishCalls = 0;

    SimRecordsFamily *records() { return pump->device.family<SimRecordsFamily>(); }
    // Writes the version both into the shell's info and into the simulated device's identity, so
    // both sides agree; (2, 4) gives the identity string "2.4.0".
    void setFirmware(int major, int minor)
    {
        shell->info.FirmwareMajor = major;
        shell->info.FirmwareMinor = minor;
        pump->device.identity().firmware = QString("%1.%2.0").arg(major).arg(minor);
    }
    // Keeps only the record requests from the command log, in send order, so the result compares
    // directly with BlocksFor.
    QStringList recordCommands() const
    {
        QStringList out;
        for (const auto &c : shell->commands)
            if (c.text.startsWith("GDR"))
                out << c.text;
        return out;
    }
    // Starts a read-out at a newest index without a device dialogue.
    void startAt(int newest)
    {
        // Clearing after the start drops whatever the start queued, so the parsing tests that feed
        // ParseRecordAnswer directly begin with an empty log.
        readout->StartRecordRead(newest);
        shell->clear();
    }

private slots:
    void init();
    void loadRefusals_data();
    void loadRefusals();
    void readsNewestDown_data();
    void readsNewestDown();
    void noData();
    void damagedRecordSkipped();
    void channelOfAnotherRecordIgnored();
    void setDurationByFirmware_data();
    void setDurationByFirmware();
    void climateScaling_data();
    void climateScaling();
    void headerFieldsMissingOrBad();
    void transferErrors_data();
    void transferErrors();
    void abortAtRecordBoundary_data();
    void abortAtRecordBoundary();
    void offline();
    void deviceInformation();
    void deleteAnswers_data();
    void deleteAnswers();
};

void TestReadout::init()
{
    // The shell must exist before the pump, which takes it by reference; setFirmware needs both,
    // so it follows the pump.
    shell = std::make_unique<RecordingShell>();
    shell->info.DeviceOnline = true;
    shell->info.SerialNumber = "SV123456";
    pump = std::make_unique<SimPump>(*shell);
    setFirmware(2, 4);
    // The 10 is the sender id that loadRefusals expects on the GDC order.
    readout = std::make_unique<TRecordReadout>(*shell, 10);
    ended = Ended();
    statusLines.clear();
    finishCalls = 0;
    readout->onStatus = [this](const QString &t, bool a) { statusLines.append({t, a}); };
    readout->onFinished = [this](int how) {
        ++finishCalls;
        ended.how = how;
        // This takes the last status line, so an ending is only captured correctly if the read-out
        // shows a status line before calling onFinished.
        ended.message = statusLines.last().first;
        ended.alarm = statusLines.last().second;
    };
    // Closes the loop: Load queues commands in the shell, the pump answers them, and each answer
    // goes back into HandleAnswer, which may queue further commands.
    pump->deliver = [this](int st, int tag, const QString &data) { readout->HandleAnswer(st, tag, data); };
}

// A serial of zero or two characters is refused even in state 8 ("serial before state"), so the
// serial check comes first. A three-character serial is enough; state 8 then gives the sampling
// refusal, and states 4 and 7 are accepted.
void TestReadout::loadRefusals_data()
{
    QTest::addColumn<QString>("serial");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("refusal");
    const QString noSerial = QString::fromUtf8("Laden nicht möglich weil Serien-Nr. nicht bekannt ist.");
    const QString sampling = QString::fromUtf8("Laden während der Probenahme nicht möglich");
    QTest::newRow("no serial") << QString() << 4 << noSerial;
    QTest::newRow("two characters") << QString("SV") << 4 << noSerial;
    QTest::newRow("serial before state") << QString("SV") << 8 << noSerial;
    QTest::newRow("sampling") << QString("SV1") << 8 << sampling;
    QTest::newRow("ready") << QString("SV1") << 4 << QString();
    QTest::newRow("state 7") << QString("SV123456") << 7 << QString();
}

// An empty result means accepted, and then exactly one GDC order with sender 10 and tag 0 is sent;
// a refusal sends nothing.
void TestReadout::loadRefusals()
{
    QFETCH(QString, serial);
    QFETCH(int, state);
    QFETCH(QString, refusal);
    shell->info.SerialNumber = serial;
    shell->info.DeviceState = state;
    QCOMPARE(readout->Load(), refusal);
    if (refusal.isEmpty()) {
        QCOMPARE(shell->commands.size(), 1);
        QCOMPARE(shell->commands.first().text, QString("GDC"));
        QCOMPARE(shell->commands.first().sender, 10);
        QCOMPARE(shell->commands.first().tag, 0);
    } else {
        QVERIFY(shell->commands.isEmpty());
    }
}

// The newest index is stored minus one, and at most 64 records are read: 65 stored gives 64 down
// to 1, and 101 stored gives 100 down to 37 (100 − 63).
void TestReadout::readsNewestDown_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("newest");
    QTest::addColumn<int>("oldest");
    QTest::newRow("one record") << 1 << 0 << 0;
    QTest::newRow("TDC;10;") << 11 << 10 << 0;
    QTest::newRow("64 records") << 64 << 63 << 0;
    QTest::newRow("65 records") << 65 << 64 << 1;
    QTest::newRow("TDC;100;") << 101 << 100 << 37;
}

// Runs the whole dialogue from Load until the pump has nothing left to answer, then checks the
// indices, the request order, the single complete ending and every parsed value.
void TestReadout::readsNewestDown()
{
    QFETCH(int, stored);
    QFETCH(int, newest);
    QFETCH(int, oldest);
    const QList<SimRecord> model = SimRecordsFamily::MakeRecords(stored, 500, true);
    records()->setRecords(model);
    QList<QPair<int, int>> progress;
    readout->onProgress = [&](int v, int m) { progress.append({v, m}); };

    QVERIFY(readout->Load().isEmpty());
    pump->run();

    QCOMPARE(readout->NewestIndex, newest);
    QCOMPARE(readout->OldestIndex, oldest);
    QCOMPARE(recordCommands(), BlocksFor(newest, oldest));
    QCOMPARE(ended.how, int(TRecordReadout::EndComplete));
    QCOMPARE(finishCalls, 1);
    QVERIFY(!readout->ReadingRecords);
    // For example, 101 stored gives 100 − 37 + 1 = 64 records.
    const int n = newest - oldest + 1;
    QCOMPARE(ended.message, QString::fromUtf8("Es wurden %1 Sätze eingelesen").arg(n));
    QVERIFY(!ended.alarm);
    QCOMPARE(statusLines.first().first, QString::fromUtf8("Datenübertragung gestartet ..."));
    QVERIFY(readout->ClimateColumns);

    // every record and both channels carry the device's values, scaled
    QCOMPARE(readout->Records.size(), n);
    // Records are kept newest first, so position i holds the model record at index newest − i.
    for (int i = 0; i < n; ++i) {
        const SimRecord &m = model.at(newest - i);
        const T_SAMPLEDATA &r = readout->Records.at(i);
        QCOMPARE(r.uiNummer, m.number);
        QCOMPARE(r.iSetFlags, m.setFlags);
        QCOMPARE(r.iClimateState, m.climateState);
        // Raw temperature is tenths of a kelvin-like value offset by 2732: 2982 gives (2982 −
        // 2732) / 10 = 25.0.
        QCOMPARE(r.sTemperature, float((m.temperatureRaw - 2732) / 10.0));
        QCOMPARE(r.sHumidity, float(m.humidityRaw / 10.0));
        QCOMPARE(r.sAirPressure, float(m.pressureRaw / 10.0));
        QCOMPARE(r.uiLogStartAddress, m.logStartAddress);
        QCOMPARE(r.uiLogCount, m.logCount);
        for (int k = 0; k < 2; ++k) {
            const SimRecordChannel &mc = m.channel[k];
            const T_DATA_CHANNEL &c = r.aDC[k];
            QCOMPARE(c.iStatus, mc.state);
            QCOMPARE(c.iFlowFlag, mc.flowFlag);
            QCOMPARE(c.sStartDate, mc.startDate);
            QCOMPARE(c.sStartTime, mc.startTime);
            QCOMPARE(c.sSetFlow, float(mc.setFlowHundredths / 100.0));
            QCOMPARE(c.sSetVolume, float(mc.setVolumeTenths / 10.0));
            QCOMPARE(c.sVolume, float(mc.volumeHundredths / 100.0));
            QCOMPARE(c.tSampleTime, mc.sampleTimeSeconds);
            QCOMPARE(c.tSetTime, mc.setTimeMinutes);
        }
    }
    // the bar ends full, one step per record
    QCOMPARE(progress.first(), qMakePair(0, n));
    QCOMPARE(progress.last(), qMakePair(n, n));
    QCOMPARE(progress.size(), n + 1);
}

void TestReadout::noData()
{
    records()->clearRecords();
    // The leftover entry proves that a read-out with no data empties Records.
    readout->Records.append(T_SAMPLEDATA()); // left over from an earlier read-out
    QVERIFY(readout->Load().isEmpty());
    pump->run();
    QCOMPARE(ended.how, int(TRecordReadout::EndNoData));
    QCOMPARE(ended.message, QString("Keine Daten vorhanden"));
    QVERIFY(!ended.alarm);
    QVERIFY(readout->NoData);
    QVERIFY(readout->Records.isEmpty());
    QCOMPARE(finishCalls, 1); // the channel blocks that follow do not end it again
    // Even with no data the read-out still requests the three blocks of index 0.
    QCOMPARE(recordCommands(), BlocksFor(0, 0));
}

void TestReadout::damagedRecordSkipped()
{
    // Record numbers here are index + 1, so model[4] is record number 5.
    QList<SimRecord> model = SimRecordsFamily::MakeRecords(8, 1);
    model[4].status = 200; // record number 5
    records()->setRecords(model);
    QVERIFY(readout->Load().isEmpty());
    pump->run();
    QCOMPARE(ended.how, int(TRecordReadout::EndComplete));
    QList<int> numbers;
    for (const auto &r : readout->Records)
        numbers << r.uiNummer;
    // The damaged record is left out of Records, but its blocks are still requested, so all eight
    // indices appear.
    QCOMPARE(numbers, (QList<int>{8, 7, 6, 4, 3, 2, 1}));
    QCOMPARE(recordCommands(), BlocksFor(7, 0));
    QCOMPARE(shell->reports.size(), 1);
    QCOMPARE(shell->reports.first().kind, RecordedReport::Message);
    QCOMPARE(shell->reports.first().text, QString::fromUtf8("Prüfsummenfehler bei Satz Nr. 5"));
    QVERIFY(shell->reports.first().alarm);
    // the damaged record's channel blocks did not land in its neighbour
    QCOMPARE(readout->Records.at(2).aDC[0].sStartDate, model.at(5).channel[0].startDate);
}

// A header answer reads
// TDR;number;2;status;alarm;setFlags;climateState;temperature;humidity;pressure;logStart;logCount,
// and a channel answer reads
// TDR;number;channel;status;error;setVolume;setFlow;flowFlag;date;time;volume;sampleTime and
// optionally setTime.
void TestReadout::channelOfAnotherRecordIgnored()
{
    startAt(20);
    QVERIFY(readout->ParseRecordAnswer("TDR;12;2;0;0;8;0;2932;450;10130;100;20;"));
    const T_SAMPLEDATA before = readout->Records.last();
    // number 13 belongs to no header read
    QVERIFY(readout->ParseRecordAnswer("TDR;13;0;5;0;100;200;1;01.01.2024;08:00:00;1234;600;240;"));
    // Both mismatching blocks are still reported as parsed (true), yet the last record stays
    // unchanged.
    QVERIFY(readout->ParseRecordAnswer("TDR;;1;5;0;100;200;1;01.01.2024;08:00:00;1234;600;240;"));
    const T_SAMPLEDATA &after = readout->Records.last();
    QCOMPARE(readout->Records.size(), 1);
    for (int k = 0; k < 2; ++k) {
        QCOMPARE(after.aDC[k].iStatus, before.aDC[k].iStatus);
        QCOMPARE(after.aDC[k].sVolume, before.aDC[k].sVolume);
        QCOMPARE(after.aDC[k].sStartDate, before.aDC[k].sStartDate);
        QCOMPARE(after.aDC[k].tSampleTime, before.aDC[k].tSampleTime);
    }
    // a channel block before any header is dropped as well
    readout->Records.clear();
    QVERIFY(readout->ParseRecordAnswer("TDR;12;0;5;0;100;200;1;01.01.2024;08:00:00;1234;600;"));
    QVERIFY(readout->Records.isEmpty());
    // the matching number is taken
    QVERIFY(readout->ParseRecordAnswer("TDR;12;2;0;0;8;0;2932;450;10130;100;20;"));
    // This is traced in the checks below: setVolume 100 is tenths (10.0), setFlow 250 and volume
    // 1234 are hundredths (2.5 and 12.34), and the sample time of 600 is taken as it stands.
    QVERIFY(readout->ParseRecordAnswer("TDR;12;1;7;2;100;250;4;02.01.2024;09:15:00;1234;600;"));
    const T_DATA_CHANNEL &c = readout->Records.last().aDC[1];
    QCOMPARE(c.iStatus, 7);
    QCOMPARE(c.iError, 2);
    QCOMPARE(c.sSetVolume, 10.0f);
    QCOMPARE(c.sSetFlow, 2.5f);
    QCOMPARE(c.iFlowFlag, 4);
    QCOMPARE(c.sStartDate, QString("02.01.2024"));
    QCOMPARE(c.sStartTime, QString("09:15:00"));
    QCOMPARE(c.sVolume, 12.34f);
    QCOMPARE(c.tSampleTime, 600);
    // Filling channel 1 leaves channel 0 at the zeros of the new record.
    QCOMPARE(readout->Records.last().aDC[0].iStatus, 0);

    // a header with status 127 still counts as a record, but its channel blocks are not trusted
    QVERIFY(readout->ParseRecordAnswer("TDR;11;2;127;0;8;0;2932;450;10130;100;20;"));
    QCOMPARE(readout->Records.size(), 2);
    QVERIFY(readout->ParseRecordAnswer("TDR;11;0;5;0;100;200;1;01.01.2024;08:00:00;1234;600;"));
    QCOMPARE(readout->Records.last().aDC[0].iStatus, 0);
    QCOMPARE(readout->Records.last().aDC[0].sStartDate, QString());
    // 126 is the last status whose channels are taken
    QVERIFY(readout->ParseRecordAnswer("TDR;10;2;126;0;8;0;2932;450;10130;100;20;"));
    QVERIFY(readout->ParseRecordAnswer("TDR;10;0;5;0;100;200;1;01.01.2024;08:00:00;1234;600;"));
    QCOMPARE(readout->Records.last().aDC[0].iStatus, 5);
}

void TestReadout::setDurationByFirmware_data()
{
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<bool>("taken");
    QTest::newRow("1.9") << 1 << 9 << false;
    QTest::newRow("2.0") << 2 << 0 << false;
    QTest::newRow("2.1") << 2 << 1 << true;
    QTest::newRow("3.0") << 3 << 0 << true;
    QTest::newRow("unknown 0.0") << 0 << 0 << false;
}

void TestReadout::setDurationByFirmware()
{
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(bool, taken);
    setFirmware(major, minor);
    startAt(3);
    QVERIFY(readout->ParseRecordAnswer("TDR;3;2;0;0;16;0;0;0;0;0;0;"));
    QVERIFY(readout->ParseRecordAnswer("TDR;3;0;5;0;100;200;1;01.01.2024;08:00:00;1234;600;240;"));
    QCOMPARE(readout->Records.last().aDC[0].tSetTime, taken ? 240 : 0);
    QCOMPARE(readout->Records.last().aDC[0].tSampleTime, 600);
}

// Each fields string is climateState;temperature;humidity;pressure. The values are scaled whatever
// the state, but only state 25 turns ClimateColumns on. For example, 2500 gives (2500 − 2732) / 10
// = −23.2, and 10130 gives 1013.0.
void TestReadout::climateScaling_data()
{
    QTest::addColumn<QString>("fields");
    QTest::addColumn<float>("temperature");
    QTest::addColumn<float>("humidity");
    QTest::addColumn<float>("pressure");
    QTest::addColumn<bool>("climateColumns");
    QTest::newRow("25 degrees") << "25;2982;513;10130" << 25.0f << 51.3f << 1013.0f << true;
    QTest::newRow("0 degrees") << "25;2732;0;0" << 0.0f << 0.0f << 0.0f << true;
    QTest::newRow("below zero") << "25;2500;1000;9001" << -23.2f << 100.0f << 900.1f << true;
    QTest::newRow("no package") << "24;2982;513;10130" << 25.0f << 51.3f << 1013.0f << false;
}

void TestReadout::climateScaling()
{
    QFETCH(QString, fields);
    QFETCH(float, temperature);
    QFETCH(float, humidity);
    QFETCH(float, pressure);
    QFETCH(bool, climateColumns);
    startAt(3);
    QVERIFY(readout->ParseRecordAnswer(QString("TDR;3;2;0;0;0;%1;0;0;").arg(fields)));
    QCOMPARE(readout->Records.last().sTemperature, temperature);
    QCOMPARE(readout->Records.last().sHumidity, humidity);
    QCOMPARE(readout->Records.last().sAirPressure, pressure);
    QCOMPARE(readout->ClimateColumns, climateColumns);
    // one record with a package is enough for all rows
    QVERIFY(readout->ParseRecordAnswer("TDR;2;2;0;0;0;0;0;0;0;0;0;"));
    QCOMPARE(readout->ClimateColumns, climateColumns);
}

void TestReadout::headerFieldsMissingOrBad()
{
    startAt(3);
    // no status at all: taken as a valid record
    QVERIFY(readout->ParseRecordAnswer("TDR;9;2;"));
    QCOMPARE(readout->Records.size(), 1);
    QCOMPARE(readout->Records.last().uiNummer, 9);
    QCOMPARE(readout->Records.last().uiRecStatus, 0);
    // a field that is no number leaves the zero of a new record
    QVERIFY(readout->ParseRecordAnswer("TDR;8;2;3;x;8;1;;;;77;1.5;"));
    const T_SAMPLEDATA &r = readout->Records.last();
    QCOMPARE(r.uiNummer, 8);
    QCOMPARE(r.uiRecStatus, 3);
    QCOMPARE(r.uiAlarm, 0);
    QCOMPARE(r.iSetFlags, 8);
    QCOMPARE(r.iClimateState, 1);
    QCOMPARE(r.sTemperature, 0.0f);
    QCOMPARE(r.uiLogStartAddress, 77);
    QCOMPARE(r.uiLogCount, 0);
    // a channel with a bad number field keeps the earlier value
    QVERIFY(readout->ParseRecordAnswer("TDR;8;0;5;0;100;200;1;01.01.2024;08:00:00;1234;600;"));
    // The status "?" and the empty volume keep 5 and 12.34 from the block just before.
    QVERIFY(readout->ParseRecordAnswer("TDR;8;0;?;0;100;200;1;01.01.2024;08:00:00;;600;"));
    QCOMPARE(readout->Records.last().aDC[0].iStatus, 5);
    QCOMPARE(readout->Records.last().aDC[0].sVolume, 12.34f);
}

// The cause shows the type field between > and <, so a missing type gives "><". An unknown type 7
// is reported with the text given in the first row.
void TestReadout::transferErrors_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("cause");
    QTest::newRow("unknown type") << "TDR;5;7;0;"
                                  << "Ungültige Länge 0 im Speicher";
    QTest::newRow("type not a number") << "TDR;5;x;0;"
                                       << "Datensatztyp nicht ermittelbar: >x<";
    QTest::newRow("no type field") << "TDR;5"
                                   << "Datensatztyp nicht ermittelbar: ><";
}

void TestReadout::transferErrors()
{
    QFETCH(QString, answer);
    QFETCH(QString, cause);
    // The count answer and record 50's three blocks are fed straight into HandleAnswer without
    // Load, leaving exactly one record before the bad answer; this is why the message says "nach 1
    // Sätzen".
    readout->HandleAnswer(OrderAnswered, 0, "TDC;4;");
    readout->HandleAnswer(OrderAnswered, 0, "TDR;50;2;0;0;0;0;0;0;0;0;0;");
    readout->HandleAnswer(OrderAnswered, 0, "TDR;50;0;5;0;0;0;0;;;0;0;");
    readout->HandleAnswer(OrderAnswered, 0, "TDR;50;1;5;0;0;0;0;;;0;0;");
    readout->HandleAnswer(OrderAnswered, 0, answer);
    QCOMPARE(ended.how, int(TRecordReadout::EndTransferError));
    QCOMPARE(ended.message, QString::fromUtf8("Übertagungsfehler >%1< nach 1 Sätzen").arg(cause));
    QVERIFY(ended.alarm);
    // LastError holds the cause alone, without the surrounding message text.
    QCOMPARE(readout->LastError, cause);
    // blocks still queued when the read-out ended change nothing
    readout->HandleAnswer(OrderAnswered, 0, "TDR;49;2;0;0;0;0;0;0;0;0;0;");
    QCOMPARE(readout->Records.size(), 1);
    QCOMPARE(finishCalls, 1);
}

void TestReadout::abortAtRecordBoundary_data()
{
    QTest::addColumn<int>("pressedDuring");
    QTest::newRow("first record") << 1;
    QTest::newRow("third record") << 3;
    QTest::newRow("tenth record") << 10;
}

void TestReadout::abortAtRecordBoundary()
{
    QFETCH(int, pressedDuring);
    records()->setRecords(SimRecordsFamily::MakeRecords(30, 1));
    // After each answered header request (";2"), the abort is pressed once Records has reached
    // pressedDuring entries, that is, just after that record's header was parsed.
    pump->afterAnswer = [&](const RecordedCommand &c, const QString &) {
        if (c.text.endsWith(";2") && readout->Records.size() == pressedDuring)
            readout->RequestAbort();
    };
    QVERIFY(readout->Load().isEmpty());
    pump->run();
    QCOMPARE(ended.how, int(TRecordReadout::EndAborted));
    QCOMPARE(ended.message, QString::fromUtf8("Benutzerabbruch nach %1 Sätzen").arg(pressedDuring));
    QVERIFY(ended.alarm);
    QCOMPARE(readout->Records.size(), pressedDuring);
    // That record's channel blocks are still requested before the stop. For example, pressedDuring
    // 3 reads indices 29, 28 and 27.
    QCOMPARE(recordCommands(), BlocksFor(29, 29 - pressedDuring + 1));
    // the last record read is complete
    QCOMPARE(readout->Records.last().aDC[1].tSampleTime,
             records()->records().at(29 - pressedDuring + 1).channel[1].sampleTimeSeconds);
}

void TestReadout::offline()
{
    records()->setRecords(SimRecordsFamily::MakeRecords(30, 1));
    // the link is lost while the fifth record is read: the status monitor reports it at once
    pump->afterAnswer = [&](const RecordedCommand &c, const QString &) {
        // Index 25 is the fifth record read (29, 28, 27, 26, 25). Its header is already in
        // Records, so the count is 5, and SetOnline ends the read-out at once.
        if (c.text == "GDR;25;0") {
            shell->info.DeviceOnline = false;
            readout->SetOnline(false);
        }
    };
    QVERIFY(readout->Load().isEmpty());
    pump->run();
    QCOMPARE(ended.how, int(TRecordReadout::EndOffline));
    QCOMPARE(ended.message, QString::fromUtf8("Pumpe ist offline nach 5 Sätzen"));
    QVERIFY(ended.alarm);
    QVERIFY(readout->AbortRequested);
    QCOMPARE(finishCalls, 1);
    QCOMPARE(readout->Records.size(), 5);

    // offline noticed only at the record boundary (no notice yet): same ending
    init();
    records()->setRecords(SimRecordsFamily::MakeRecords(30, 1));
    // Here only the shell's online flag changes, so the read-out notices at the next record
    // boundary, after record 27 is complete with GDR;27;1.
    pump->afterAnswer = [&](const RecordedCommand &c, const QString &) {
        if (c.text == "GDR;27;0")
            shell->info.DeviceOnline = false;
    };
    QVERIFY(readout->Load().isEmpty());
    pump->run();
    QCOMPARE(ended.how, int(TRecordReadout::EndOffline));
    QCOMPARE(ended.message, QString::fromUtf8("Pumpe ist offline nach 3 Sätzen"));
    QCOMPARE(recordCommands(), BlocksFor(29, 27));

    // going offline without a read-out changes nothing
    init();
    // Without a running read-out, SetOnline(false) neither ends anything nor sets AbortRequested.
    readout->SetOnline(false);
    QCOMPARE(finishCalls, 0);
    QVERIFY(!readout->AbortRequested);
}

void TestReadout::deviceInformation()
{
    records()->setRecords(SimRecordsFamily::MakeRecords(2, 1));
    records()->setPersonalisation(0, "Werk 7");
    records()->setPersonalisation(1, "Halle B");
    {
        // The device's recursive mutex is held while the adjustment family's fields are written
        // directly.
        std::lock_guard<std::recursive_mutex> lk(pump->device.mutex());
        SimAdjustmentFamily *adjustment = pump->device.family<SimAdjustmentFamily>();
        QVERIFY(adjustment);
        adjustment->lastDate = "03.05.2023";
        adjustment->lastHours = 812;
    }
    pump->device.identity().serialNumber = "SV777001";
    pump->device.identity().runTime = "0042:17";
    pump->device.identity().totalVolume = 98765;
    QVERIFY(readout->Load().isEmpty());
    pump->run();

    // queued once each, tagged with their row, before the first record
    QList<QPair<QString, int>> infoOrders;
    // Information orders are the ones with a tag above 0. Tags 1 to 7 name Options rows 0 to 6, so
    // GIO and GCL are each sent twice, once per row they fill.
    for (const auto &c : shell->commands)
        if (c.tag > 0)
            infoOrders.append({c.text, c.tag});
    QCOMPARE(infoOrders, (QList<QPair<QString, int>>{
                             {"GIP;0", 1}, {"GIP;1", 2}, {"GIN", 3}, {"GIO", 4}, {"GIO", 5}, {"GCL", 6}, {"GCL", 7}}));
    // Position 0 is GDC and positions 1 to 7 are the information orders, so the first record
    // request, for newest index 1, comes eighth.
    QCOMPARE(shell->commands.at(8).text, QString("GDR;1;2"));

    QStringList values;
    for (const auto &o : readout->Options)
        values << o.sVal;
    QCOMPARE(values, (QStringList{"Werk 7", "Halle B", "SV777001", "0042:17", "98765", "03.05.2023", "812"}));

    // an answer of another kind under an option tag is not taken; a missing field keeps the value
    readout->HandleAnswer(OrderAnswered, 3, "TIO;0001:00;0;0;5;");
    readout->HandleAnswer(OrderAnswered, 7, "TCL;01.01.2000");
    readout->HandleAnswer(OrderFailed, 1, "TIP;0;stale;");
    QCOMPARE(readout->Options.at(2).sVal, QString("SV777001"));
    QCOMPARE(readout->Options.at(6).sVal, QString("812"));
    QCOMPARE(readout->Options.at(0).sVal, QString("Werk 7"));
}

void TestReadout::deleteAnswers_data()
{
    QTest::addColumn<bool>("refused");
    QTest::newRow("deleted") << false;
    QTest::newRow("refused") << true;
}

void TestReadout::deleteAnswers()
{
    QFETCH(bool, refused);
    // A full read comes first; Delete is then checked from a cleared command log with pump->next
    // reset to 0 and an empty status list.
    records()->setRecords(SimRecordsFamily::MakeRecords(5, 1));
    records()->setDeleteRefused(refused);
    QVERIFY(readout->Load().isEmpty());
    pump->run();
    QCOMPARE(readout->Records.size(), 5);
    QList<bool> deleteAnswers;
    readout->onDeleteAnswer = [&](bool ok) { deleteAnswers << ok; };
    shell->clear();
    pump->next = 0;
    statusLines.clear();

    readout->Delete();
    QCOMPARE(shell->commands.size(), 1);
    // Deletion is a single SDI;128 order with tag 1, announced by a status line.
    QCOMPARE(shell->commands.first().text, QString("SDI;128"));
    QCOMPARE(shell->commands.first().tag, 1);
    QCOMPARE(statusLines.last().first, QString("Löschen der Daten in der Pumpe wurde initialisiert"));
    pump->run();

    // Exactly one answer reaches onDeleteAnswer. Only on success are both Records and the device
    // emptied, and one colored report is added in (128, 0, 128). A refusal adds no report.
    QCOMPARE(deleteAnswers, QList<bool>{!refused});
    QCOMPARE(readout->Records.size(), refused ? 5 : 0);
    QCOMPARE(records()->recordCount(), refused ? 5 : 0);
    if (refused) {
        QCOMPARE(statusLines.last().first, QString("Daten konnten nicht gelöscht werden"));
        QVERIFY(shell->reports.isEmpty());
    } else {
        QCOMPARE(statusLines.last().first, QString::fromUtf8("Daten in der Pumpe sind gelöscht"));
        QCOMPARE(shell->reports.size(), 1);
        QCOMPARE(shell->reports.first().kind, RecordedReport::Colored);
        QCOMPARE(shell->reports.first().text, QString::fromUtf8("Daten in der Pumpe sind gelöscht"));
        QCOMPARE(shell->reports.first().color, QColor(128, 0, 128));
    }
    // Neither outcome is shown as an alarm.
    QVERIFY(!statusLines.last().second);
}

// Runs the tests without a GUI application, matching the window-free read-out.
QTEST_GUILESS_MAIN(TestReadout)
#include "test_readout.moc"
