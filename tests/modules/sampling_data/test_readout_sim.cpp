// The sampling data window against the simulated pump through the real serial port and order
// worker: a full read-out of 64 records, and losing the device in the middle of one.
#include "probedaten.h"
#include "simlinkrig.h"

#include "families/records.h"

#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

class TestReadoutSim : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<SimLinkShell> shell;
    std::unique_ptr<TfProbedaten> w;

    SimRecordsFamily *records() { return shell->sim.device().family<SimRecordsFamily>(); }
    void startWindow()
    {
        shell = std::make_unique<SimLinkShell>();
        shell->offlineOnFailure = true;
        QVERIFY2(shell->start(), qPrintable(shell->sim.lastError() + shell->port.GetLastPortError()));
        w = std::make_unique<TfProbedaten>(*shell);
        shell->window = w.get();
        w->show();
        w->SetOnOffLine(true);
    }

private slots:
    void cleanup()
    {
        w.reset();
        shell.reset();
    }
    void fullReadOut();
    void deviceSilentInTheMiddle();
    void deviceUnplugged();
};

void TestReadoutSim::fullReadOut()
{
    startWindow();
    const QList<SimRecord> model = SimRecordsFamily::MakeRecords(100, 1, true);
    records()->setRecords(model);
    records()->setPersonalisation(0, "Werk 7");
    QTest::mouseClick(w->findChild<QPushButton *>("btnLoad"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(w->Readout().LastEnding >= 0, 60000);

    QCOMPARE(w->Readout().LastEnding, int(TRecordReadout::EndComplete));
    QCOMPARE(w->StatusText(), QString::fromUtf8("Es wurden 64 Sätze eingelesen"));
    auto *lv = w->findChild<QTableWidget *>("lvRecords");
    QCOMPARE(lv->rowCount(), 64);
    QCOMPARE(lv->columnCount(), 23);
    for (int i = 0; i < 64; ++i) {
        const SimRecord &m = model.at(99 - i);
        const T_SAMPLEDATA &r = w->Records().at(i);
        QCOMPARE(lv->item(i, 0)->text(), QString::number(m.number));
        QCOMPARE(r.aDC[0].sVolume, float(m.channel[0].volumeHundredths / 100.0));
        QCOMPARE(r.aDC[1].tSampleTime, m.channel[1].sampleTimeSeconds);
        QCOMPARE(r.aDC[1].sStartTime, m.channel[1].startTime);
        QCOMPARE(r.uiLogCount, m.logCount);
    }
    QCOMPARE(w->Readout().Options.at(0).sVal, QString("Werk 7"));
    QCOMPARE(w->Readout().Options.at(2).sVal, shell->sim.device().identity().serialNumber);
    // exactly the record blocks 99..36 went over the wire, each once
    QStringList gdr;
    for (const QString &line : shell->sim.device().receivedLog())
        if (line.startsWith("GDR"))
            gdr << line;
    QCOMPARE(gdr.size(), 64 * 3);
    QCOMPARE(gdr.first(), QString("GDR;99;2"));
    QCOMPARE(gdr.last(), QString("GDR;36;1"));
    QCOMPARE(shell->sim.badChecksumLines(), 0);
}

void TestReadoutSim::deviceSilentInTheMiddle()
{
    startWindow();
    records()->setRecords(SimRecordsFamily::MakeRecords(20, 1));
    // the pump stops answering at the header of index 14: records 19..15 are read
    shell->sim.device().setExtraHandler([](SimDevice &, const QStringList &f, QString &answer) {
        if (f.value(0) == "GDR" && f.value(1) == "14") {
            answer.clear();
            return true;
        }
        return false;
    });
    QTest::mouseClick(w->findChild<QPushButton *>("btnLoad"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(w->Readout().LastEnding >= 0, 30000);
    QCOMPARE(w->Readout().LastEnding, int(TRecordReadout::EndOffline));
    QCOMPARE(w->StatusText(), QString::fromUtf8("Pumpe ist offline nach 5 Sätzen"));
    QVERIFY(w->StatusAlarm());
    QCOMPARE(w->findChild<QTableWidget *>("lvRecords")->rowCount(), 5);
    QVERIFY(!w->findChild<QPushButton *>("btnLoad")->isEnabled());
}

void TestReadoutSim::deviceUnplugged()
{
    startWindow();
    records()->setRecords(SimRecordsFamily::MakeRecords(64, 1));
    {
        std::lock_guard<std::recursive_mutex> lk(shell->sim.device().mutex());
        shell->sim.device().faults().answerDelayMs = 20; // so that the read-out is still running
    }
    QTest::mouseClick(w->findChild<QPushButton *>("btnLoad"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(w->Readout().Records.size() >= 3, 30000);
    shell->sim.unplug();
    QTRY_VERIFY_WITH_TIMEOUT(w->Readout().LastEnding >= 0, 30000);
    QCOMPARE(w->Readout().LastEnding, int(TRecordReadout::EndOffline));
    const int n = w->Records().size();
    QVERIFY(n >= 3 && n < 64);
    QCOMPARE(w->StatusText(), QString::fromUtf8("Pumpe ist offline nach %1 Sätzen").arg(n));
    QCOMPARE(w->findChild<QTableWidget *>("lvRecords")->rowCount(), n);
}

QTEST_MAIN(TestReadoutSim)
#include "test_readout_sim.moc"
