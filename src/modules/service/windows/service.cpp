/*
 * The service information window shows stored test results, the error memory and the operating
 * counters of the connected device on three tab pages. Buttons queue device commands through the
 * shell, each carrying a tag (test index, hour class or channel), and RXData sends every answer,
 * chosen by its three-letter code, to the matching fields after checking that tag against the
 * frame. The error memory is read in steps: the answer to GII sets a range of entry numbers,
 * TimerEvent queues one entry request per tick from that range, and every parsed entry becomes a
 * row. Which pages can be seen depends on the firmware version, checked again on each
 * SetOnOffLine.
 */
#include "service.h"

#include "link/command.h"
#include "link/frame.h"
#include "shell/colors.h"
#include "shell/shellinterface.h"
#include "widgets/indicatorlamp.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Display-only field with the given object name; the default minimum width is 80 pixels.
QLineEdit *ReadOnlyEdit(QWidget *parent, const QString &name, int minWidth = 80)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setReadOnly(true);
    e->setMinimumWidth(minWidth);
    return e;
}

// The row icon of an entry: an arrow up for an event that began (direction 1), down for one
// that ended (direction 0).
QIcon DirectionIcon(int direction)
{
    // A 14 by 14 pixmap on a transparent background; any nonzero direction counts as "began" and
    // is drawn red, zero is drawn green, and ExportErrMem uses the same colours.
    QPixmap pm(14, 14);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(direction ? SorvexColors::Red() : SorvexColors::Green());
    QPainterPath path;
    if (direction) {
        path.moveTo(7, 1);
        path.lineTo(13, 12);
        path.lineTo(1, 12);
    } else {
        path.moveTo(1, 2);
        path.lineTo(13, 2);
        path.lineTo(7, 13);
    }
    path.closeSubpath();
    p.drawPath(path);
    return QIcon(pm);
}

} // namespace

// The order matters: every label and box must exist before retranslate runs, because it writes
// into all of them without null checks, and SetOnOffLine needs the tab pages in place.
TfService::TfService(IShell &shell, QWidget *parent) : TQorForm(shell, parent)
{
    setClientID(ClientId);
    setObjectName(QStringLiteral("fService"));
    resize(760, 480);

    pcMain = new QTabWidget(this);
    pcMain->setObjectName(QStringLiteral("pcMain"));

    // Test results
    tsTests = new QWidget;
    tsTests->setObjectName(QStringLiteral("tsTests"));
    auto *testGrid = new QGridLayout(tsTests);
    // Four test boxes on a two-column grid at row t / 2 and column t % 2; for example t = 3 goes
    // to row 1, column 1. The button row then takes grid row 2 across both columns.
    for (int t = 0; t < 4; ++t) {
        gbTest[t] = new QGroupBox(tsTests);
        gbTest[t]->setObjectName(QStringLiteral("gbTest%1").arg(t));
        auto *g = new QGridLayout(gbTest[t]);
        eDat[t] = ReadOnlyEdit(gbTest[t], QStringLiteral("eDat%1").arg(t));
        eZeit[t] = ReadOnlyEdit(gbTest[t], QStringLiteral("eZeit%1").arg(t));
        eErg[t] = ReadOnlyEdit(gbTest[t], QStringLiteral("eErg%1").arg(t));
        eErgVal0[t] = ReadOnlyEdit(gbTest[t], QStringLiteral("eErgVal0%1").arg(t));
        eErgVal1[t] = ReadOnlyEdit(gbTest[t], QStringLiteral("eErgVal1%1").arg(t));
        // The lamp stays gray until a TIT answer sets its colour.
        ledErg[t] = new TIndicatorLamp(gbTest[t]);
        ledErg[t]->setObjectName(QStringLiteral("ledErg%1").arg(t));
        ledErg[t]->setOffColor(SorvexColors::Gray());
        lblDat[t] = new QLabel(gbTest[t]);
        lblZeit[t] = new QLabel(gbTest[t]);
        lblErg[t] = new QLabel(gbTest[t]);
        lblVal0[t] = new QLabel(gbTest[t]);
        lblVal1[t] = new QLabel(gbTest[t]);
        g->addWidget(lblDat[t], 0, 0);
        g->addWidget(eDat[t], 0, 1);
        g->addWidget(lblZeit[t], 0, 2);
        g->addWidget(eZeit[t], 0, 3);
        g->addWidget(lblErg[t], 1, 0);
        auto *ergRow = new QHBoxLayout;
        ergRow->addWidget(ledErg[t]);
        ergRow->addWidget(eErg[t], 1);
        g->addLayout(ergRow, 1, 1);
        g->addWidget(lblVal0[t], 2, 0);
        g->addWidget(eErgVal0[t], 2, 1);
        g->addWidget(lblVal1[t], 2, 2);
        g->addWidget(eErgVal1[t], 2, 3);
        testGrid->addWidget(gbTest[t], t / 2, t % 2);
    }
    btnReadData = new QPushButton(tsTests);
    btnReadData->setObjectName(QStringLiteral("btnReadData"));
    auto *testButtons = new QHBoxLayout;
    testButtons->addStretch(1);
    testButtons->addWidget(btnReadData);
    testGrid->addLayout(testButtons, 2, 0, 1, 2);
    testGrid->setRowStretch(3, 1);

    // Error memory
    tsErrMem = new QWidget;
    tsErrMem->setObjectName(QStringLiteral("tsErrMem"));
    lvErrMem = new QTreeWidget(tsErrMem);
    lvErrMem->setObjectName(QStringLiteral("lvErrMem"));
    lvErrMem->setRootIsDecorated(false);
    lvErrMem->setColumnCount(6);
    lvErrMem->setAlternatingRowColors(true);
    btnErrMemRead = new QPushButton(tsErrMem);
    btnErrMemRead->setObjectName(QStringLiteral("btnErrMemRead"));
    btnClearErrMem = new QPushButton(tsErrMem);
    btnClearErrMem->setObjectName(QStringLiteral("btnClearErrMem"));
    btnErrMemExport = new QPushButton(tsErrMem);
    btnErrMemExport->setObjectName(QStringLiteral("btnErrMemExport"));
    auto *errLayout = new QVBoxLayout(tsErrMem);
    errLayout->addWidget(lvErrMem, 1);
    auto *errButtons = new QHBoxLayout;
    errButtons->addWidget(btnErrMemRead);
    errButtons->addWidget(btnClearErrMem);
    errButtons->addStretch(1);
    errButtons->addWidget(btnErrMemExport);
    errLayout->addLayout(errButtons);

    // Counters
    tsCounters = new QWidget;
    tsCounters->setObjectName(QStringLiteral("tsCounters"));
    gbHours = new QGroupBox(tsCounters);
    gbVolume = new QGroupBox(tsCounters);
    gbServo = new QGroupBox(tsCounters);
    eBSZ_LK1 = ReadOnlyEdit(gbHours, QStringLiteral("eBSZ_LK1"));
    eBSZ_LK2 = ReadOnlyEdit(gbHours, QStringLiteral("eBSZ_LK2"));
    eBSZ_LK4 = ReadOnlyEdit(gbHours, QStringLiteral("eBSZ_LK4"));
    eBSZ_Gesamt = ReadOnlyEdit(gbHours, QStringLiteral("eBSZ_Gesamt"));
    eVol0 = ReadOnlyEdit(gbVolume, QStringLiteral("eVol0"));
    eVol1 = ReadOnlyEdit(gbVolume, QStringLiteral("eVol1"));
    eVolSumme = ReadOnlyEdit(gbVolume, QStringLiteral("eVolSumme"));
    eServo0 = ReadOnlyEdit(gbServo, QStringLiteral("eServo0"));
    eServo1 = ReadOnlyEdit(gbServo, QStringLiteral("eServo1"));
    // Builds a two-column grid for a box: for each pair it creates a QLabel, stores it through the
    // member pointer so retranslate can reach it later, places it in column 0 beside the field in
    // column 1, and ends with a stretch row.
    auto labelled = [](QGroupBox *box, QList<QPair<QLabel **, QLineEdit *>> rows) {
        auto *f = new QGridLayout(box);
        int r = 0;
        for (auto &row : rows) {
            *row.first = new QLabel(box);
            f->addWidget(*row.first, r, 0);
            f->addWidget(row.second, r, 1);
            ++r;
        }
        f->setRowStretch(r, 1);
    };
    labelled(gbHours, {{&lblLK1, eBSZ_LK1}, {&lblLK2, eBSZ_LK2}, {&lblLK4, eBSZ_LK4}, {&lblGesamt, eBSZ_Gesamt}});
    labelled(gbVolume, {{&lblVol0, eVol0}, {&lblVol1, eVol1}, {&lblVolSumme, eVolSumme}});
    labelled(gbServo, {{&lblServo0, eServo0}, {&lblServo1, eServo1}});
    btnReadCounters = new QPushButton(tsCounters);
    btnReadCounters->setObjectName(QStringLiteral("btnReadCounters"));
    btnCountersExport = new QPushButton(tsCounters);
    btnCountersExport->setObjectName(QStringLiteral("btnCountersExport"));
    auto *cntLayout = new QVBoxLayout(tsCounters);
    auto *groups = new QHBoxLayout;
    groups->addWidget(gbHours);
    groups->addWidget(gbVolume);
    groups->addWidget(gbServo);
    cntLayout->addLayout(groups);
    cntLayout->addStretch(1);
    auto *cntButtons = new QHBoxLayout;
    cntButtons->addWidget(btnReadCounters);
    cntButtons->addStretch(1);
    cntButtons->addWidget(btnCountersExport);
    cntLayout->addLayout(cntButtons);

    // Tabs are added with empty titles that retranslate fills in; retranslate, applyPageRules and
    // SetOnOffLine all count on the indices 0 = tests, 1 = error memory, 2 = counters.
    pcMain->addTab(tsTests, QString());
    pcMain->addTab(tsErrMem, QString());
    pcMain->addTab(tsCounters, QString());
    auto *main = new QVBoxLayout(this);
    main->addWidget(pcMain);

    connect(btnReadData, &QPushButton::clicked, this, &TfService::btnReadDataClick);
    connect(btnErrMemRead, &QPushButton::clicked, this, &TfService::btnErrMemReadClick);
    connect(btnClearErrMem, &QPushButton::clicked, this, &TfService::btnClearErrMemClick);
    connect(btnErrMemExport, &QPushButton::clicked, this, &TfService::ExportErrMem);
    connect(btnReadCounters, &QPushButton::clicked, this, &TfService::btnReadCountersClick);
    connect(btnCountersExport, &QPushButton::clicked, this, &TfService::ExportCounters);

    retranslate();
    // Clearing the memory is offered only in service mode; DoShow checks this again on every show.
    btnClearErrMem->setVisible(shell.ServiceMode());
    SetOnOffLine(shell.DeviceInfo().DeviceOnline);
}

void TfService::retranslate()
{
    setWindowTitle(tr("Serviceinformationen"));
    pcMain->setTabText(0, tr("Testergebnisse"));
    pcMain->setTabText(1, tr("Fehlerspeicher"));
    pcMain->setTabText(2, tr("Zählerstände"));
    // The arrays are indexed by test number: 0 and 1 are the valve channels with closed and open
    // servo values, 2 and 3 are the leak tests with their own two value captions.
    const QString captions[4] = {tr("Ventilabgleich Kanal 1"), tr("Ventilabgleich Kanal 2"),
                                 tr("Interner Dichtigkeitstest"), tr("Externer Dichtigkeitstest")};
    const QString first[4] = {tr("Servo Zu"), tr("Servo Zu"), tr("Vol. K1 (mNL)"), tr("Druckdiff. (mbar)")};
    const QString second[4] = {tr("Servo Auf"), tr("Servo Auf"), tr("Vol. K2 (mNL)"), tr("Startdruck (mbar)")};
    for (int t = 0; t < 4; ++t) {
        gbTest[t]->setTitle(captions[t]);
        lblDat[t]->setText(tr("Datum"));
        lblZeit[t]->setText(tr("Zeit"));
        lblErg[t]->setText(tr("Ergebnis"));
        lblVal0[t]->setText(first[t]);
        lblVal1[t]->setText(second[t]);
    }
    btnReadData->setText(tr("Aktualisieren"));
    lvErrMem->setHeaderLabels(
        {tr("Nr."), tr("Datum & Zeit"), tr("Status"), tr("Ereignis"), tr("Quelle"), tr("Betr.zeit")});
    btnErrMemRead->setText(tr("Fehlerspeicher lesen"));
    btnClearErrMem->setText(tr("Alles löschen"));
    btnErrMemExport->setText(tr("In Meldungsliste exportieren"));
    gbHours->setTitle(tr("Betriebsstunden (hhhh:mm)"));
    gbVolume->setTitle(tr("Volumen (NL)"));
    gbServo->setTitle(tr("Servofahrwege (Inkremente)"));
    lblLK1->setText(tr("0 ... 29 %"));
    lblLK2->setText(tr("30 ... 69 %"));
    lblLK4->setText(tr("70 ... 100 %"));
    lblGesamt->setText(tr("Summe"));
    lblVol0->setText(tr("Kanal 1"));
    lblVol1->setText(tr("Kanal 2"));
    lblVolSumme->setText(tr("Summe"));
    lblServo0->setText(tr("Kanal 1"));
    lblServo1->setText(tr("Kanal 2"));
    btnReadCounters->setText(tr("Zähler lesen"));
    btnCountersExport->setText(tr("In Meldungsliste exportieren"));
}

void TfService::SwitchLanguage()
{
    retranslate();
}

// Setting FNextEntry to -1 stops TimerEvent from queuing any further entry requests left over from
// an earlier read.
void TfService::DoShow()
{
    TQorForm::DoShow();
    btnClearErrMem->setVisible(FShell.ServiceMode());
    FNextEntry = -1;
    FLowestEntry = 0;
    SetOnOffLine(FShell.DeviceInfo().DeviceOnline);
}

// The error memory page needs firmware major version 2 or higher, the counters page version 2.4 or
// later. If the error memory is hidden, the first page is selected whatever was current; if only
// the counters are hidden, this happens only when the counters page was the current one.
void TfService::applyPageRules()
{
    const TDeviceInfo &info = FShell.DeviceInfo();
    const bool errMem = info.FirmwareMajor >= 2;
    const bool counters = info.FirmwareAtLeast(2, 4);
    pcMain->setTabVisible(1, errMem);
    pcMain->setTabVisible(2, counters);
    if (!errMem || (!counters && pcMain->currentIndex() == 2))
        pcMain->setCurrentIndex(0);
}

// The read button for test results follows the online state on its own. The error memory and
// counter buttons are changed only while their page can be seen, so a hidden page keeps the
// enabled state it had before.
void TfService::SetOnOffLine(bool online)
{
    applyPageRules();
    btnReadData->setEnabled(online);
    if (pcMain->isTabVisible(1)) {
        btnErrMemRead->setEnabled(online);
        btnClearErrMem->setEnabled(online);
    }
    if (pcMain->isTabVisible(2))
        btnReadCounters->setEnabled(online);
}

// The interval is not used. For example, with newest entry 5 and lowest entry 2, the ticks queue
// entries 5, 4, 3 and 2, after which FNextEntry is 1 and nothing more is sent; each request
// carries tag 1.
void TfService::TimerEvent(unsigned)
{
    // One entry per tick, newest first.
    if (FNextEntry >= 0 && FNextEntry >= FLowestEntry) {
        FShell.QueueCommand(ClientId, TServInfoDecode::EntryCommand(FNextEntry), 1);
        --FNextEntry;
    }
}

// Only the Base role is changed. An invalid QColor puts back the window's own base colour, and a
// null edit is ignored, which covers an unknown tag from hourField.
void TfService::paint(QLineEdit *edit, const QColor &color)
{
    if (!edit)
        return;
    QPalette pal = edit->palette();
    pal.setColor(QPalette::Base, color.isValid() ? color : palette().color(QPalette::Base));
    edit->setPalette(pal);
}

// Maps the hour-class tag used by btnReadCountersClick (1, 2, 4, 7) to its field; any other tag
// gives nullptr.
QLineEdit *TfService::hourField(int tag) const
{
    switch (tag) {
    case 1: return eBSZ_LK1;
    case 2: return eBSZ_LK2;
    case 4: return eBSZ_LK4;
    case 7: return eBSZ_Gesamt;
    default: return nullptr;
    }
}

void TfService::updateVolumeSum()
{
    // toInt gives 0 for empty or non-numeric text, so a channel that has not answered counts as
    // zero: "12" and "" give 12.
    const int sum = eVol0->text().trimmed().toInt() + eVol1->text().trimmed().toInt();
    eVolSumme->setText(QString::number(sum));
}

void TfService::RXData(int status, int tag, const QString &data)
{
    // An answer is used only when its status is OrderAnswered; what failing answers do differs by
    // code below.
    const QString code = data.left(3);
    const bool ok = status == OrderAnswered;
    if (code == QLatin1String("TIT")) {
        int test = -1;
        // The test number in field 2 must match the queued tag and lie in 0 … 3, otherwise the
        // whole answer is dropped and the fields stay as btnReadDataClick cleared them.
        if (!ok || tag < 0 || tag > 3 || !FrameFieldInt(data, 2, test) || test != tag)
            return;
        int result = 0;
        // A result greater than zero counts as passed. If field 5 is missing, the lamp and result
        // text are left as they are, while the other fields are still filled from whichever fields
        // are present.
        if (FrameFieldInt(data, 5, result)) {
            const bool good = result > 0;
            ledErg[tag]->showColor(good ? SorvexColors::Lime() : SorvexColors::Red());
            eErg[tag]->setText(good ? tr("OK") : tr("Fehler"));
        }
        QString v;
        if (FrameField(data, 3, v))
            eDat[tag]->setText(v);
        if (FrameField(data, 4, v))
            eZeit[tag]->setText(v);
        if (FrameField(data, 6, v))
            eErgVal0[tag]->setText(v);
        if (FrameField(data, 7, v))
            eErgVal1[tag]->setText(v);
    } else if (code == QLatin1String("TII")) {
        int newest = 0;
        // The newest entry number sets the range that TimerEvent then works down; if parsing
        // fails, the earlier range stays.
        if (ok && TServInfoDecode::ParseNewestEntry(data, newest)) {
            FNextEntry = newest;
            FLowestEntry = TServInfoDecode::LowestEntryToRead(newest);
        }
    } else if (code == QLatin1String("TIF")) {
        TErrMemEntry entry;
        // Rows are appended in the order the answers arrive, which is newest first because
        // TimerEvent counts down.
        if (ok && TServInfoDecode::ParseEntry(data, entry))
            addEntryRow(entry);
    } else if (code == QLatin1String("TIO")) {
        // A failed hour answer returns without any colour change, unlike the servo and volume
        // answers below, which paint their field red.
        if (!ok)
            return;
        QString hours;
        if (FrameField(data, 2, hours)) {
            if (QLineEdit *e = hourField(tag)) {
                e->setText(hours);
                paint(e, SorvexColors::MoneyGreen());
            }
        } else {
            // An answered frame without field 2 marks the field red; for a tag outside 1, 2, 4, 7
            // hourField gives nullptr and paint does nothing.
            paint(hourField(tag), SorvexColors::Red());
        }
    } else if (code == QLatin1String("TIJ") || code == QLatin1String("TIV")) {
        // Only channel tags 0 and 1 are handled; TIJ fills the servo fields and TIV the volume
        // fields.
        if (tag != 0 && tag != 1)
            return;
        const bool servo = code == QLatin1String("TIJ");
        QLineEdit *field = servo ? (tag ? eServo1 : eServo0) : (tag ? eVol1 : eVol0);
        int channel = -1;
        QString value;
        // Success needs an answered status, a channel in field 2 equal to the tag and a value in
        // field 3; anything else marks the field red. The volume sum is worked out again only
        // after a volume value arrives.
        if (ok && FrameFieldInt(data, 2, channel) && channel == tag && FrameField(data, 3, value)) {
            field->setText(value);
            paint(field, SorvexColors::MoneyGreen());
            if (!servo)
                updateVolumeSum();
        } else {
            paint(field, SorvexColors::Red());
        }
    }
}

void TfService::addEntryRow(const TErrMemEntry &entry)
{
    auto *item = new QTreeWidgetItem(lvErrMem);
    // A negative number leaves the cell empty.
    item->setText(0, entry.number >= 0 ? QString::number(entry.number) : QString());
    item->setText(1, entry.date + QLatin1Char(' ') + entry.time);
    item->setText(2, TServInfoDecode::StatusText(entry.status));
    item->setText(3, TServInfoDecode::EventText(entry.source, entry.event));
    item->setText(4, TServInfoDecode::SourceText(entry.source));
    item->setText(5, TServInfoDecode::OperatingTimeText(entry.operatingSeconds));
    // The direction is kept as item data because ExportErrMem needs it as a number and cannot read
    // it back from the icon.
    item->setData(0, Qt::UserRole, entry.direction);
    item->setIcon(0, DirectionIcon(entry.direction));
    for (int c = 0; c < lvErrMem->columnCount(); ++c)
        lvErrMem->resizeColumnToContents(c);
}

void TfService::btnReadDataClick()
{
    // Each test's lamp and fields are cleared before its GIT request is queued with tag t, which
    // is the tag RXData compares with field 2 of the TIT answer.
    for (int t = 0; t < 4; ++t) {
        ledErg[t]->setLit(false);
        for (QLineEdit *e : {eDat[t], eErg[t], eZeit[t], eErgVal0[t], eErgVal1[t]})
            e->clear();
        FShell.QueueCommand(ClientId,
                            DeviceCommand(QStringLiteral("GIT")).integer(QStringLiteral("test"), t, 0, 3).command(), t);
    }
}

void TfService::btnErrMemReadClick()
{
    // The list is emptied before the request so new rows do not mix with old ones; the answer is
    // TII, which starts the entry reads.
    lvErrMem->clear();
    FShell.QueueCommand(ClientId, QStringLiteral("GII"), 1);
}

void TfService::btnClearErrMemClick()
{
    // No is the default button, so pressing Enter does not delete anything.
    if (QMessageBox::warning(this, windowTitle(), tr("Wirklich alle Einträge löschen?"),
                             QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes)
        ClearErrMem();
}

void TfService::ClearErrMem()
{
    // Only the command is queued with tag 0; the list shown is left as it is until it is read
    // again.
    FShell.QueueCommand(ClientId, QLatin1String(ClearErrMemCommand), 0);
}

void TfService::ExportErrMem()
{
    FShell.ReportMessage(QStringLiteral("----- ") + tr("Beginn Fehlerspeicher") + QStringLiteral(" -----"), false);
    QTreeWidgetItem *header = lvErrMem->headerItem();
    // A "Richtung" column is put after column 0 in the header, and each row puts its direction
    // number in the same place, so header and rows have the same columns, separated by semicolons.
    QString line = header->text(0) + QStringLiteral("; ") + tr("Richtung");
    for (int c = 1; c < lvErrMem->columnCount(); ++c)
        line += QStringLiteral("; ") + header->text(c);
    FShell.ReportMessage(line, false);
    for (int r = 0; r < lvErrMem->topLevelItemCount(); ++r) {
        QTreeWidgetItem *item = lvErrMem->topLevelItem(r);
        const int direction = item->data(0, Qt::UserRole).toInt();
        QString row = item->text(0) + QStringLiteral("; ") + QString::number(direction);
        for (int c = 1; c < lvErrMem->columnCount(); ++c)
            row += QStringLiteral("; ") + item->text(c);
        // Rows are coloured the same way as the icons: red for a nonzero direction, green for
        // zero.
        FShell.ReportColoredMessage(row, direction ? SorvexColors::Red() : SorvexColors::Green());
    }
    FShell.ReportMessage(QStringLiteral("----- ") + tr("Ende Fehlerspeicher") + QStringLiteral(" -----"), false);
    FShell.ReportMessage(tr("Fehlerspeicher exportiert"), false);
    FShell.ShowSystemMessages();
}

void TfService::ExportCounters()
{
    // Exports what the fields show right now; it does not read the counters again first.
    const TDeviceInfo &info = FShell.DeviceInfo();
    FShell.ReportMessage(QStringLiteral("----- ") + tr("Beginn Zählerstände") + QStringLiteral(" -----"), false);
    auto put = [this](const QString &label, const QString &value) {
        FShell.ReportInfo(label + QStringLiteral(": ") + value);
    };
    put(tr("Seriennummer"), info.SerialNumber);
    put(tr("Firmwareversion"), info.FirmwareText);
    put(tr("Volumen Kanal %1").arg(1), eVol0->text());
    put(tr("Volumen Kanal %1").arg(2), eVol1->text());
    put(tr("Volumen Gesamt"), eVolSumme->text());
    put(tr("Servo-Fahrweg Kanal %1").arg(1), eServo0->text());
    put(tr("Servo-Fahrweg Kanal %1").arg(2), eServo1->text());
    put(tr("Betriebsstunden Klasse %1").arg(1), eBSZ_LK1->text());
    put(tr("Betriebsstunden Klasse %1").arg(2), eBSZ_LK2->text());
    // The field for hour tag 4 is reported as class 3, following its place in the list of classes.
    put(tr("Betriebsstunden Klasse %1").arg(3), eBSZ_LK4->text());
    put(tr("Betriebsstunden Gesamt"), eBSZ_Gesamt->text());
    FShell.ReportMessage(QStringLiteral("----- ") + tr("Ende Zählerstände") + QStringLiteral(" -----"), false);
    FShell.ReportMessage(tr("Zählerstände exportiert"), false);
    FShell.ShowSystemMessages();
}

void TfService::btnReadCountersClick()
{
    // One GIO request per hour class, with the class as both parameter (range 1 … 7) and tag, so
    // RXData can find the field through hourField.
    for (int cls : {1, 2, 4, 7})
        FShell.QueueCommand(
            ClientId, DeviceCommand(QStringLiteral("GIO")).integer(QStringLiteral("class"), cls, 1, 7).command(), cls);
    for (int c = 0; c < 2; ++c) {
        FShell.QueueCommand(
            ClientId, DeviceCommand(QStringLiteral("GIJ")).integer(QStringLiteral("channel"), c, 0, 1).command(), c);
        // Aqua marks a field as waiting; the answer turns it green or red. The hour fields get no
        // waiting colour.
        paint(c ? eServo1 : eServo0, SorvexColors::Aqua());
    }
    for (int c = 0; c < 2; ++c) {
        FShell.QueueCommand(
            ClientId, DeviceCommand(QStringLiteral("GIV")).integer(QStringLiteral("channel"), c, 0, 1).command(), c);
        paint(c ? eVol1 : eVol0, SorvexColors::Aqua());
    }
}
