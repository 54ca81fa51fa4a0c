/*
 * Reads and writes a device's adjustment data: service hours and dates, voltage and barometer
 * correction, controller parameters, valve travel, run-time constants, and five flow-sensor
 * coefficients per channel. Every read or write is queued through the shell under the window's
 * client id. RXData sends each answer by its three-letter code to a handler, which fills the edits
 * and paints them green when the answer was usable and red when not. Edits turn aqua while a read
 * is pending and sky blue once a write is queued, and typing into a coloured edit clears its
 * colour. On each flow page the user captures sensor readings against known flows; calculate fits
 * and logs coefficients, and transfer sends them after a serial-number check and logs the next
 * read-back of the last coefficient.
 */
#include "kalib.h"

#include "adjustlog.h"
#include "kalibcheck.h"
#include "lsqfit.h"

#include "link/command.h"
#include "link/frame.h"
#include "link/numbers.h"
#include "settings/settings.h"
#include "settings/settingspaths.h"
#include "shell/colors.h"
#include "shell/shellinterface.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Tags for reads and writes whose answer handlers ignore the tag. Orders that carry a channel or
// index use that index as the tag instead, and answerTCC, answerTCS and answerTCF check it against
// the answer.
constexpr int TagRead = 4;
constexpr int TagWrite = 6;

// The fields of an answer line; the empty piece after the final ";" is not a field.
QStringList AnswerFields(const QString &data)
{
    QStringList f = data.split(QLatin1Char(';'));
    // For example, "TCB;12;3;" gives TCB, 12 and 3, not a fourth empty field.
    if (data.endsWith(QLatin1Char(';')))
        f.removeLast();
    return f;
}

// Field n (1 = the code) or false when the answer has fewer fields.
bool Field(const QStringList &f, int n, QString &value)
{
    // Field 1 is the code itself, so "TCR;5;7" has field 2 "5" and field 3 "7". An n of 0 or below
    // fails like a missing field.
    if (n < 1 || n > f.size())
        return false;
    value = f.at(n - 1);
    return true;
}

// True only when the field exists and KalibParseInt accepts it. On false the caller's defaults
// stay as they were.
bool IntField(const QStringList &f, int n, int &value)
{
    QString s;
    return Field(f, n, s) && KalibParseInt(s, value);
}

} // namespace

TfKalib::TfKalib(IShell &shell, QWidget *parent) : TQorForm(shell, parent)
{
    setClientID(ClientId);
    setObjectName(QStringLiteral("fKalib"));
    // Replaceable prompt for the serial number. This default asks in an input dialog and returns
    // false when the user cancels.
    FSerialPrompt = [](QWidget *parent, QString &text) {
        bool ok = false;
        text = QInputDialog::getText(parent, tr("Sicherheitsabfrage"), tr("Bitte geben Sie die Serien-Nr. ein:"),
                                     QLineEdit::Normal, QString(), &ok);
        return ok;
    };
    buildUi();
    // sbStatus only exists once buildUi has run, so the status bar is attached after it.
    AttachStatusBar(sbStatus);
    retranslate();
}

TfKalib::~TfKalib() = default;

// Builds an edit with optional colour reset, decimal key filter and validator. digitsOnly wins
// over decimalKeys for the validator, so an edit with both set accepts only digits but still runs
// through the key filter. Decimal edits also accept a minus anywhere. A coloured edit returns to
// the default palette on the user's first keystroke, so its colour only ever shows the last device
// exchange.
QLineEdit *TfKalib::newEdit(QWidget *parent, const QString &name, bool coloured, bool decimalKeys, bool digitsOnly)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMinimumWidth(70);
    // the validator holds for pasting as for typing; the key filter only adds the decimal point
    if (digitsOnly)
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), e));
    else if (decimalKeys)
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[-0-9.,]*")), e));
    if (decimalKeys)
        e->installEventFilter(this);
    if (coloured)
        connect(e, &QLineEdit::textEdited, this, [this, e] { paint(e, QColor()); });
    return e;
}

QPushButton *TfKalib::newButton(QWidget *parent, const QString &name)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(name);
    return b;
}

// The page builders run before the tabs are added, and each one fills its own member pointers. Tab
// titles stay empty until retranslate, which finds each tab by its page widget.
void TfKalib::buildUi()
{
    auto *root = new QVBoxLayout(this);
    pcMain = new QTabWidget(this);
    pcMain->setObjectName(QStringLiteral("pcMain"));
    tsAllgemein = buildGeneralPage();
    tsRegler = buildControllerPage();
    tsServo = buildServoPage();
    tsSonstiges = buildOtherPage();
    tsFlow[0] = buildFlowPage(0);
    tsFlow[1] = buildFlowPage(1);
    pcMain->addTab(tsAllgemein, QString());
    pcMain->addTab(tsRegler, QString());
    pcMain->addTab(tsServo, QString());
    pcMain->addTab(tsSonstiges, QString());
    pcMain->addTab(tsFlow[0], QString());
    pcMain->addTab(tsFlow[1], QString());
    root->addWidget(pcMain, 1);

    auto *bottom = new QHBoxLayout;
    btnReadData = newButton(this, QStringLiteral("btnReadData"));
    btnClose = newButton(this, QStringLiteral("btnClose"));
    bottom->addWidget(btnReadData);
    bottom->addStretch(1);
    bottom->addWidget(btnClose);
    root->addLayout(bottom);
    sbStatus = new QStatusBar(this);
    sbStatus->setObjectName(QStringLiteral("sbStatus"));
    sbStatus->setSizeGripEnabled(false);
    root->addWidget(sbStatus);

    connect(btnReadData, &QPushButton::clicked, this, [this] { readAll(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { CloseWindow(); });
}

QWidget *TfKalib::buildGeneralPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("tsAllgemein"));
    auto *grid = new QGridLayout(page);

    // Builds one service group box: the hours edit takes digits only, and the date edit takes
    // digits, minus and the decimal key. The created widgets are returned through the reference
    // parameters into the members.
    auto wartung = [this](QWidget *parent, const QString &group, QGroupBox *&gb, QLineEdit *&hours,
                          const QString &hoursName, QLineEdit *&date, const QString &dateName, QLabel *&lblHours,
                          QLabel *&lblDate, QPushButton *&read, const QString &readName, QPushButton *&set,
                          const QString &setName) {
        gb = new QGroupBox(parent);
        gb->setObjectName(group);
        auto *g = new QGridLayout(gb);
        lblHours = new QLabel(gb);
        hours = newEdit(gb, hoursName, true, false, true);
        lblDate = new QLabel(gb);
        date = newEdit(gb, dateName, true, true, false);
        read = newButton(gb, readName);
        set = newButton(gb, setName);
        g->addWidget(lblHours, 0, 0);
        g->addWidget(hours, 0, 1);
        g->addWidget(lblDate, 1, 0);
        g->addWidget(date, 1, 1);
        g->addWidget(read, 0, 2);
        g->addWidget(set, 1, 2);
        g->setColumnStretch(1, 1);
    };
    wartung(page, QStringLiteral("gbLastWartung"), gbLastWartung, eLastWartungStunden,
            QStringLiteral("eLastWartungStunden"), eLastWartungDatum, QStringLiteral("eLastWartungDatum"),
            lblLastStunden, lblLastDatum, btnReadLastWartung, QStringLiteral("btnReadLastWartung"), btnSetLastWartung,
            QStringLiteral("btnSetLastWartung"));
    wartung(page, QStringLiteral("gbNextWartung"), gbNextWartung, eNextWartungStunden,
            QStringLiteral("eNextWartungStunden"), enextWartungDatum, QStringLiteral("enextWartungDatum"),
            lblNextStunden, lblNextDatum, btnReadnextWartung, QStringLiteral("btnReadnextWartung"), btnSetNextWartung,
            QStringLiteral("btnSetNextWartung"));

    // Builds one correction group box. Its value can be typed, while the offset is read-only and
    // filled only from the device's answer.
    auto correction = [this](QWidget *parent, const QString &group, QGroupBox *&gb, QLineEdit *&value,
                             const QString &valueName, QLabel *&lblUnit, QLineEdit *&offset, const QString &offsetName,
                             QLabel *&lblOffset, QLabel *&lblInk, QPushButton *&read, const QString &readName,
                             QPushButton *&set, const QString &setName) {
        gb = new QGroupBox(parent);
        gb->setObjectName(group);
        auto *g = new QGridLayout(gb);
        value = newEdit(gb, valueName, true, true, false);
        lblUnit = new QLabel(gb);
        lblOffset = new QLabel(gb);
        offset = newEdit(gb, offsetName, true, false, false);
        offset->setReadOnly(true);
        lblInk = new QLabel(gb);
        read = newButton(gb, readName);
        set = newButton(gb, setName);
        g->addWidget(value, 0, 0);
        g->addWidget(lblUnit, 0, 1);
        g->addWidget(read, 0, 2);
        g->addWidget(lblOffset, 1, 0, 1, 3);
        g->addWidget(offset, 2, 0);
        g->addWidget(lblInk, 2, 1);
        g->addWidget(set, 2, 2);
        g->setColumnStretch(0, 1);
    };
    correction(page, QStringLiteral("gbAkku"), gbAkku, eAkku, QStringLiteral("eAkku"), lblAkkuVolt, eAkkuOffset,
               QStringLiteral("eAkkuOffset"), lblAkkuOffset, lblAkkuInk, btnReadAkku, QStringLiteral("btnReadAkku"),
               btnSetAkku, QStringLiteral("btnSetAkku"));
    correction(page, QStringLiteral("gbBaro"), gbBaro, eBaroIst, QStringLiteral("eBaroIst"), lblBaroMbar, eBaroOffset,
               QStringLiteral("eBaroOffset"), lblBaroOffset, lblBaroInk, btnReadBaro, QStringLiteral("btnReadBaro"),
               btnSetBaro, QStringLiteral("btnSetBaro"));

    grid->addWidget(gbLastWartung, 0, 0);
    grid->addWidget(gbNextWartung, 0, 1);
    grid->addWidget(gbAkku, 1, 0);
    grid->addWidget(gbBaro, 1, 1);
    grid->setRowStretch(2, 1);

    connect(btnReadLastWartung, &QPushButton::clicked, this, [this] { readWartung(true); });
    connect(btnSetLastWartung, &QPushButton::clicked, this, [this] { setWartung(true); });
    connect(btnReadnextWartung, &QPushButton::clicked, this, [this] { readWartung(false); });
    connect(btnSetNextWartung, &QPushButton::clicked, this, [this] { setWartung(false); });
    connect(btnReadAkku, &QPushButton::clicked, this, [this] { readAkku(); });
    connect(btnSetAkku, &QPushButton::clicked, this, [this] { setAkku(); });
    connect(btnReadBaro, &QPushButton::clicked, this, [this] { readBaro(); });
    connect(btnSetBaro, &QPushButton::clicked, this, [this] { setBaro(); });
    return page;
}

QWidget *TfKalib::buildControllerPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("tsRegler"));
    auto *v = new QVBoxLayout(page);
    gbPID = new QGroupBox(page);
    gbPID->setObjectName(QStringLiteral("gbPID"));
    auto *g = new QGridLayout(gbPID);
    lblKp = new QLabel(gbPID);
    lblTd = new QLabel(gbPID);
    lblTi = new QLabel(gbPID);
    g->addWidget(lblKp, 0, 1);
    g->addWidget(lblTd, 0, 2);
    g->addWidget(lblTi, 0, 3);
    // Row i (0 to 2) holds one controller's three integer parameters. Its save button passes i to
    // savePid, which also uses it as the order's tag.
    for (int i = 0; i < 3; ++i) {
        const QString n = QString::number(i);
        lblPidName[i] = new QLabel(gbPID);
        ePID_KP[i] = newEdit(gbPID, QStringLiteral("ePID_KP") + n, true, false, true);
        ePID_TD[i] = newEdit(gbPID, QStringLiteral("ePID_TD") + n, true, false, true);
        ePID_TI[i] = newEdit(gbPID, QStringLiteral("ePID_TI") + n, true, false, true);
        btnPID[i] = newButton(gbPID, QStringLiteral("btnPID") + n);
        g->addWidget(lblPidName[i], i + 1, 0);
        g->addWidget(ePID_KP[i], i + 1, 1);
        g->addWidget(ePID_TD[i], i + 1, 2);
        g->addWidget(ePID_TI[i], i + 1, 3);
        g->addWidget(btnPID[i], i + 1, 4);
        connect(btnPID[i], &QPushButton::clicked, this, [this, i] { savePid(i); });
    }
    v->addWidget(gbPID);
    v->addStretch(1);
    return page;
}

QWidget *TfKalib::buildServoPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("tsServo"));
    auto *v = new QVBoxLayout(page);
    gbServo = new QGroupBox(page);
    gbServo->setObjectName(QStringLiteral("gbServo"));
    auto *g = new QGridLayout(gbServo);
    lblServoAuf = new QLabel(gbServo);
    lblServoZu = new QLabel(gbServo);
    g->addWidget(lblServoAuf, 0, 1);
    g->addWidget(lblServoZu, 0, 2);
    // Row c holds channel c's open and closed travel. Its save button passes the channel to
    // saveServo, which uses it as the tag.
    for (int c = 0; c < 2; ++c) {
        const QString n = QString::number(c);
        lblServoChannel[c] = new QLabel(gbServo);
        eServoAuf[c] = newEdit(gbServo, QStringLiteral("eServoAuf") + n, true, false, true);
        eServoZu[c] = newEdit(gbServo, QStringLiteral("eServoZu") + n, true, false, true);
        btnSaveServo[c] = newButton(gbServo, QStringLiteral("btnSaveServo") + n);
        g->addWidget(lblServoChannel[c], c + 1, 0);
        g->addWidget(eServoAuf[c], c + 1, 1);
        g->addWidget(eServoZu[c], c + 1, 2);
        g->addWidget(btnSaveServo[c], c + 1, 3);
        connect(btnSaveServo[c], &QPushButton::clicked, this, [this, c] { saveServo(c); });
    }
    v->addWidget(gbServo);
    v->addStretch(1);
    return page;
}

QWidget *TfKalib::buildOtherPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("tsSonstiges"));
    auto *v = new QVBoxLayout(page);
    gbRunTime = new QGroupBox(page);
    gbRunTime->setObjectName(QStringLiteral("gbRunTime"));
    auto *g = new QGridLayout(gbRunTime);
    lblRunTimeX = new QLabel(gbRunTime);
    lblRunTimeY = new QLabel(gbRunTime);
    eRunTimeX = newEdit(gbRunTime, QStringLiteral("eRunTimeX"), true, true, false);
    // Y can only be filled by a TCR answer, so setRunTime refuses until a read has succeeded.
    eRunTimeY = newEdit(gbRunTime, QStringLiteral("eRunTimeY"), true, false, false);
    eRunTimeY->setReadOnly(true);
    btnReadRuntimeKonstante = newButton(gbRunTime, QStringLiteral("btnReadRuntimeKonstante"));
    btnSetRuntimeKonstante = newButton(gbRunTime, QStringLiteral("btnSetRuntimeKonstante"));
    g->addWidget(lblRunTimeX, 0, 0);
    g->addWidget(eRunTimeX, 0, 1);
    g->addWidget(btnReadRuntimeKonstante, 0, 2);
    g->addWidget(lblRunTimeY, 1, 0);
    g->addWidget(eRunTimeY, 1, 1);
    g->addWidget(btnSetRuntimeKonstante, 1, 2);
    v->addWidget(gbRunTime);
    v->addStretch(1);
    connect(btnReadRuntimeKonstante, &QPushButton::clicked, this, [this] { readRunTime(); });
    connect(btnSetRuntimeKonstante, &QPushButton::clicked, this, [this] { setRunTime(); });
    return page;
}

// Builds channel c's page on FFlow[c]. The upper panel holds five rows of known flow (eV),
// captured sensor reading (eI) and capture button, plus the live reading eSens and the calculate
// button. The lower panel holds the five coefficients and the transfer button. Both panels fill
// their backgrounds so the palette colours show.
QWidget *TfKalib::buildFlowPage(int c)
{
    FlowPage &fp = FFlow[c];
    const QString n = QString::number(c);
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("tsFlow") + n);
    auto *v = new QVBoxLayout(page);

    auto *upper = new QFrame(page);
    upper->setObjectName(QStringLiteral("panFlowUpper") + n);
    upper->setAutoFillBackground(true);
    QPalette up = upper->palette();
    up.setColor(QPalette::Window, SorvexColors::Silver());
    upper->setPalette(up);
    auto *g = new QGridLayout(upper);

    fp.caption = new QLabel(upper);
    QFont big = fp.caption->font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    fp.caption->setFont(big);
    QPalette cp = fp.caption->palette();
    cp.setColor(QPalette::WindowText, c == 0 ? QColor(0xFF, 0x2D, 0x2D) : QColor(0xB6, 0x62, 0x49));
    fp.caption->setPalette(cp);
    g->addWidget(fp.caption, 0, 0, 1, 2);

    fp.lblV = new QLabel(upper);
    fp.lblI = new QLabel(upper);
    g->addWidget(fp.lblV, 1, 1);
    g->addWidget(fp.lblI, 1, 2);
    for (int p = 0; p < 5; ++p) {
        const QString np = n + QString::number(p);
        fp.lblPoint[p] = new QLabel(QString::number(p + 1), upper);
        // Flow and sensor edits are not coloured. The flows take decimal keys, the sensor readings
        // digits only.
        fp.eV[p] = newEdit(upper, QStringLiteral("eV") + np, false, true, false);
        fp.eI[p] = newEdit(upper, QStringLiteral("eI") + np, false, false, true);
        fp.btnJ[p] = newButton(upper, QStringLiteral("btnJ") + np);
        g->addWidget(fp.lblPoint[p], p + 2, 0);
        g->addWidget(fp.eV[p], p + 2, 1);
        g->addWidget(fp.eI[p], p + 2, 2);
        g->addWidget(fp.btnJ[p], p + 2, 3);
        connect(fp.btnJ[p], &QPushButton::clicked, this, [this, c, p] { capturePoint(c, p); });
    }
    // The first flow point is fixed and read-only. retranslate keeps it at zero, matching the hint
    // that flows are captured rising from 0.
    fp.eV[0]->setReadOnly(true);
    fp.lblSens = new QLabel(upper);
    // Coloured but read-only: filled by TMA answers on each poll and copied into a row by
    // capturePoint.
    fp.eSens = newEdit(upper, QStringLiteral("eSens") + n, true, false, false);
    fp.eSens->setReadOnly(true);
    fp.btnCalc = newButton(upper, QStringLiteral("btnCalc") + n);
    g->addWidget(fp.lblSens, 1, 4);
    g->addWidget(fp.eSens, 2, 4);
    g->addWidget(fp.btnCalc, 6, 4);
    fp.hint = new QLabel(upper);
    fp.hint->setWordWrap(true);
    fp.warning = new QLabel(upper);
    fp.warning->setWordWrap(true);
    QPalette wp = fp.warning->palette();
    wp.setColor(QPalette::WindowText, SorvexColors::Red());
    fp.warning->setPalette(wp);
    g->addWidget(fp.hint, 7, 0, 1, 5);
    g->addWidget(fp.warning, 8, 0, 1, 5);
    g->setColumnStretch(4, 1);
    v->addWidget(upper);

    auto *lower = new QFrame(page);
    lower->setObjectName(QStringLiteral("panFlowLower") + n);
    lower->setAutoFillBackground(true);
    QPalette lp = lower->palette();
    lp.setColor(QPalette::Window, c == 0 ? QColor(0xFF, 0x2D, 0x2D) : QColor(0xB6, 0x62, 0x49));
    lp.setColor(QPalette::WindowText, Qt::white);
    lower->setPalette(lp);
    auto *lv = new QVBoxLayout(lower);
    fp.gbJust = new QGroupBox(lower);
    fp.gbJust->setObjectName(QStringLiteral("gbJust") + n);
    auto *jg = new QGridLayout(fp.gbJust);
    for (int p = 0; p < 5; ++p) {
        fp.lblJust[p] = new QLabel(fp.gbJust);
        // Coefficient edits take decimal keys and colour: aqua while read, sky blue when sent, red
        // when unreadable.
        fp.eJust[p] = newEdit(fp.gbJust, QStringLiteral("eJust") + n + QString::number(p), true, true, false);
        fp.eJust[p]->setMinimumWidth(95);
        jg->addWidget(fp.lblJust[p], 0, p);
        jg->addWidget(fp.eJust[p], 1, p);
    }
    fp.btnSaveJust = newButton(fp.gbJust, QStringLiteral("btnSaveJust") + n);
    jg->addWidget(fp.btnSaveJust, 2, 0, 1, 5, Qt::AlignRight);
    lv->addWidget(fp.gbJust);
    v->addWidget(lower);
    v->addStretch(1);

    // both write the adjustment log into the folder of the settings
    connect(fp.btnCalc, &QPushButton::clicked, this, [this, c] { Guarded([this, c] { calculate(c); }); });
    connect(fp.btnSaveJust, &QPushButton::clicked, this, [this, c] { Guarded([this, c] { transfer(c); }); });
    return page;
}

void TfKalib::retranslate()
{
    setWindowTitle(tr("Justagedaten"));
    // Each tab is found by its page widget, so the titles land right whether or not the controller
    // tab is visible.
    pcMain->setTabText(pcMain->indexOf(tsAllgemein), tr("Allgemein"));
    pcMain->setTabText(pcMain->indexOf(tsRegler), tr("Regler"));
    pcMain->setTabText(pcMain->indexOf(tsServo), tr("Stellweg Regelventile"));
    pcMain->setTabText(pcMain->indexOf(tsSonstiges), tr("Sonstiges"));
    pcMain->setTabText(pcMain->indexOf(tsFlow[0]), tr("Volumenstrom Kanal1"));
    pcMain->setTabText(pcMain->indexOf(tsFlow[1]), tr("Volumenstrom Kanal2"));

    gbLastWartung->setTitle(tr("Letzte Kalibrierung"));
    gbNextWartung->setTitle(tr("Nächste Kalbrierung"));
    lblLastStunden->setText(tr("bei Betriebsstunden"));
    lblLastDatum->setText(tr("am (M/J)"));
    lblNextStunden->setText(tr("bei Betriebsstunden"));
    lblNextDatum->setText(tr("oder im (M/J)"));
    for (QPushButton *b : {btnReadLastWartung, btnReadnextWartung, btnReadAkku, btnReadBaro, btnReadRuntimeKonstante})
        b->setText(tr("Lesen"));
    for (QPushButton *b : {btnSetLastWartung, btnSetNextWartung, btnSetAkku, btnSetBaro, btnSetRuntimeKonstante})
        b->setText(tr("Setzen"));
    gbAkku->setTitle(tr("Spannungskorrektur"));
    lblAkkuVolt->setText(tr("Volt"));
    lblAkkuOffset->setText(tr("errechneter Offset"));
    lblAkkuInk->setText(tr("Inkr."));
    gbBaro->setTitle(tr("Barometer"));
    lblBaroMbar->setText(tr("mbar"));
    lblBaroOffset->setText(tr("errechneter Offset"));
    lblBaroInk->setText(tr("Inkr."));

    gbPID->setTitle(tr("Reglerparameter"));
    lblKp->setText(tr("Prop. (Kp)"));
    lblTd->setText(tr("Diff. (Td/Tn)"));
    lblTi->setText(tr("Integr. (Ti/Tv)"));
    lblPidName[0]->setText(tr("Regelventil Kanal 1"));
    lblPidName[1]->setText(tr("Regelventil Kanal 2"));
    lblPidName[2]->setText(tr("Pumpenantrieb"));
    for (QPushButton *b : btnPID)
        b->setText(tr("Speichern"));

    gbServo->setTitle(tr("Stellweg Regelventile (Inkremente)"));
    lblServoAuf->setText(tr("Auf"));
    lblServoZu->setText(tr("Zu"));
    lblServoChannel[0]->setText(tr("Kanal 1"));
    lblServoChannel[1]->setText(tr("Kanal 2"));
    for (QPushButton *b : btnSaveServo)
        b->setText(tr("Speichern"));

    gbRunTime->setTitle(tr("Konstanten zur Laufzeitberechnung"));
    lblRunTimeX->setText(tr("X-Wert"));
    lblRunTimeY->setText(tr("Y-Wert"));

    for (int c = 0; c < 2; ++c) {
        FlowPage &fp = FFlow[c];
        fp.caption->setText(c == 0 ? tr("Kanal 1") : tr("Kanal 2"));
        fp.lblV->setText(tr("Vol.Strom (NL/min)"));
        fp.lblI->setText(tr("Sensorsignal (Inkr.)"));
        fp.lblSens->setText(tr("Sensor Inkr."));
        for (int p = 0; p < 5; ++p) {
            fp.btnJ[p]->setText(tr("Just. %1").arg(p + 1));
            fp.lblJust[p]->setText(tr("Datum %1").arg(p + 1));
        }
        fp.btnCalc->setText(tr("Sorvex-spezifische Justagedaten berechnen"));
        fp.hint->setText(tr("Erfassung der Volumentromwerte aufsteigend von 0 NL/min bis 1,5 NL/min"));
        fp.warning->setText(tr("Falsche Änderungen der Justagedaten können zu fehlerhaften Ergebnissen führen!"));
        fp.gbJust->setTitle(c == 0 ? tr(" Errechnete Justagedaten Sensor Kanal 1 ")
                                   : tr(" Errechnete Justagedaten Sensor Kanal 2 "));
        fp.btnSaveJust->setText(tr("nach Sorvex übertragen und speichern"));
        // Sets the fixed first flow point to zero on every language switch, in the default number
        // format.
        fp.eV[0]->setText(DisplayNumber(0.0, 2));
    }
    btnReadData->setText(tr("Aktualisieren"));
    btnClose->setText(tr("&Schließen"));
}

void TfKalib::SwitchLanguage()
{
    retranslate();
    // The captions are set first, then the base class handles the language switch.
    TQorForm::SwitchLanguage();
}

// Each showing clears the fit arrays and the captured readings and flows, keeping the fixed zero
// flow. FPollDueIn = 0 makes the next online tick poll the sensors at once. The controller tab is
// shown only in service mode, and the window opens on the general tab.
void TfKalib::DoShow()
{
    TQorForm::DoShow();
    SetOnOffLine(FShell.DeviceInfo().DeviceOnline);
    for (int i = 0; i < 5; ++i)
        FX[i] = FY[i] = 0.0;
    for (FlowPage &fp : FFlow) {
        for (int p = 0; p < 5; ++p) {
            if (p > 0)
                fp.eV[p]->clear();
            fp.eI[p]->clear();
        }
    }
    FPollDueIn = 0;
    pcMain->setTabVisible(pcMain->indexOf(tsRegler), FShell.ServiceMode());
    pcMain->setCurrentWidget(tsAllgemein);
}

// Enables every device-bound button only while online, the calculate buttons included. The capture
// buttons stay enabled; capturePoint checks the link itself.
void TfKalib::SetOnOffLine(bool online)
{
    QList<QPushButton *> buttons{
        btnReadData, btnReadLastWartung, btnSetLastWartung, btnReadnextWartung,      btnSetNextWartung,     btnReadAkku,
        btnSetAkku,  btnReadBaro,        btnSetBaro,        btnReadRuntimeKonstante, btnSetRuntimeKonstante};
    for (int c = 0; c < 2; ++c)
        buttons << FFlow[c].btnSaveJust << FFlow[c].btnCalc << btnSaveServo[c];
    for (QPushButton *b : btnPID)
        buttons << b;
    for (QPushButton *b : buttons)
        b->setEnabled(online);
}

void TfKalib::TimerEvent(unsigned interval)
{
    // The countdown drops by the tick interval but never below −SensorPollMs, so after a long
    // offline spell the first online tick polls once instead of catching up. A poll queues GMA;0
    // and restarts the countdown at SensorPollMs, so ticks of a quarter of SensorPollMs poll on
    // every fourth tick.
    FPollDueIn -= interval;
    if (FPollDueIn < -SensorPollMs)
        FPollDueIn = -SensorPollMs;
    if (!FShell.DeviceInfo().DeviceOnline || FPollDueIn > 0)
        return;
    FPollDueIn = SensorPollMs;
    FShell.QueueCommand(ClientId, QStringLiteral("GMA;0"), 0);
}

// Colours

void TfKalib::paint(QLineEdit *edit, const QColor &color)
{
    if (!color.isValid()) {
        edit->setPalette(QPalette());
        return;
    }
    QPalette p = edit->palette();
    p.setColor(QPalette::Base, color);
    edit->setPalette(p);
}

// Shows the text in alarm colour. With an edit given, it moves the focus there and selects its
// content for retyping.
void TfKalib::alarm(const QString &text, QLineEdit *focus)
{
    ShowStatusText(text, true);
    if (focus) {
        focus->setFocus();
        focus->selectAll();
    }
}

void TfKalib::beep()
{
    QApplication::beep();
}

// Keys without text, control characters (below 32 and DEL) and Ctrl shortcuts pass untouched, so
// Backspace, Enter, navigation and clipboard keys keep working. Comma and point insert the default
// QLocale's decimal point, the same locale that calculate and transfer parse with. Digits and
// minus pass, and anything else is swallowed with a status warning.
bool TfKalib::eventFilter(QObject *watched, QEvent *event)
{
    auto *edit = qobject_cast<QLineEdit *>(watched);
    if (edit && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        const QString text = key->text();
        if (text.isEmpty() || text.at(0).unicode() < 32 || text.at(0).unicode() == 127
            || (key->modifiers() & Qt::ControlModifier))
            return TQorForm::eventFilter(watched, event); // Backspace, Enter, navigation, shortcuts
        const QChar ch = text.at(0);
        if (ch == QLatin1Char(',') || ch == QLatin1Char('.')) {
            if (!edit->isReadOnly()) {
                edit->insert(QLocale().decimalPoint());
                // Emitted so the colour reset wired in newEdit also runs for an inserted
                // separator. Read-only edits still swallow the key.
                emit edit->textEdited(edit->text());
            }
            ShowStatusText(QString());
            return true;
        }
        if (ch.isDigit() || ch == QLatin1Char('-')) {
            ShowStatusText(QString());
            return TQorForm::eventFilter(watched, event);
        }
        ShowStatusText(tr("Nur Zeichen \"0123456789.,\" möglich"), true);
        return true;
    }
    return TQorForm::eventFilter(watched, event);
}

// Flow adjustment

void TfKalib::capturePoint(int c, int p)
{
    if (!FShell.DeviceInfo().DeviceOnline) {
        alarm(tr("Funktion nur online möglich"));
        return;
    }
    const QString reading = FFlow[c].eSens->text();
    if (reading.isEmpty()) {
        alarm(tr("Keine Werte vom Sensor vorhanden"));
        return;
    }
    FFlow[c].eI[p]->setText(reading);
}

// KalibCheckPoints checks the five flow and sensor pairs. On a fault it focuses the faulting edit:
// the flow edit when flowFault is set, otherwise the sensor edit. The checked numbers go to FX and
// FY, and a non-zero result from LeastSquareFit is shown with its code and leaves the coefficient
// edits untouched.
void TfKalib::calculate(int c)
{
    FlowPage &fp = FFlow[c];
    ShowStatusText(QString());
    QStringList flows, sensors;
    for (int p = 0; p < 5; ++p) {
        flows << fp.eV[p]->text();
        sensors << fp.eI[p]->text();
    }
    const TKalibPointCheck check = KalibCheckPoints(flows, sensors, QLocale());
    if (!check.ok) {
        alarm(check.message, check.flowFault ? fp.eV[check.point] : fp.eI[check.point]);
        return;
    }
    for (int i = 0; i < 5; ++i) {
        FX[i] = check.X[i];
        FY[i] = check.Y[i];
    }
    const int rc = LeastSquareFit(1, 5, 4, FX, FY);
    if (rc != 0) {
        alarm(tr("Berechnungsfehler RC=%1").arg(rc));
        return;
    }
    const QLocale locale = DisplayLocale();
    // The coefficients are read back from FX in reverse: eJust[0] gets FX[4] and eJust[4] gets
    // FX[0]. They are written with seven decimals in the display locale, and their colour is
    // cleared.
    for (int p = 0; p < 5; ++p) {
        fp.eJust[p]->setText(DisplayNumber(FX[4 - p], 7, locale));
        paint(fp.eJust[p], QColor());
    }
    // Logged only after the edits are filled, because coefficientTexts reads them back from the
    // edits.
    writeLog(AdjustCalculationBlock(QDateTime::currentDateTime(), c, flows, sensors, coefficientTexts(c)));
}

// Sends channel c's five coefficients. Every unreadable coefficient is painted red, not just the
// first. Then the link, the serial-number prompt and the serial number are checked, and service
// mode skips the serial comparison.
void TfKalib::transfer(int c)
{
    FlowPage &fp = FFlow[c];
    double values[5] = {};
    bool anyBad = false;
    for (int p = 0; p < 5; ++p) {
        if (!ParseDecimalText(fp.eJust[p]->text(), QLocale(), values[p])) {
            paint(fp.eJust[p], SorvexColors::Red());
            anyBad = true;
        }
    }
    if (anyBad) {
        alarm(tr("Ein Datum ist ungültig (rot gekennzeichnet)"));
        return;
    }
    if (!FShell.DeviceInfo().DeviceOnline) {
        alarm(tr("Justieren ist nur online möglich!"));
        beep();
        return;
    }
    QString entered;
    // A missing prompt function counts as a cancelled prompt.
    if (!FSerialPrompt || !FSerialPrompt(this, entered)) {
        alarm(tr("Ohne Eingabe der Serien-Nr. wird die Justage nicht durchgeführt!"));
        beep();
        return;
    }
    if (!FShell.ServiceMode() && entered != FShell.DeviceInfo().SerialNumber) {
        alarm(tr("Eingabe der Serien-Nr. nicht korrekt?"));
        beep();
        return;
    }
    // All five commands are built and range-checked before any is queued, so one out-of-range
    // coefficient sends none of them.
    QList<DeviceCommand> commands;
    for (int p = 0; p < 5; ++p) {
        commands << DeviceCommand(QStringLiteral("SCF"))
                        .integer(tr("Kanal"), c, 0, 1)
                        .integer(tr("Koeffizient"), p, 0, 4)
                        .fixed(tr("Koeffizient %1").arg(p), values[p], 7, -KalibCoefficientLimit,
                               KalibCoefficientLimit);
        if (!commands.last().ok()) {
            paint(fp.eJust[p], SorvexColors::Red());
            alarm(commands.last().error(), fp.eJust[p]);
            return;
        }
    }
    for (int p = 0; p < 5; ++p) {
        // The tag is 10 × channel + coefficient: channel 1, coefficient 3 gives 13, which
        // answerTCF splits back into 1 and 3.
        FShell.QueueCommand(ClientId, commands.at(p).command(), 10 * c + p);
        paint(fp.eJust[p], SorvexColors::SkyBlue());
    }
    writeLog(AdjustTransferBlock(QDateTime::currentDateTime(), c, coefficientTexts(c)));
    // Makes the next usable TCF answer for coefficient 4 of either channel log that channel's
    // coefficients as read back.
    FLogPending = true;
}

QStringList TfKalib::coefficientTexts(int c) const
{
    QStringList out;
    // The texts as shown in the edits, not the fitted numbers.
    for (QLineEdit *e : FFlow[c].eJust)
        out << e->text();
    return out;
}

QString TfKalib::LogFileName() const
{
    // An empty folder setting means the current directory. The name is built from the folder, the
    // device's serial number and today's date.
    QString dir = FShell.Settings().GetStr(SettingsPath::AdjustLogFolder);
    if (dir.isEmpty())
        dir = QStringLiteral(".");
    return AdjustLogFileName(dir, FShell.DeviceInfo().SerialNumber, QDate::currentDate());
}

void TfKalib::writeLog(const QStringList &lines)
{
    TSettings &settings = FShell.Settings();
    // An empty folder setting is first stored as ".", so the setting agrees with the folder
    // LogFileName uses. The error text of SetStr is not looked at.
    if (settings.GetStr(SettingsPath::AdjustLogFolder).isEmpty()) {
        QString err;
        settings.SetStr(SettingsPath::AdjustLogFolder, QStringLiteral("."), err);
    }
    AdjustAppendLines(LogFileName(), lines); // best effort: a log that cannot be written is skipped
}

// Other writes and reads

void TfKalib::setWartung(bool last)
{
    QLineEdit *hours = last ? eLastWartungStunden : eNextWartungStunden;
    QLineEdit *date = last ? eLastWartungDatum : enextWartungDatum;
    ShowStatusText(QString());
    if (hours->text().isEmpty()) {
        paint(hours, SorvexColors::Red());
        alarm(tr("Service-Stundenangabe ist ungültig"), hours);
        return;
    }
    if (date->text().isEmpty()) {
        paint(date, SorvexColors::Red());
        alarm(tr("Service-Datum ist ungültig"), date);
        return;
    }
    // the hours go out as typed (digits only), but no more than the device's 32-bit counter holds
    bool numeric = false;
    // Non-numeric hours become −1 so they fail the same range check. This SCL command only checks
    // the range and is never sent; 4294967296, one above the 32-bit maximum, is refused here.
    const qint64 hoursValue = hours->text().toLongLong(&numeric);
    const DeviceCommand hoursCheck =
        DeviceCommand(QStringLiteral("SCL"))
            .integer(tr("Service-Stunden"), numeric ? hoursValue : -1, 0, CommandRanges::UInt32Max);
    if (!hoursCheck.ok()) {
        paint(hours, SorvexColors::Red());
        alarm(hoursCheck.error(), hours);
        return;
    }
    // The date and hours go out as typed text; only the date's text check can still fail here.
    const DeviceCommand command = DeviceCommand(last ? QStringLiteral("SCL") : QStringLiteral("SCD"))
                                      .text(tr("Service-Datum"), date->text())
                                      .text(tr("Service-Stunden"), hours->text());
    if (!command.ok()) {
        paint(date, SorvexColors::Red());
        alarm(command.error(), date);
        return;
    }
    FShell.QueueCommand(ClientId, command.command(), TagWrite);
    paint(hours, SorvexColors::SkyBlue());
    paint(date, SorvexColors::SkyBlue());
}

// GCL reads the last service entry and GCD the next. Both of the group's edits turn aqua until
// answerDate repaints them.
void TfKalib::readWartung(bool last)
{
    FShell.QueueCommand(ClientId, last ? QStringLiteral("GCL") : QStringLiteral("GCD"), TagRead);
    paint(last ? eLastWartungStunden : eNextWartungStunden, SorvexColors::Aqua());
    paint(last ? eLastWartungDatum : enextWartungDatum, SorvexColors::Aqua());
    ShowStatusText(QString());
}

void TfKalib::setAkku()
{
    double volts = 0;
    if (!ParseDecimalText(eAkku->text(), QLocale(), volts)) {
        paint(eAkku, SorvexColors::Red());
        alarm(tr("Spannungswert ist ungültig"), eAkku);
        return;
    }
    // The typed volts are converted by KalibVoltsToRaw, and the raw value must lie between 0 and
    // KalibRawLimit.
    const DeviceCommand command = DeviceCommand(QStringLiteral("SCB"))
                                      .integer(tr("Akkuspannung (Rohwert)"), KalibVoltsToRaw(volts), 0, KalibRawLimit);
    if (!command.ok()) {
        paint(eAkku, SorvexColors::Red());
        alarm(command.error(), eAkku);
        return;
    }
    FShell.QueueCommand(ClientId, command.command(), TagWrite);
    paint(eAkku, SorvexColors::SkyBlue());
}

void TfKalib::readAkku()
{
    FShell.QueueCommand(ClientId, QStringLiteral("GCB"), TagRead);
    paint(eAkku, SorvexColors::Aqua());
    ShowStatusText(QString());
}

void TfKalib::setBaro()
{
    double mbar = 0;
    if (!ParseDecimalText(eBaroIst->text(), QLocale(), mbar)) {
        paint(eBaroIst, SorvexColors::Red());
        alarm(tr("Luftdruckwert ist ungültig"), eBaroIst);
        return;
    }
    // The typed mbar are converted by KalibMbarToTenths to tenths of a mbar, range 0 to
    // KalibRawLimit.
    const DeviceCommand command = DeviceCommand(QStringLiteral("SCA"))
                                      .integer(tr("Luftdruck (0,1 mbar)"), KalibMbarToTenths(mbar), 0, KalibRawLimit);
    if (!command.ok()) {
        paint(eBaroIst, SorvexColors::Red());
        alarm(command.error(), eBaroIst);
        return;
    }
    FShell.QueueCommand(ClientId, command.command(), TagWrite);
    paint(eBaroIst, SorvexColors::SkyBlue());
}

void TfKalib::readBaro()
{
    FShell.QueueCommand(ClientId, QStringLiteral("GCA"), TagRead);
    paint(eBaroIst, SorvexColors::Aqua());
    // The offset is painted aqua too, because answerTCA fills both edits.
    paint(eBaroOffset, SorvexColors::Aqua());
    ShowStatusText(QString());
}

void TfKalib::saveServo(int c)
{
    ShowStatusText(QString());
    int open = 0, closed = 0;
    if (!KalibParseInt(eServoAuf[c]->text(), open)) {
        alarm(tr("Wert für \"Auf\" ist ungültig"), eServoAuf[c]);
        return;
    }
    if (!KalibParseInt(eServoZu[c]->text(), closed)) {
        alarm(tr("Wert für \"Zu\" ist ungültig"), eServoZu[c]);
        return;
    }
    // The fields go channel, closed, open, while the edits show open first. answerTCS reads the
    // answer in the same order.
    const DeviceCommand command = DeviceCommand(QStringLiteral("SCS"))
                                      .integer(tr("Kanal"), c, 0, 1)
                                      .integer(tr("Zu"), closed, 0, KalibRawLimit)
                                      .integer(tr("Auf"), open, 0, KalibRawLimit);
    if (!command.ok()) {
        alarm(command.error());
        return;
    }
    // The channel doubles as tag, so answerTCS can check that the answer belongs to this row.
    FShell.QueueCommand(ClientId, command.command(), c);
    paint(eServoAuf[c], SorvexColors::SkyBlue());
    paint(eServoZu[c], SorvexColors::SkyBlue());
}

void TfKalib::savePid(int i)
{
    ShowStatusText(QString());
    int kp = 0, td = 0, ti = 0;
    if (!KalibParseInt(ePID_KP[i]->text(), kp)) {
        alarm(tr("Proportional-Wert ist ungültig"), ePID_KP[i]);
        return;
    }
    if (!KalibParseInt(ePID_TD[i]->text(), td)) {
        alarm(tr("Differential-Wert ist ungültig"), ePID_TD[i]);
        return;
    }
    if (!KalibParseInt(ePID_TI[i]->text(), ti)) {
        alarm(tr("Integral-Faktor ist ungültig"), ePID_TI[i]);
        return;
    }
    // The controller index goes both into the command and into the tag, which answerTCC compares
    // with the answer's controller field.
    const DeviceCommand command = DeviceCommand(QStringLiteral("SCC"))
                                      .integer(tr("Regler"), i, 0, 2)
                                      .integer(tr("Proportional-Wert"), kp, 0, KalibRawLimit)
                                      .integer(tr("Differential-Wert"), td, 0, KalibRawLimit)
                                      .integer(tr("Integral-Faktor"), ti, 0, KalibRawLimit);
    if (!command.ok()) {
        alarm(command.error());
        return;
    }
    FShell.QueueCommand(ClientId, command.command(), i);
    for (QLineEdit *e : {ePID_KP[i], ePID_TD[i], ePID_TI[i]})
        paint(e, SorvexColors::SkyBlue());
}

void TfKalib::setRunTime()
{
    ShowStatusText(QString());
    int x = 0, y = 0;
    if (eRunTimeX->text().isEmpty()) {
        paint(eRunTimeX, SorvexColors::Red());
        alarm(tr("X-Konstante ist leer"), eRunTimeX);
        return;
    }
    if (eRunTimeY->text().isEmpty()) {
        paint(eRunTimeY, SorvexColors::Red());
        alarm(tr("Y-Konstante ist leer"), eRunTimeY);
        return;
    }
    if (!KalibParseInt(eRunTimeX->text(), x)) {
        paint(eRunTimeX, SorvexColors::Red());
        alarm(tr("X-Konstante ist nicht numerisch"), eRunTimeX);
        return;
    }
    if (!KalibParseInt(eRunTimeY->text(), y)) {
        paint(eRunTimeY, SorvexColors::Red());
        alarm(tr("Y-Konstante ist nicht numerisch"), eRunTimeY);
        return;
    }
    // Both constants must lie in KalibSignedMin to KalibSignedMax. When the check fails, X is
    // painted red if it is out of range, otherwise Y.
    const DeviceCommand command = DeviceCommand(QStringLiteral("SCR"))
                                      .integer(tr("X-Konstante"), x, KalibSignedMin, KalibSignedMax)
                                      .integer(tr("Y-Konstante"), y, KalibSignedMin, KalibSignedMax);
    if (!command.ok()) {
        paint(x < KalibSignedMin || x > KalibSignedMax ? eRunTimeX : eRunTimeY, SorvexColors::Red());
        alarm(command.error());
        return;
    }
    FShell.QueueCommand(ClientId, command.command(), TagWrite);
    paint(eRunTimeX, SorvexColors::SkyBlue());
    paint(eRunTimeY, SorvexColors::SkyBlue());
}

void TfKalib::readRunTime()
{
    FShell.QueueCommand(ClientId, QStringLiteral("GCR"), TagRead);
    paint(eRunTimeX, SorvexColors::Aqua());
    paint(eRunTimeY, SorvexColors::Aqua());
    ShowStatusText(QString());
}

// Queues every read at once: GCC with tags 0 to 2, GCF with tags 10 × channel + point, GCS with
// the channel, then the service, voltage, barometer and run-time reads. Every awaited edit turns
// aqua, and an edit whose answer never comes stays aqua.
void TfKalib::readAll()
{
    for (int i = 0; i < 3; ++i) {
        FShell.QueueCommand(ClientId, DeviceCommand(QStringLiteral("GCC")).integer(tr("Regler"), i, 0, 2).command(), i);
        for (QLineEdit *e : {ePID_KP[i], ePID_TD[i], ePID_TI[i]})
            paint(e, SorvexColors::Aqua());
    }
    for (int c = 0; c < 2; ++c) {
        for (int p = 0; p < 5; ++p) {
            FShell.QueueCommand(ClientId,
                                DeviceCommand(QStringLiteral("GCF"))
                                    .integer(tr("Kanal"), c, 0, 1)
                                    .integer(tr("Koeffizient"), p, 0, 4)
                                    .command(),
                                10 * c + p);
            paint(FFlow[c].eJust[p], SorvexColors::Aqua());
        }
    }
    for (int c = 0; c < 2; ++c) {
        FShell.QueueCommand(ClientId, DeviceCommand(QStringLiteral("GCS")).integer(tr("Kanal"), c, 0, 1).command(), c);
        paint(eServoAuf[c], SorvexColors::Aqua());
        paint(eServoZu[c], SorvexColors::Aqua());
    }
    readWartung(false);
    readWartung(true);
    readAkku();
    // readAkku paints only the voltage, yet answerTCB fills the offset too, so it is marked here.
    paint(eAkkuOffset, SorvexColors::Aqua());
    readBaro();
    readRunTime();
}

// Answers

void TfKalib::RXData(int status, int tag, const QString &data)
{
    // A failed order that still carries a code reaches its handler with good false, and the
    // handler paints its fields red.
    if (data.size() < 3)
        return; // failed without any text: nothing to tell which field it was
    const bool good = status == OrderAnswered;
    const QString code = data.left(3);
    if (code == QLatin1String("TCC"))
        answerTCC(good, tag, data);
    else if (code == QLatin1String("TCS"))
        answerTCS(good, tag, data);
    else if (code == QLatin1String("TCF"))
        answerTCF(good, tag, data);
    else if (code == QLatin1String("TCL"))
        answerDate(good, data, eLastWartungDatum, eLastWartungStunden);
    else if (code == QLatin1String("TCD"))
        answerDate(good, data, enextWartungDatum, eNextWartungStunden);
    else if (code == QLatin1String("TCB"))
        answerTCB(good, data);
    else if (code == QLatin1String("TCA"))
        answerTCA(good, data);
    else if (code == QLatin1String("TCR"))
        answerTCR(good, data);
    else if (code == QLatin1String("TMA"))
        answerTMA(good, data);
}

void TfKalib::answerTCC(bool good, int tag, const QString &data)
{
    // Tags outside 0 to 2 would index past the three rows, so the answer is dropped.
    if (tag < 0 || tag > 2)
        return;
    const QStringList f = AnswerFields(data);
    int controller = -1;
    QString kp, td, ti;
    const bool hasKp = Field(f, 3, kp), hasTd = Field(f, 4, td), hasTi = Field(f, 5, ti);
    const bool ok = good && IntField(f, 2, controller) && controller == tag && hasKp && hasTd && hasTi;
    // Each field present is written when the answer is good and its controller matches the tag,
    // but the row turns green only when all three are present. "TCC;1;50;2;" writes Kp 50 and Td 2
    // and paints row 1 red.
    if (good && controller == tag) {
        if (hasKp)
            ePID_KP[tag]->setText(kp);
        if (hasTd)
            ePID_TD[tag]->setText(td);
        if (hasTi)
            ePID_TI[tag]->setText(ti);
    }
    for (QLineEdit *e : {ePID_KP[tag], ePID_TD[tag], ePID_TI[tag]})
        paint(e, ok ? SorvexColors::MoneyGreen() : SorvexColors::Red());
}

void TfKalib::answerTCS(bool good, int tag, const QString &data)
{
    if (tag < 0 || tag > 1)
        return;
    const QStringList f = AnswerFields(data);
    int channel = -1;
    QString closed, open;
    // All or nothing: the channel must match the tag and both travel fields must be present,
    // closed before open.
    const bool ok = good && IntField(f, 2, channel) && channel == tag && Field(f, 3, closed) && Field(f, 4, open);
    if (ok) {
        eServoZu[tag]->setText(closed);
        eServoAuf[tag]->setText(open);
    }
    paint(eServoZu[tag], ok ? SorvexColors::MoneyGreen() : SorvexColors::Red());
    paint(eServoAuf[tag], ok ? SorvexColors::MoneyGreen() : SorvexColors::Red());
}

void TfKalib::answerTCF(bool good, int tag, const QString &data)
{
    // Tag 10 × channel + point is split back: 13 gives channel 1, point 3. Tags 5 to 9 give a
    // point above 4 and are dropped. The answer's channel and point must also equal tag / 10 and
    // tag % 10.
    const int c = tag > 9 ? 1 : 0;
    const int p = tag > 9 ? tag - 10 : tag;
    if (p < 0 || p > 4)
        return;
    QLineEdit *edit = FFlow[c].eJust[p];
    const QStringList f = AnswerFields(data);
    int channel = -1, point = -1;
    QString value;
    const bool ok = good && IntField(f, 2, channel) && channel == tag / 10 && IntField(f, 3, point) && point == tag % 10
                    && Field(f, 4, value) && !value.isEmpty();
    if (!ok) {
        paint(edit, SorvexColors::Red());
        return;
    }
    // The device's point is replaced by the locale's decimal point, so transfer can parse the text
    // with the same default QLocale.
    value.replace(QLatin1Char('.'), QLocale().decimalPoint());
    edit->setText(value);
    paint(edit, SorvexColors::MoneyGreen());
    // The read-back is logged from the edits once coefficient 4 is in, and the flag is cleared so
    // it is logged only once per transfer.
    if (FLogPending && p == 4) {
        FLogPending = false;
        writeLog(AdjustReadBackBlock(coefficientTexts(c)));
    }
}

void TfKalib::answerDate(bool good, const QString &data, QLineEdit *date, QLineEdit *hours)
{
    const QStringList f = AnswerFields(data);
    QString dateText;
    int h = 0;
    // The date is taken as text, the hours as an integer, and both edits are painted by the same
    // result.
    const bool ok = good && Field(f, 2, dateText) && IntField(f, 3, h);
    if (ok) {
        date->setText(dateText);
        hours->setText(QString::number(h));
    }
    paint(date, ok ? SorvexColors::MoneyGreen() : SorvexColors::Red());
    paint(hours, ok ? SorvexColors::MoneyGreen() : SorvexColors::Red());
}

void TfKalib::answerTCB(bool good, const QString &data)
{
    const QStringList f = AnswerFields(data);
    int raw = 0, offset = 0;
    const bool ok = good && IntField(f, 2, raw) && IntField(f, 3, offset);
    if (ok) {
        // The raw value is converted by KalibRawToVolts and shown with one decimal. The offset is
        // shown as an integer.
        eAkku->setText(DisplayNumber(KalibRawToVolts(raw), 1));
        eAkkuOffset->setText(QString::number(offset));
    }
    paint(eAkku, ok ? SorvexColors::MoneyGreen() : SorvexColors::Red());
    paint(eAkkuOffset, ok ? SorvexColors::MoneyGreen() : SorvexColors::Red());
}

void TfKalib::answerTCA(bool good, const QString &data)
{
    const QStringList f = AnswerFields(data);
    int tenths = 0, offset = 0;
    const bool ok = good && IntField(f, 2, tenths) && IntField(f, 3, offset);
    if (ok) {
        // The answer holds tenths of a mbar: 10132 is shown as 1013.2.
        eBaroIst->setText(DisplayNumber(tenths / 10.0, 1));
        eBaroOffset->setText(QString::number(offset));
    }
    paint(eBaroIst, ok ? SorvexColors::MoneyGreen() : SorvexColors::Red());
    paint(eBaroOffset, ok ? SorvexColors::MoneyGreen() : SorvexColors::Red());
}

void TfKalib::answerTCR(bool good, const QString &data)
{
    const QStringList f = AnswerFields(data);
    int x = 0, y = 0;
    // Both constants must parse for either edit to be filled.
    const bool ok = good && IntField(f, 2, x) && IntField(f, 3, y);
    if (ok) {
        eRunTimeX->setText(QString::number(x));
        eRunTimeY->setText(QString::number(y));
    }
    paint(eRunTimeX, ok ? SorvexColors::MoneyGreen() : SorvexColors::Red());
    paint(eRunTimeY, ok ? SorvexColors::MoneyGreen() : SorvexColors::Red());
}

void TfKalib::answerTMA(bool good, const QString &data)
{
    const QStringList f = AnswerFields(data);
    int s0 = 0, s1 = 0;
    // Fields 3 and 4 carry channel 0's and channel 1's sensor readings. Each one is shown and
    // painted green on its own when it parses.
    const bool ok0 = good && IntField(f, 3, s0);
    const bool ok1 = good && IntField(f, 4, s1);
    if (ok0) {
        FFlow[0].eSens->setText(QString::number(s0));
        paint(FFlow[0].eSens, SorvexColors::MoneyGreen());
    }
    if (ok1) {
        FFlow[1].eSens->setText(QString::number(s1));
        paint(FFlow[1].eSens, SorvexColors::MoneyGreen());
    }
    if (!ok0 || !ok1)
        paint(FFlow[1].eSens, SorvexColors::Red());
}
