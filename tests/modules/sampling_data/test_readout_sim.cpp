// The sampling data window against the simulated pump through the real serial port and order
// worker: a full read-out of 64 records, and losing the device in the middle of one.
#include "probedaten.h"
#include "simlinkrig.h"

#include "families/records.h"

#include <QGroupBox>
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
    void rowsMadeAheadMatchAFreshFill_data();
    void rowsMadeAheadMatchAFreshFill();
    void aNewReadOutEmptiesTheList();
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

namespace {
// Everything a row shows, cell by cell, and the column widths.
QStringList ListSnapshot(const QTableWidget *lv)
{
    QStringList out;
    for (int c = 0; c < lv->columnCount(); ++c)
        out << QStringLiteral("width %1: %2").arg(QString::number(c), QString::number(lv->columnWidth(c)));
    for (int r = 0; r < lv->rowCount(); ++r)
        for (int c = 0; c < lv->columnCount(); ++c) {
            const QTableWidgetItem *it = lv->item(r, c);
            if (!it) {
                out << QStringLiteral("%1/%2 none").arg(QString::number(r), QString::number(c));
                continue;
            }
            out << QStringLiteral("%1/%2 %3 bg %4 fg %5 flags %6 align %7 check %8")
                       .arg(QString::number(r), QString::number(c), it->text(),
                            it->background().color().name(QColor::HexArgb),
                            it->foreground().color().name(QColor::HexArgb), QString::number(int(it->flags())),
                            QString::number(it->textAlignment()),
                            QString::number(it->data(Qt::CheckStateRole).toInt()));
        }
    return out;
}
} // namespace

// The list's rows are made while the read-out waits for the wire; what the end puts into the
// list must be exactly what a fill from the records gives, also when the climate columns appear
// only with an older record.
void TestReadoutSim::rowsMadeAheadMatchAFreshFill_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("newestWithoutClimate");
    QTest::newRow("64 of 100, all with climate") << 100 << 0;
    QTest::newRow("newest 20 without climate") << 40 << 20;
    QTest::newRow("none with climate") << 30 << 30;
}

void TestReadoutSim::rowsMadeAheadMatchAFreshFill()
{
    QFETCH(int, count);
    QFETCH(int, newestWithoutClimate);
    startWindow();
    QList<SimRecord> model = SimRecordsFamily::MakeRecords(count, 1, true);
    for (int i = count - newestWithoutClimate; i < count; ++i)
        model[i].climateState = 0;
    records()->setRecords(model);
    QTest::mouseClick(w->findChild<QPushButton *>("btnLoad"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(w->Readout().LastEnding >= 0, 60000);
    QCOMPARE(w->Readout().LastEnding, int(TRecordReadout::EndComplete));
    const int read = qMin(count, 64);
    QCOMPARE(w->Readout().ClimateColumns, newestWithoutClimate < read);
    // most rows came from those made ahead (the last record's row is made at the end)
    QVERIFY2(w->RowsMadeAhead() >= read / 2, qPrintable(QString::number(w->RowsMadeAhead())));

    auto *lv = w->findChild<QTableWidget *>("lvRecords");
    QCOMPARE(lv->rowCount(), read);
    const QStringList ahead = ListSnapshot(lv);
    w->BuildRecordColumns();
    w->FillRecordList();
    QCOMPARE(w->RowsMadeAhead(), 0);
    const QStringList fresh = ListSnapshot(lv);
    QCOMPARE(ahead.size(), fresh.size());
    for (int i = 0; i < ahead.size(); ++i)
        QCOMPARE(ahead.at(i), fresh.at(i));
}

// The rows and details of the last read-out go as soon as the next one runs, not only at its end.
void TestReadoutSim::aNewReadOutEmptiesTheList()
{
    startWindow();
    records()->setRecords(SimRecordsFamily::MakeRecords(8, 1));
    auto *load = w->findChild<QPushButton *>("btnLoad");
    auto *lv = w->findChild<QTableWidget *>("lvRecords");
    QTest::mouseClick(load, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(w->Readout().LastEnding >= 0, 30000);
    QCOMPARE(lv->rowCount(), 8);
    QCOMPARE(w->findChild<QGroupBox *>("gbDetails")->title(), QString("Probe-Nr. 8"));

    {
        std::lock_guard<std::recursive_mutex> lk(shell->sim.device().mutex());
        shell->sim.device().faults().answerDelayMs = 20; // so that the read-out is still running
    }
    w->Readout().LastEnding = -1;
    QTest::mouseClick(load, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(w->Readout().ReadingRecords && lv->rowCount() == 0, 30000);
    QCOMPARE(w->findChild<QGroupBox *>("gbDetails")->title(), QString("Probenahmedetails"));
    QVERIFY(w->Readout().ReadingRecords); // emptied while the read-out runs
    // painted empty once the first record is in, and not frozen afterwards
    QTRY_VERIFY_WITH_TIMEOUT(w->Readout().Records.size() >= 2, 30000);
    QVERIFY(w->Readout().ReadingRecords);
    QVERIFY(lv->updatesEnabled());
    QVERIFY(w->findChild<QGroupBox *>("gbDetails")->updatesEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(w->Readout().LastEnding >= 0, 30000);
    QCOMPARE(w->Readout().LastEnding, int(TRecordReadout::EndComplete));
    QCOMPARE(lv->rowCount(), 8);
    QVERIFY(lv->updatesEnabled());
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
    QVERIFY(w->findChild<QTableWidget *>("lvRecords")->updatesEnabled());
    QVERIFY(w->findChild<QGroupBox *>("gbDetails")->updatesEnabled());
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
