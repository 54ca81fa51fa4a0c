// The progress log read-out: commands by firmware, scaling of TDN and TDL answers, the range of
// a record and the whole log memory, the three endings with their messages and flags, the log
// actions, and a read-out and export through the real serial link against the simulated pump.
#include "link/orderstatus.h"
#include "logreadout.h"
#include "sampleexport.h"
#include "workbook.h"
#include "workbook_support.h"

#include "families/records.h"
#include "families/samplelog.h"
#include "linkfixture.h"
#include "shell/deviceinfo.h"
#include "simdevice.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <memory>

bool SorvexCatalogAvailable(const QString &name);

using namespace WorkbookSupport;

namespace {

// A record with the given number whose log starts at the given address with the given entry count.
// Both channels are marked as started, with status 5 and a start date.
T_SAMPLEDATA recordWithLog(int number, int start, int count)
{
    T_SAMPLEDATA r;
    r.uiNummer = number;
    r.uiLogStartAddress = start;
    r.uiLogCount = count;
    for (auto &c : r.aDC) {
        c.iStatus = 5;
        c.sStartDate = QStringLiteral("08.01.2024");
    }
    return r;
}

} // namespace

class TestLogReadout : public QObject
{
    Q_OBJECT

private:
    // Passed to every TLogReadout. The tests change its online, state and memory fields after
    // construction and expect the read-out to see those changes.
    TDeviceInfo info;
    // The window's record list. The read-out writes the entries it reads into the chosen record's
    // aSL.
    QList<T_SAMPLEDATA> records;
    // Every command the read-out sends, in order. answerNext answers them by position.
    QStringList queued;
    std::unique_ptr<TLogReadout> log;
    std::unique_ptr<SimDevice> device;
    // Finish reports gathered from finished steps, whether they came from RXData or SetOnOffLine.
    QList<TLogFinish> finishes;

    SimSampleLogFamily *memory() { return device->family<SimSampleLogFamily>(); }

    // Keeps the read-out's firmware major and the simulator's firmware string in step, so the
    // command the read-out chooses is one the simulated pump accepts.
    void setFirmware(int major)
    {
        info.FirmwareMajor = major;
        device->identity().firmware = QStringLiteral("%1.4.0").arg(major);
    }

    // Answers the last queued command with the simulated pump, as the order worker would
    // deliver it; returns false when nothing was queued since the last call.
    bool answerNext(int *delivered)
    {
        // The oldest command not yet answered is at index *delivered. The command is sent with its
        // ';' terminator, and an empty simulator answer is reported to the read-out as a failed
        // order.
        if (*delivered >= queued.size())
            return false;
        const QString answer = device->dispatch(queued.at((*delivered)++) + QLatin1Char(';'));
        const TLogStep step = log->RXData(answer.isEmpty() ? OrderFailed : OrderAnswered, 0, answer);
        if (step.finished)
            finishes << step.finish;
        return true;
    }
    // Each answer may queue the next command, so the loop runs a whole read-out to its end without
    // an event loop.
    void answerAll()
    {
        int delivered = 0;
        while (answerNext(&delivered)) {
        }
    }
    // Builds "CODE;address" for each address from first to last, inclusive. For example, ("GDN",
    // 120, 122) gives GDN;120, GDN;121 and GDN;122.
    QStringList expectedCommands(const QString &code, int first, int last) const
    {
        QStringList out;
        for (int a = first; a <= last; ++a)
            out << QStringLiteral("%1;%2").arg(code).arg(a);
        return out;
    }

private slots:
    void init()
    {
        info = TDeviceInfo();
        info.DeviceOnline = true;
        info.FirmwareMajor = 2;
        // Newest first: record 20 has a log at 500 with 80 entries, record 19 at 120 with 3
        // entries, and record 18 has no log.
        records = {recordWithLog(20, 500, 80), recordWithLog(19, 120, 3), recordWithLog(18, 0, 0)};
        queued.clear();
        finishes.clear();
        device = std::make_unique<SimDevice>();
        device->identity().firmware = QStringLiteral("2.4.0");
        // A fresh device and read-out for each test. The callback asserts that every order carries
        // tag 0.
        log = std::make_unique<TLogReadout>(records, info, [this](const QString &command, int tag) {
            QCOMPARE(tag, 0);
            queued << command;
        });
    }

    void commandByFirmware_data();
    void commandByFirmware();
    void answerScaling_data();
    void answerScaling();
    void readsTheRecordsRange();
    void ownsItsRecord();
    void wholeLogMemory_data();
    void wholeLogMemory();
    void goingOffline_data();
    void goingOffline();
    void abort_data();
    void abort();
    void nothingRead();
    void answersOutsideAReadOut();
    void logActions_data();
    void logActions();
    void loadRefusal_data();
    void loadRefusal();
    void pluralForms();
    void simulatedLogMemory_data();
    void simulatedLogMemory();
    void simulatedLogFollowsRecords();
    void throughTheSerialLink_data();
    void throughTheSerialLink();
};

void TestLogReadout::commandByFirmware_data()
{
    QTest::addColumn<int>("major");
    QTest::addColumn<QString>("code");
    // Firmware 1 reads with GDL, and firmware 2 and later read with GDN. Record 19 spans addresses
    // 120 to 122 either way.
    QTest::newRow("firmware 1") << 1 << "GDL";
    QTest::newRow("firmware 2") << 2 << "GDN";
    QTest::newRow("firmware 3") << 3 << "GDN";
}

void TestLogReadout::commandByFirmware()
{
    QFETCH(int, major);
    QFETCH(QString, code);
    setFirmware(major);
    QVERIFY(log->UpdateLogActions(true, 19, false));
    QCOMPARE(log->StartLogRead(), QString("Datenübertragung gestartet ..."));
    answerAll();
    QCOMPARE(queued, expectedCommands(code, 120, 122));
    QCOMPARE(finishes.size(), 1);
    QCOMPARE(records[1].aSL.size(), 3);
}

void TestLogReadout::answerScaling_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("nr");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    QTest::addColumn<double>("flow1");
    QTest::addColumn<double>("flow2");
    QTest::addColumn<int>("flag1");
    QTest::addColumn<int>("flag2");
    QTest::addColumn<double>("temperature");
    QTest::addColumn<double>("humidity");
    QTest::addColumn<double>("pressure");

    // TDL flows are in hundredths, so 150 gives 1.5. Temperature follows raw/10 − 273.2, so 2982
    // gives 25.0. Humidity 513 gives 51.3, and pressure 10130 gives 1013.0.
    QTest::newRow("TDL in hundredths") << "TDL;7;31.12.2015;13:37:42;150;0;1;0;2982;513;10130;" << 7 << "31.12.2015"
                                       << "13:37:42" << 1.5 << 0.0 << 1 << 0 << 25.0 << 51.3 << 1013.0;
    // The same fields under TDN give flows in ten-thousandths, so 150 gives 0.015. The climate
    // scaling is unchanged.
    QTest::newRow("TDN in ten-thousandths")
        << "TDN;7;31.12.2015;13:37:42;150;0;1;0;2982;513;10130;" << 7 << "31.12.2015"
        << "13:37:42" << 0.015 << 0.0 << 1 << 0 << 25.0 << 51.3 << 1013.0;
    QTest::newRow("TDN both channels") << "TDN;8;01.01.2016;00:00:01;12345;20000;2;4;2732;0;9990;" << 8 << "01.01.2016"
                                       << "00:00:01" << 1.2345 << 2.0 << 2 << 4 << 0.0 << 0.0 << 999.0;
    // A raw temperature of 0 gives −273.2 by the same formula; the value is not treated as
    // missing.
    QTest::newRow("no climate recorded") << "TDN;9;01.01.2016;00:00:02;100;100;1;1;0;0;0;" << 9 << "01.01.2016"
                                         << "00:00:02" << 0.01 << 0.01 << 1 << 1 << -273.2 << 0.0 << 0.0;
    // Fields that fail to parse are left at zero or empty, and the number 10 still comes through.
    // The answer is still stored as an entry.
    QTest::newRow("bad fields leave zeros") << "TDN;10;;;x;;1.5;;;;;" << 10 << ""
                                            << "" << 0.0 << 0.0 << 0 << 0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("fields missing") << "TDN;" << 0 << ""
                                    << "" << 0.0 << 0.0 << 0 << 0 << 0.0 << 0.0 << 0.0;
}

void TestLogReadout::answerScaling()
{
    QFETCH(QString, answer);
    QFETCH(int, nr);
    QFETCH(QString, date);
    QFETCH(QString, time);
    QFETCH(double, flow1);
    QFETCH(double, flow2);
    QFETCH(int, flag1);
    QFETCH(int, flag2);
    QFETCH(double, temperature);
    QFETCH(double, humidity);
    QFETCH(double, pressure);

    QVERIFY(log->UpdateLogActions(true, 19, false));
    log->StartLogRead();
    // A single answer is stored as the first entry but does not end a three-entry read-out.
    const TLogStep step = log->RXData(OrderAnswered, 0, answer);
    QVERIFY(step.handled);
    QVERIFY(!step.finished);
    QCOMPARE(records[1].aSL.size(), 1);
    const T_SAMPLELOG &e = records[1].aSL.first();
    QCOMPARE(e.iNr, nr);
    QCOMPARE(e.sDate, date);
    QCOMPARE(e.sTime, time);
    QVERIFY(qAbs(e.sFlow[0] - flow1) < 1e-6);
    QVERIFY(qAbs(e.sFlow[1] - flow2) < 1e-6);
    QCOMPARE(e.iFlowFlag[0], flag1);
    QCOMPARE(e.iFlowFlag[1], flag2);
    QVERIFY(qAbs(e.sTemperature - temperature) < 1e-4);
    QVERIFY(qAbs(e.sHumidity - humidity) < 1e-4);
    QVERIFY(qAbs(e.sAirPressure - pressure) < 1e-3);
    QCOMPARE(queued.last(), QString("GDN;121")); // the read-out goes on regardless
}

void TestLogReadout::readsTheRecordsRange()
{
    QVERIFY(log->UpdateLogActions(true, 19, false));
    // Record 19 is at index 1 in the list, so offering it for a log read points the read-out
    // there.
    QCOMPARE(log->LogRecordIndex, 1);
    // The stray entry must be gone after the read-out, since aSL ends with exactly the three
    // entries read.
    records[1].aSL.append(T_SAMPLELOG()); // entries of an earlier read-out are dropped
    log->StartLogRead();
    QVERIFY(log->ReadingLog);
    QVERIFY(!log->FullLogRead);
    QCOMPARE(log->CurrentIndex, 120);
    QCOMPARE(log->LastLogAddress, 122);
    // For a record read the progress maximum is the entry count, 3. Each answer then moves the
    // position up by one.
    QCOMPARE(log->ProgressMaximum(), 3);
    QCOMPARE(log->ProgressPosition(), 0);
    int delivered = 0;
    for (int k = 1; k <= 3; ++k) {
        QVERIFY(answerNext(&delivered));
        QCOMPARE(log->ProgressPosition(), k);
    }
    QVERIFY(!answerNext(&delivered)); // nothing more asked
    QCOMPARE(queued, expectedCommands("GDN", 120, 122));
    QCOMPARE(finishes.size(), 1);
    const TLogFinish &f = finishes.first();
    QCOMPARE(f.how, int(TLogFinish::Complete));
    QCOMPARE(f.count, 3);
    // A complete read gives no alarm and no question, and asks for the export at once.
    QCOMPARE(f.message, QString("Es wurden 3 Sätze eingelesen"));
    QVERIFY(!f.alarm && f.exportNow && !f.askExport && !f.noData);
    QVERIFY(!log->ReadingLog);
    for (int k = 0; k < 3; ++k)
        QCOMPARE(records[1].aSL[k].iNr, 120 + k);
}

// Once started, the read-out reads into its own copy of the record: the offered index reset or
// the window's list replaced by a record read-out does not stop it, and nothing of it lands in a
// record that took the old one's place.
void TestLogReadout::ownsItsRecord()
{
    QVERIFY(log->UpdateLogActions(true, 19, false));
    log->StartLogRead();
    int delivered = 0;
    QVERIFY(answerNext(&delivered));
    QCOMPARE(records[1].aSL.size(), 1);

    // Offering another row during a read-out is refused and clears the offered index. The running
    // read-out carries on with record 19.
    QVERIFY(!log->UpdateLogActions(true, 20, false)); // another row while reading
    QCOMPARE(log->LogRecordIndex, -1);
    // A new list replaces the one the read-out started from. The entries still to come must not
    // land in it.
    records = {recordWithLog(21, 600, 5), recordWithLog(20, 500, 80)}; // a new list
    QVERIFY(answerNext(&delivered));
    QVERIFY(answerNext(&delivered));
    QVERIFY(!answerNext(&delivered));

    QCOMPARE(queued, expectedCommands("GDN", 120, 122));
    QCOMPARE(finishes.size(), 1);
    const TLogFinish &f = finishes.first();
    QCOMPARE(f.count, 3);
    QVERIFY(f.exportNow);
    // The finish carries its own copy of the records, so the export works on what was read, not on
    // the window's current list.
    QVERIFY(f.recordIndex >= 0 && f.recordIndex < f.records.size());
    const T_SAMPLEDATA &read = f.records.at(f.recordIndex);
    QCOMPARE(read.uiNummer, 19);
    QCOMPARE(read.aSL.size(), 3);
    for (int k = 0; k < 3; ++k)
        QCOMPARE(read.aSL[k].iNr, 120 + k);
    // the newer record that bounds its channels went along
    QCOMPARE(f.recordIndex, 1);
    QCOMPARE(f.records.at(0).uiNummer, 20);
    QVERIFY(records[0].aSL.isEmpty());
    QVERIFY(records[1].aSL.isEmpty());
}

void TestLogReadout::wholeLogMemory_data()
{
    QTest::addColumn<bool>("large");
    QTest::addColumn<int>("entries");
    // The standard memory holds addresses 0 to 1791 and the large one 0 to 3839. Option bit 1
    // makes the simulator large, and LargeMemory tells the read-out.
    QTest::newRow("standard memory") << false << 1792;
    QTest::newRow("large memory") << true << 3840;
}

void TestLogReadout::wholeLogMemory()
{
    QFETCH(bool, large);
    QFETCH(int, entries);
    info.LargeMemory = large;
    device->identity().optionBits = large ? 1 : 0;
    SimLogRun run;
    run.startAddress = 100;
    run.count = 50;
    // One written run covers addresses 100 to 149. Every other address answers as never written.
    memory()->setRuns({run});

    QCOMPARE(log->StartFullLogRead(), QString("Datenübertragung gestartet ..."));
    // A full read keeps only the first record, here number 20, and reads the whole memory into it.
    QCOMPARE(records.size(), 1); // cut to the first record
    QCOMPARE(records[0].uiNummer, 20);
    QVERIFY(log->FullLogRead);
    QCOMPARE(log->LogRecordIndex, 0);
    QCOMPARE(log->LastLogAddress, entries - 1);
    // Here the progress maximum is the last address (entries − 1), not the entry count as in a
    // record read.
    QCOMPARE(log->ProgressMaximum(), entries - 1);
    answerAll();
    QCOMPARE(queued, expectedCommands("GDN", 0, entries - 1));
    QCOMPARE(records[0].aSL.size(), entries);
    QCOMPARE(records[0].aSL.last().iNr, entries - 1);
    // Address 120 lies in the run and carries its flow of 2.0. Address 200 lies outside it and
    // reads 0.
    QCOMPARE(records[0].aSL[120].sFlow[0], 2.0f); // written by the run
    QCOMPARE(records[0].aSL[200].sFlow[0], 0.0f); // never written
    QCOMPARE(finishes.size(), 1);
    QCOMPARE(finishes[0].count, entries);
    QVERIFY(finishes[0].exportNow);
    // After a full read, the limit reported for channel index 1 is FullLogChannelLimit.
    QCOMPARE(LogChannelLimits(records, 0, log->FullLogRead)[1], FullLogChannelLimit);

    // Without any record the read-out works on one empty record.
    records.clear();
    queued.clear();
    finishes.clear();
    // No answers are delivered this time, so only the first command, GDN;0, is queued.
    log->StartFullLogRead();
    QCOMPARE(records.size(), 1);
    QCOMPARE(records[0].uiNummer, 0);
    QCOMPARE(queued, QStringList{"GDN;0"});
}

void TestLogReadout::goingOffline_data()
{
    QTest::addColumn<bool>("linkReports");
    QTest::addColumn<int>("expected");
    // The link's offline report ends the read-out at once; an answer that arrives while the
    // device already counts as offline is stored and then ends it.
    QTest::newRow("offline reported") << true << 40;
    QTest::newRow("answer arrives offline") << false << 41;
}

void TestLogReadout::goingOffline()
{
    QFETCH(bool, linkReports);
    QFETCH(int, expected);
    // Record 20 gets 100 entries from address 1000, so the read cannot complete within these
    // steps.
    records[0] = recordWithLog(20, 1000, 100);
    QVERIFY(log->UpdateLogActions(true, 20, false));
    log->StartLogRead();
    int delivered = 0;
    for (int k = 0; k < 40; ++k)
        QVERIFY(answerNext(&delivered));
    info.DeviceOnline = false;
    if (linkReports) {
        const TLogStep step = log->SetOnOffLine(false);
        QVERIFY(step.finished);
        finishes << step.finish;
        QVERIFY(log->AbortRequested);
    }
    answerNext(&delivered); // the answer to the order in flight, if any
    QCOMPARE(finishes.size(), 1);
    const TLogFinish &f = finishes.first();
    QCOMPARE(f.how, int(TLogFinish::Offline));
    QCOMPARE(f.count, expected);
    QCOMPARE(f.message, QString("Pumpe ist offline nach %1 Sätzen").arg(expected));
    // An offline ending raises an alarm and asks about exporting the partial log instead of
    // exporting at once.
    QVERIFY(f.alarm && f.askExport && !f.exportNow && !f.noData);
    QCOMPARE(records[0].aSL.size(), expected);
    QCOMPARE(queued.size(), 41);
    QVERIFY(TLogReadout::IncompleteQuestion().startsWith("Es wurden nicht alle Log-Daten geladen\r\n"));
}

void TestLogReadout::abort_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("abortAfter"); // answers before the abort button
    QTest::addColumn<int>("how");
    QTest::addColumn<int>("read");
    // The command in flight when abort is requested is still answered and stored. With 0 answers
    // before the abort that gives 1 entry; with 5 it gives 6. No further command is sent.
    QTest::newRow("before the first answer") << 10 << 0 << int(TLogFinish::Aborted) << 1;
    QTest::newRow("in the middle") << 10 << 5 << int(TLogFinish::Aborted) << 6;
    // With 2 of 3 answered, the command in flight is the last one, so its answer completes the
    // read and the abort has no effect.
    QTest::newRow("with the last answer") << 3 << 2 << int(TLogFinish::Complete) << 3;
}

void TestLogReadout::abort()
{
    QFETCH(int, count);
    QFETCH(int, abortAfter);
    QFETCH(int, how);
    QFETCH(int, read);
    records[0] = recordWithLog(20, 10, count);
    QVERIFY(log->UpdateLogActions(true, 20, false));
    log->StartLogRead();
    int delivered = 0;
    for (int k = 0; k < abortAfter; ++k)
        QVERIFY(answerNext(&delivered));
    log->RequestAbort();
    answerAll();
    QCOMPARE(finishes.size(), 1);
    QCOMPARE(finishes[0].how, how);
    QCOMPARE(finishes[0].count, read);
    QCOMPARE(queued.size(), read);
    if (how == TLogFinish::Aborted) {
        QCOMPARE(finishes[0].message, QString("Benutzerabbruch nach %1 Sätzen").arg(read));
        QVERIFY(finishes[0].alarm && finishes[0].askExport);
    }
}

void TestLogReadout::nothingRead()
{
    QVERIFY(log->UpdateLogActions(true, 19, false));
    log->StartLogRead();
    info.DeviceOnline = false;
    // Going offline before any answer ends the read with no data. There is nothing to export, so
    // no export is asked for or started.
    const TLogStep step = log->SetOnOffLine(false);
    QVERIFY(step.finished);
    QCOMPARE(step.finish.count, 0);
    QVERIFY(step.finish.noData);
    QVERIFY(!step.finish.askExport && !step.finish.exportNow);
    QCOMPARE(TLogReadout::NoDataText(), QString("Keine Daten vorhanden"));
}

void TestLogReadout::answersOutsideAReadOut()
{
    // Before any read-out.
    QVERIFY(!log->RXData(OrderAnswered, 0, "TDN;1;;;;;;;;;;").handled);
    QVERIFY(!log->SetOnOffLine(false).handled);
    QVERIFY(log->UpdateLogActions(true, 19, false));
    log->StartLogRead();
    // Failed orders and other answers are not entries.
    QVERIFY(!log->RXData(OrderFailed, 0, QString()).handled);
    // An answer with another code, here TDR, is not taken as a log entry, even during a read-out.
    QVERIFY(!log->RXData(OrderAnswered, 0, "TDR;19;2;0;0;0;0;0;0;0;120;3;").handled);
    QVERIFY(records[1].aSL.isEmpty());
    answerAll();
    QCOMPARE(finishes.size(), 1);
    // During the export of the entries read, the link may come and go without effect.
    log->BeginExport();
    QVERIFY(log->ReadingLog);
    QVERIFY(!log->RXData(OrderAnswered, 0, "TDN;1;;;;;;;;;;").handled);
    info.DeviceOnline = false;
    QVERIFY(!log->SetOnOffLine(false).finished);
    QVERIFY(!log->UpdateLogActions(true, 19, false));
    log->EndExport();
    QVERIFY(!log->ReadingLog);
    QVERIFY(!log->FullLogRead);
    QCOMPARE(records[1].aSL.size(), 3);
}

void TestLogReadout::logActions_data()
{
    QTest::addColumn<bool>("online");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("recordRead");
    QTest::addColumn<int>("index");
    QTest::newRow("record with log") << true << true << 19 << false << 1;
    // Record 18 has a log count of 0, and number 77 is not in the list. Both are refused.
    QTest::newRow("record without log") << true << true << 18 << false << -1;
    QTest::newRow("unknown record") << true << true << 77 << false << -1;
    QTest::newRow("nothing selected") << true << false << 19 << false << -1;
    QTest::newRow("offline") << false << true << 19 << false << -1;
    QTest::newRow("record read-out running") << true << true << 19 << true << -1;
}

void TestLogReadout::logActions()
{
    QFETCH(bool, online);
    QFETCH(bool, selected);
    QFETCH(int, number);
    QFETCH(bool, recordRead);
    QFETCH(int, index);
    info.DeviceOnline = online;
    // The index is preset to 2, so each refused row shows it reset to −1 rather than left
    // unchanged.
    log->LogRecordIndex = 2;
    QCOMPARE(log->UpdateLogActions(selected, number, recordRead), index >= 0);
    QCOMPARE(log->LogRecordIndex, index);
}

void TestLogReadout::loadRefusal_data()
{
    QTest::addColumn<bool>("online");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("offline") << false << 1 << 4 << "Laden der Daten ist nur online möglich";
    QTest::newRow("no log") << true << -1 << 4 << "Keine Log-Daten vorhanden";
    // Device state 8 gives the sampling-in-progress refusal; the other rows use state 4. A ready
    // device returns an empty refusal.
    QTest::newRow("sampling in progress") << true << 1 << 8 << "Laden während der Probenahme nicht möglich";
    QTest::newRow("ready") << true << 1 << 4 << "";
}

void TestLogReadout::loadRefusal()
{
    QFETCH(bool, online);
    QFETCH(int, index);
    QFETCH(int, state);
    QFETCH(QString, refusal);
    info.DeviceOnline = online;
    info.DeviceState = state;
    log->LogRecordIndex = index;
    QCOMPARE(log->LogLoadRefusal(), refusal);
}

void TestLogReadout::pluralForms()
{
    QVERIFY(SorvexCatalogAvailable("sorvex_en.qm"));
    QVERIFY(SorvexCatalogAvailable("sorvex_de.qm"));
    // The record gets n + 5 entries, so after n answers the read is still running. FinishLogRead
    // then forces a complete ending with n entries and returns its message.
    const auto finishedWith = [this](int n) {
        records[0] = recordWithLog(20, 0, n + 5);
        log->LogRecordIndex = 0;
        log->StartLogRead();
        int delivered = 0;
        for (int k = 0; k < n; ++k)
            answerNext(&delivered);
        return log->FinishLogRead(TLogFinish::Complete).message;
    };
    QTranslator english;
    QVERIFY(english.load(":/i18n/sorvex_en.qm"));
    QCoreApplication::installTranslator(&english);
    QCOMPARE(finishedWith(1), QString("1 record read"));
    QCOMPARE(finishedWith(3), QString("3 records read"));
    // The translator is removed before the next one is installed, so the German check is not
    // answered by the English catalog.
    QCoreApplication::removeTranslator(&english);

    QTranslator german;
    QVERIFY(german.load(":/i18n/sorvex_de.qm"));
    QCoreApplication::installTranslator(&german);
    QCOMPARE(finishedWith(1), QString("Es wurde ein Satz eingelesen"));
    QCOMPARE(finishedWith(3), QString("Es wurden 3 Sätze eingelesen"));
    QCoreApplication::removeTranslator(&german);
}

void TestLogReadout::simulatedLogMemory_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<int>("optionBits");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("answer"); // empty: the device stays silent

    QTest::newRow("GDN in a run") << "2.4.0" << 0 << "GDN;101"
                                  << "TDN;101;08.01.2024;08:00:10;20000;10000;1;2;2982;513;10130;";
    QTest::newRow("GDL in a run") << "1.9.0" << 0 << "GDL;101"
                                  << "TDL;101;08.01.2024;08:00:10;200;100;1;2;2982;513;10130;";
    QTest::newRow("GDL still known on firmware 2") << "2.4.0" << 0 << "GDL;100"
                                                   << "TDL;100;08.01.2024;08:00:00;200;100;1;2;2982;513;10130;";
    // Firmware 1 does not know GDN, so the device stays silent. Firmware 2 still answers GDL.
    QTest::newRow("GDN unknown before firmware 2") << "1.9.0" << 0 << "GDN;101"
                                                   << "";
    QTest::newRow("newer run wins") << "2.4.0" << 0 << "GDN;130"
                                    << "TDN;130;09.01.2024;12:00:00;35000;0;4;0;0;0;9990;";
    // Address 50 was never written and answers with a zero date and zero fields.
    QTest::newRow("never written") << "2.4.0" << 0 << "GDN;50"
                                   << "TDN;50;00.00.0000;00:00:00;0;0;0;0;0;0;0;";
    QTest::newRow("last of a small memory") << "2.4.0" << 0 << "GDN;1791"
                                            << "TDN;1791;00.00.0000;00:00:00;0;0;0;0;0;0;0;";
    // Addresses at or past the memory size, or ones that are not a number, get no answer.
    QTest::newRow("beyond a small memory") << "2.4.0" << 0 << "GDN;1792"
                                           << "";
    QTest::newRow("inside a large memory") << "2.4.0" << 1 << "GDN;3839"
                                           << "TDN;3839;00.00.0000;00:00:00;0;0;0;0;0;0;0;";
    QTest::newRow("beyond a large memory") << "2.4.0" << 1 << "GDN;3840"
                                           << "";
    QTest::newRow("address not a number") << "2.4.0" << 0 << "GDN;x"
                                          << "";
}

void TestLogReadout::simulatedLogMemory()
{
    QFETCH(QString, firmware);
    QFETCH(int, optionBits);
    QFETCH(QString, command);
    QFETCH(QString, answer);
    device->identity().firmware = firmware;
    device->identity().optionBits = optionBits;
    // Older run: addresses 100 to 139 at 10 s steps from 08:00 on 8 January, with channel 2
    // flagged 2. The newer run overwrites 130 to 134.
    SimLogRun older;
    older.startAddress = 100;
    older.count = 40;
    older.start = QDateTime(QDate(2024, 1, 8), QTime(8, 0, 0));
    older.intervalSeconds = 10;
    older.flowFlag[1] = 2;
    older.temperatureRaw = 2982;
    older.humidityRaw = 513;
    SimLogRun newer;
    newer.startAddress = 130;
    newer.count = 5;
    newer.start = QDateTime(QDate(2024, 1, 9), QTime(12, 0, 0));
    newer.flow[0] = 3.5;
    newer.flow[1] = 0.0;
    newer.flowFlag[0] = 4;
    newer.flowFlag[1] = 0;
    newer.temperatureRaw = 0; // no climate package
    newer.humidityRaw = 0;
    newer.pressureRaw = 9990;
    memory()->setRuns({older, newer});
    QCOMPARE(device->dispatch(command + ';'), answer);
}

void TestLogReadout::simulatedLogFollowsRecords()
{
    // Without runs of its own the log memory holds the records' logs.
    memory()->clearRuns();
    // With its runs cleared, the log memory answers from these three records: checked here at the
    // first and last entry of each record's log.
    auto *recs = device->family<SimRecordsFamily>();
    QList<SimRecord> list = SimRecordsFamily::MakeRecords(3, 1, true);
    list[1].channel[1].state = 1; // channel 2 did not run
    list[1].channel[1].startDate.clear();
    recs->setRecords(list);
    for (const SimRecord &r : list) {
        for (int k : {0, r.logCount - 1}) {
            const QString a = device->dispatch(QStringLiteral("GDN;%1;").arg(r.logStartAddress + k));
            QString date, time;
            int flow1 = -1, flow2 = -1, temperature = -1;
            // FrameField and FrameFieldInt read fields by position. Date and time are at 3 and 4,
            // the flows at 5 and 6, and the raw temperature at 9.
            QVERIFY(FrameField(a, 3, date) && FrameField(a, 4, time));
            QVERIFY(FrameFieldInt(a, 5, flow1) && FrameFieldInt(a, 6, flow2) && FrameFieldInt(a, 9, temperature));
            if (k == 0) { // the first entry is written when the sampling starts
                QCOMPARE(date, r.channel[0].startDate);
                QCOMPARE(time, r.channel[0].startTime);
            }
            // Flows near the set flow (ten-thousandths) for a channel that ran, 0 otherwise.
            QVERIFY(qAbs(flow1 - r.channel[0].setFlowHundredths * 100) <= r.channel[0].setFlowHundredths * 100 / 40);
            // Channel 2 of the middle record was set to state 1 with no start date, and such a
            // channel logs a flow of 0.
            if (r.channel[1].state < 2)
                QCOMPARE(flow2, 0);
            else
                QVERIFY(qAbs(flow2 - r.channel[1].setFlowHundredths * 100)
                        <= r.channel[1].setFlowHundredths * 100 / 40);
            QCOMPARE(temperature, r.temperatureRaw);
        }
    }
    // An empty memory answers zeros everywhere.
    memory()->setEmpty();
    QCOMPARE(device->dispatch("GDN;0;"), QString("TDN;0;00.00.0000;00:00:00;0;0;0;0;0;0;0;"));
}

void TestLogReadout::throughTheSerialLink_data()
{
    QTest::addColumn<int>("major");
    QTest::addColumn<QString>("code");
    QTest::newRow("GDN") << 2 << "GDN";
    QTest::newRow("GDL") << 1 << "GDL";
}

void TestLogReadout::throughTheSerialLink()
{
    QFETCH(int, major);
    QFETCH(QString, code);
    // This test runs through the real serial link against the simulated pump. Orders go through
    // the worker, and finished orders are fed back to RXData.
    LinkFixture fx;
    fx.sim.device().identity().firmware = QStringLiteral("%1.4.0").arg(major);
    info.FirmwareMajor = major;
    // The older record's log 450..549; a newer sampling reused the memory from 500 on.
    SimLogRun older;
    older.startAddress = 450;
    older.count = 100;
    older.flow[0] = 2.0;
    older.flow[1] = 1.0;
    // The newer run copies the older one and overwrites addresses 500 to 579 with flows of 3.0 and
    // 0.5.
    SimLogRun newer = older;
    newer.startAddress = 500;
    newer.count = 80;
    newer.flow[0] = 3.0;
    newer.flow[1] = 0.5;
    fx.sim.device().family<SimSampleLogFamily>()->setRuns({older, newer});
    QVERIFY(fx.start(true));

    records = {recordWithLog(20, 500, 80), recordWithLog(19, 450, 100)};
    TLogReadout readout(records, info, [&](const QString &command, int tag) {
        queued << command;
        fx.worker->AddOrder(BuildOrder(10, command, tag));
    });
    QVERIFY(readout.UpdateLogActions(true, 19, false));
    readout.StartLogRead();
    int handled = 0;
    QElapsedTimer timer;
    timer.start();
    // Finished orders are polled every 2 ms for up to 60 s. Each order goes to RXData with its
    // status, tag and decoded bytes until a finish is reported.
    while (finishes.isEmpty() && timer.elapsed() < 60000) {
        QTest::qWait(2);
        while (handled < fx.finished.size()) {
            const TOrder o = fx.finished.at(handled++);
            const TLogStep step = readout.RXData(o.Status, o.TXTag, FromDeviceBytes(o.RXData));
            if (step.finished)
                finishes << step.finish;
        }
    }
    QCOMPARE(finishes.size(), 1);
    QCOMPARE(finishes[0].how, int(TLogFinish::Complete));
    QCOMPARE(queued, expectedCommands(code, 450, 549));
    QCOMPARE(records[1].aSL.size(), 100);
    QCOMPARE(records[1].aSL[0].sFlow[0], 2.0f);
    // Entry 60 is address 510, which is inside the newer run.
    QCOMPARE(records[1].aSL[60].sFlow[0], 3.0f); // overwritten by the newer sampling

    // The export shows the older sampling's flows only up to where the newer one began.
    QTemporaryDir dir;
    TWorkbookWriter book;
    QVERIFY(book.openBlank());
    readout.BeginExport();
    // The export is bracketed by BeginExport and EndExport, so the read-out ignores link events
    // while the workbook is written.
    const TLogExportResult r =
        WriteLogExport(book, BuildOptionsTable(), records, readout.LogRecordIndex, readout.FullLogRead, false);
    readout.EndExport();
    QCOMPARE(r.entriesWritten, 100);
    const QString file = dir.filePath("log.xlsx");
    QVERIFY(book.saveAs(file));
    const QJsonObject d = dump(file);
    QVERIFY2(d.value("ok").toBool(), qPrintable(d.value("error").toString()));
    for (int k = 0; k < 100; ++k) {
        const bool own = 450 + k <= 499;
        // Entry rows start at row 23, with the address in column 1 and the two channel flows in
        // columns 4 and 7, written with four decimals.
        QCOMPARE(cell(d, ref(23 + k, 1)).value("v").toString(), QString::number(450 + k));
        // From address 500 on, the newer record 20 owns the memory, so the older record's flows
        // there are exported as 0.0000 even though 3.0 was read.
        QCOMPARE(cell(d, ref(23 + k, 4)).value("v").toString(), own ? QString("2.0000") : QString("0.0000"));
        QCOMPARE(cell(d, ref(23 + k, 7)).value("v").toString(), own ? QString("1.0000") : QString("0.0000"));
    }
}

QTEST_GUILESS_MAIN(TestLogReadout)
#include "test_logreadout.moc"
