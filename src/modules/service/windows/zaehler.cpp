/*
 * Shows and sets the device's counters: the serial number, the operating hours by load class, the
 * volume and actuator travel per channel, sixteen adjustment counters and two personalisation
 * lines. Reading queues one request per value and marks the fields aqua. RXData recognises each
 * answer by its first three characters and its tag, writes the value and paints the field green,
 * or red when the answer failed or does not fit. The set buttons build DeviceCommand objects that
 * check the values, then queue them and paint the field sky blue, or paint it red when refused. An
 * edit by the operator restores the normal background.
 */
#include "zaehler.h"

#include "link/frame.h"
#include "shell/colors.h"
#include "shell/shellinterface.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QStatusBar>
#include <QVBoxLayout>

// Every field made here gets a validator and the reset-on-edit hook and is collected in FAllEdits.
// The digit pattern also accepts an empty field and accepts no minus sign; sendGroup later rejects
// an empty field as not an integer.
QLineEdit *TfZaehler::makeEdit(QWidget *parent, const QString &name, bool digits)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    // typing and pasting alike: counters take digits only, text fields only what the device can
    // carry (no separator, no line break)
    e->setValidator(
        new QRegularExpressionValidator(QRegularExpression(digits ? QStringLiteral("\\d*") : CommandTextPattern()), e));
    // Any change by the operator returns the field to its normal background.
    connect(e, &QLineEdit::textEdited, this, [this, e] { paint(e, QColor()); });
    FAllEdits << e;
    return e;
}

static QPushButton *MakeButton(QWidget *parent, const char *name)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

TfZaehler::TfZaehler(IShell &shell, QWidget *parent) : TQorForm(shell, parent)
{
    setClientID(ClientId);
    setObjectName(QStringLiteral("fZaehler"));
    // Warnings go through the showMessage function member, which here opens a message box titled
    // like the window.
    showMessage = [this](const QString &text) { QMessageBox::warning(this, windowTitle(), text); };

    gbSerNr = new QGroupBox(this);
    eSerNr = makeEdit(gbSerNr, QStringLiteral("eSerNr"), false);
    // The serial field takes at most 9 characters; btnSetSerNrClick checks the lower bound.
    eSerNr->setMaxLength(9);
    btnSetSerNr = MakeButton(gbSerNr, "btnSetSerNr");
    auto *serLayout = new QHBoxLayout(gbSerNr);
    serLayout->addWidget(eSerNr, 1);
    serLayout->addWidget(btnSetSerNr);

    gbHours = new QGroupBox(this);
    eBSZ_LK1 = makeEdit(gbHours, QStringLiteral("eBSZ_LK1"), false);
    eBSZ_LK2 = makeEdit(gbHours, QStringLiteral("eBSZ_LK2"), false);
    eBSZ_LK4 = makeEdit(gbHours, QStringLiteral("eBSZ_LK4"), false);
    eBSZ_Gesamt = makeEdit(gbHours, QStringLiteral("eBSZ_Gesamt"), false);
    // The sum field is read-only: it is filled only from the class 7 answer, which hoursClick
    // requests again after each set.
    eBSZ_Gesamt->setReadOnly(true);
    // Room for "hhhh:mm:ss" as the device reports it.
    for (QLineEdit *e : {eBSZ_LK1, eBSZ_LK2, eBSZ_LK4, eBSZ_Gesamt})
        e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("00000:00:00")) + 16);
    btnBSZ_LK1 = MakeButton(gbHours, "btnBSZ_LK1");
    btnBSZ_LK2 = MakeButton(gbHours, "btnBSZ_LK2");
    btnBSZ_LK4 = MakeButton(gbHours, "btnBSZ_LK4");
    lblLK1 = new QLabel(gbHours);
    lblLK2 = new QLabel(gbHours);
    lblLK4 = new QLabel(gbHours);
    lblGesamt = new QLabel(gbHours);
    lblHoursHint = new QLabel(gbHours);
    auto *hGrid = new QGridLayout(gbHours);
    hGrid->addWidget(lblLK1, 0, 0);
    hGrid->addWidget(eBSZ_LK1, 0, 1);
    hGrid->addWidget(btnBSZ_LK1, 0, 2);
    hGrid->addWidget(lblLK2, 1, 0);
    hGrid->addWidget(eBSZ_LK2, 1, 1);
    hGrid->addWidget(btnBSZ_LK2, 1, 2);
    hGrid->addWidget(lblLK4, 2, 0);
    hGrid->addWidget(eBSZ_LK4, 2, 1);
    hGrid->addWidget(btnBSZ_LK4, 2, 2);
    hGrid->addWidget(lblGesamt, 3, 0);
    hGrid->addWidget(eBSZ_Gesamt, 3, 1);
    hGrid->addWidget(lblHoursHint, 4, 0, 1, 3);

    gbVolume = new QGroupBox(this);
    eVol0 = makeEdit(gbVolume, QStringLiteral("eVol0"), true);
    eVol1 = makeEdit(gbVolume, QStringLiteral("eVol1"), true);
    eVolSumme = makeEdit(gbVolume, QStringLiteral("eVolSumme"), false);
    // The volume sum is computed locally by updateVolumeSum and is never sent.
    eVolSumme->setReadOnly(true);
    btnVolNullen = MakeButton(gbVolume, "btnVolNullen");
    btnVolSpeichern = MakeButton(gbVolume, "btnVolSpeichern");
    lblVol0 = new QLabel(gbVolume);
    lblVol1 = new QLabel(gbVolume);
    lblVolSumme = new QLabel(gbVolume);
    auto *vGrid = new QGridLayout(gbVolume);
    vGrid->addWidget(lblVol0, 0, 0);
    vGrid->addWidget(eVol0, 0, 1);
    vGrid->addWidget(lblVol1, 1, 0);
    vGrid->addWidget(eVol1, 1, 1);
    vGrid->addWidget(lblVolSumme, 2, 0);
    vGrid->addWidget(eVolSumme, 2, 1);
    auto *vButtons = new QHBoxLayout;
    vButtons->addWidget(btnVolNullen);
    vButtons->addWidget(btnVolSpeichern);
    vGrid->addLayout(vButtons, 3, 0, 1, 2);

    gbServo = new QGroupBox(this);
    eServo0 = makeEdit(gbServo, QStringLiteral("eServo0"), true);
    eServo1 = makeEdit(gbServo, QStringLiteral("eServo1"), true);
    btnInkrementNullen = MakeButton(gbServo, "btnInkrementNullen");
    btnInkrementSpeichern = MakeButton(gbServo, "btnInkrementSpeichern");
    lblServo0 = new QLabel(gbServo);
    lblServo1 = new QLabel(gbServo);
    auto *sGrid = new QGridLayout(gbServo);
    sGrid->addWidget(lblServo0, 0, 0);
    sGrid->addWidget(eServo0, 0, 1);
    sGrid->addWidget(lblServo1, 1, 0);
    sGrid->addWidget(eServo1, 1, 1);
    auto *sButtons = new QHBoxLayout;
    sButtons->addWidget(btnInkrementNullen);
    sButtons->addWidget(btnInkrementSpeichern);
    sGrid->addLayout(sButtons, 2, 0, 1, 2);
    sGrid->setRowStretch(3, 1);

    gbCount = new QGroupBox(this);
    auto *cGrid = new QGridLayout(gbCount);
    // The sixteen counters form two columns of eight label and field pairs: counter i goes to row
    // i % 8 and column pair (i / 8) * 2. Example: i = 10 lands in row 2, with its label in column
    // 2 and its field in column 3.
    for (int i = 0; i < 16; ++i) {
        eCount[i] = makeEdit(gbCount, QStringLiteral("eCount%1").arg(i), true);
        eCount[i]->setMinimumWidth(eCount[i]->fontMetrics().horizontalAdvance(QStringLiteral("-0000000000")) + 12);
        lblCount[i] = new QLabel(gbCount);
        cGrid->addWidget(lblCount[i], i % 8, (i / 8) * 2);
        cGrid->addWidget(eCount[i], i % 8, (i / 8) * 2 + 1);
    }
    btnJustageNullen = MakeButton(gbCount, "btnJustageNullen");
    btnJustageSpeichern = MakeButton(gbCount, "btnJustageSpeichern");
    auto *cButtons = new QHBoxLayout;
    cButtons->addStretch(1);
    cButtons->addWidget(btnJustageNullen);
    cButtons->addWidget(btnJustageSpeichern);
    // The button row sits in row 8, under both columns, across all four grid columns.
    cGrid->addLayout(cButtons, 8, 0, 1, 4);

    gbPerso = new QGroupBox(this);
    QFont fixed(QStringLiteral("Monospace"));
    fixed.setStyleHint(QFont::TypeWriter);
    ePerso3 = makeEdit(gbPerso, QStringLiteral("ePerso3"), false);
    ePerso4 = makeEdit(gbPerso, QStringLiteral("ePerso4"), false);
    for (QLineEdit *e : {ePerso3, ePerso4}) {
        e->setMaxLength(PersoLength);
        e->setFont(fixed);
        // The width is that of PersoLength + 2 wide letters in the fixed font, so a full line
        // fits.
        e->setMinimumWidth(QFontMetrics(fixed).horizontalAdvance(QString(PersoLength + 2, QLatin1Char('W'))));
    }
    btnSetPerso = MakeButton(gbPerso, "btnSetPerso");
    lblPerso3 = new QLabel(gbPerso);
    lblPerso4 = new QLabel(gbPerso);
    auto *pGrid = new QGridLayout(gbPerso);
    pGrid->addWidget(lblPerso3, 0, 0);
    pGrid->addWidget(ePerso3, 0, 1);
    pGrid->addWidget(lblPerso4, 1, 0);
    pGrid->addWidget(ePerso4, 1, 1);
    pGrid->addWidget(btnSetPerso, 0, 2, 2, 1);

    btnReadCounter = MakeButton(this, "btnReadCounter");
    btnClose = MakeButton(this, "btnClose");
    sbStatus = new QStatusBar(this);
    sbStatus->setObjectName(QStringLiteral("sbStatus"));
    sbStatus->setSizeGripEnabled(false);

    auto *left = new QVBoxLayout;
    left->addWidget(gbSerNr);
    left->addWidget(gbHours);
    left->addWidget(gbVolume);
    left->addWidget(gbServo);
    left->addStretch(1);
    auto *right = new QVBoxLayout;
    right->addWidget(gbCount);
    right->addWidget(gbPerso);
    right->addStretch(1);
    auto *columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(btnReadCounter);
    bottom->addStretch(1);
    bottom->addWidget(btnClose);
    auto *main = new QVBoxLayout(this);
    main->addLayout(columns, 1);
    main->addLayout(bottom);
    main->addWidget(sbStatus);
    AttachStatusBar(sbStatus);

    connect(btnSetSerNr, &QPushButton::clicked, this, &TfZaehler::btnSetSerNrClick);
    connect(btnBSZ_LK1, &QPushButton::clicked, this, [this] { hoursClick(1); });
    connect(btnBSZ_LK2, &QPushButton::clicked, this, [this] { hoursClick(2); });
    connect(btnBSZ_LK4, &QPushButton::clicked, this, [this] { hoursClick(4); });
    // Zeroing only writes 0 into the fields and restores their background; nothing reaches the
    // device until the matching Speichern button is pressed.
    connect(btnVolNullen, &QPushButton::clicked, this, [this] { zero({eVol0, eVol1, eVolSumme}); });
    connect(btnVolSpeichern, &QPushButton::clicked, this, &TfZaehler::btnVolSpeichernClick);
    connect(btnInkrementNullen, &QPushButton::clicked, this, [this] { zero({eServo0, eServo1}); });
    connect(btnInkrementSpeichern, &QPushButton::clicked, this, &TfZaehler::btnInkrementSpeichernClick);
    // The array is copied into a list because zero takes a QList.
    connect(btnJustageNullen, &QPushButton::clicked, this, [this] {
        QList<QLineEdit *> all;
        for (QLineEdit *e : eCount)
            all << e;
        zero(all);
    });
    connect(btnJustageSpeichern, &QPushButton::clicked, this, &TfZaehler::btnJustageSpeichernClick);
    connect(btnSetPerso, &QPushButton::clicked, this, &TfZaehler::btnSetPersoClick);
    connect(btnReadCounter, &QPushButton::clicked, this, &TfZaehler::btnReadCounterClick);
    connect(btnClose, &QPushButton::clicked, this, [this] { CloseWindow(); });

    retranslate();
    SetOnOffLine(shell.DeviceInfo().DeviceOnline);
}

void TfZaehler::retranslate()
{
    setWindowTitle(tr("Zählerstände"));
    gbSerNr->setTitle(tr("Serien-Nr."));
    gbHours->setTitle(tr("Betriebsstundenzähler"));
    gbVolume->setTitle(tr("Volumen (NL)"));
    gbServo->setTitle(tr("Verfahrweg Stelleinheit (Inkremente)"));
    gbCount->setTitle(tr("Justagezähler"));
    gbPerso->setTitle(tr("Personalisierung"));
    for (QPushButton *b : {btnSetSerNr, btnBSZ_LK1, btnBSZ_LK2, btnBSZ_LK4, btnSetPerso})
        b->setText(tr("Setzen"));
    lblLK1->setText(tr("0 ... 29 %"));
    lblLK2->setText(tr("30 ... 69 %"));
    lblLK4->setText(tr("70 ... 100 %"));
    lblGesamt->setText(tr("Summe"));
    lblHoursHint->setText(tr("Eingabeformat: hh:mm:ss"));
    for (QLineEdit *e : {eBSZ_LK1, eBSZ_LK2, eBSZ_LK4})
        e->setToolTip(tr("Eingabeformat: hh:mm:ss"));
    lblVol0->setText(tr("Kanal 1"));
    lblVol1->setText(tr("Kanal 2"));
    lblVolSumme->setText(tr("Summe"));
    lblServo0->setText(tr("Kanal 1"));
    lblServo1->setText(tr("Kanal 2"));
    for (QPushButton *b : {btnVolNullen, btnInkrementNullen, btnJustageNullen})
        b->setText(tr("Nullen"));
    for (QPushButton *b : {btnVolSpeichern, btnInkrementSpeichern, btnJustageSpeichern})
        b->setText(tr("Speichern"));
    // The label order is the counter index order used by the GLC and SLC commands: labels[i] names
    // eCount[i].
    const QString labels[16] = {
        tr("Akkuoffset"),        tr("Barometeroffset"),   tr("Regelventil 1 zu"),      tr("Regelventil 2 zu"),
        tr("Regelventil 1 auf"), tr("Regelventil 2 auf"), tr("Kalibrierwert Kanal 1"), tr("Kalibrierwert Kanal 2"),
        tr("Nächste Wartung"),   tr("Letzte Wartung"),    tr("Log-Mem (RTC)"),         tr("Reglerpara. K1"),
        tr("Reglerpara. K2"),    tr("Reglerpara. Pumpe"), tr("CRC Kalibdaten"),        tr("CRC redun. Kalib.")};
    for (int i = 0; i < 16; ++i)
        lblCount[i]->setText(labels[i]);
    lblPerso3->setText(tr("Zeile 3"));
    lblPerso4->setText(tr("Zeile 4"));
    btnReadCounter->setText(tr("Zähler lesen"));
    btnClose->setText(tr("&Schließen"));
}

void TfZaehler::SwitchLanguage()
{
    retranslate();
}

// An invalid QColor restores the window's own base colour; a null edit, as hourField returns for
// unknown classes, is ignored.
void TfZaehler::paint(QLineEdit *edit, const QColor &color)
{
    if (!edit)
        return;
    QPalette pal = edit->palette();
    pal.setColor(QPalette::Base, color.isValid() ? color : palette().color(QPalette::Base));
    edit->setPalette(pal);
}

// Maps a load class to its field: 1, 2 and 4 are the three load bands and 7 is the sum; any other
// class gives null.
QLineEdit *TfZaehler::hourField(int cls) const
{
    switch (cls) {
    case 1: return eBSZ_LK1;
    case 2: return eBSZ_LK2;
    case 4: return eBSZ_LK4;
    case 7: return eBSZ_Gesamt;
    default: return nullptr;
    }
}

// All buttons share one enabled state, so a disabled set button means the window was offline until
// now, and only that change from offline to online triggers a read. New buttons start enabled, so
// the call from the constructor does not read. findChildren searches recursively and so also
// reaches the buttons inside the group boxes; only the close button stays usable offline.
void TfZaehler::SetOnOffLine(bool online)
{
    // Coming online after being offline reads everything first.
    if (online && !btnSetSerNr->isEnabled())
        btnReadCounterClick();
    for (QPushButton *b : findChildren<QPushButton *>())
        if (b != btnClose)
            b->setEnabled(online);
}

void TfZaehler::btnReadCounterClick()
{
    // The serial number request has no parameters and is queued directly with tag 0.
    FShell.QueueCommand(ClientId, QStringLiteral("GLS"), 0);
    // Each request is tagged with its load class; the sum is class 7, inside the allowed range
    // 1..7.
    for (int cls : {1, 2, 4, 7})
        queue(DeviceCommand(QStringLiteral("GLO")).integer(tr("Leistungsklasse"), cls, 1, 7), cls);
    queue(DeviceCommand(QStringLiteral("GLP")).integer(tr("Zeile"), 0, 0, 1), 3);
    queue(DeviceCommand(QStringLiteral("GLP")).integer(tr("Zeile"), 1, 0, 1), 4);
    for (QLineEdit *e : {eBSZ_LK1, eBSZ_LK2, eBSZ_LK4, eBSZ_Gesamt, eSerNr, ePerso3, ePerso4})
        paint(e, SorvexColors::Aqua());
    // The adjustment, travel and volume requests are tagged with their index or channel, which the
    // answer must repeat in its field 2.
    for (int i = 0; i < 16; ++i) {
        queue(DeviceCommand(QStringLiteral("GLC")).integer(tr("Index"), i, 0, 15), i);
        paint(eCount[i], SorvexColors::Aqua());
    }
    for (int c = 0; c < 2; ++c) {
        queue(DeviceCommand(QStringLiteral("GLI")).integer(tr("Kanal"), c, 0, 1), c);
        paint(c ? eServo1 : eServo0, SorvexColors::Aqua());
    }
    for (int c = 0; c < 2; ++c) {
        queue(DeviceCommand(QStringLiteral("GLV")).integer(tr("Kanal"), c, 0, 1), c);
        paint(c ? eVol1 : eVol0, SorvexColors::Aqua());
    }
}

// A DeviceCommand that failed its checks is not queued; its error goes to the status bar, and
// false lets the caller mark the field.
bool TfZaehler::queue(const DeviceCommand &command, int tag)
{
    if (!command.ok()) {
        ShowStatusText(command.error(), true);
        return false;
    }
    FShell.QueueCommand(ClientId, command.command(), tag);
    return true;
}

// The addition is widened to 64 bits: 1500000000 and 1500000000 give 3000000000 instead of
// wrapping. A field that is empty or does not fit an int counts as 0, because toInt then returns
// 0.
void TfZaehler::updateVolumeSum()
{
    eVolSumme->setText(QString::number(qint64(eVol0->text().trimmed().toInt()) + eVol1->text().trimmed().toInt()));
}

// Only an answer with the status OrderAnswered counts as a success; failed answers still paint the
// field red wherever the field can be found from the code and the tag.
void TfZaehler::RXData(int status, int tag, const QString &data)
{
    const QString code = data.left(3);
    const bool ok = status == OrderAnswered;
    QString value;
    if (code == QLatin1String("TLS")) {
        if (ok && FrameField(data, 2, value)) {
            eSerNr->setText(value);
            paint(eSerNr, SorvexColors::MoneyGreen());
        } else {
            paint(eSerNr, SorvexColors::Red());
        }
    } else if (code == QLatin1String("TLC") || code == QLatin1String("TLI") || code == QLatin1String("TLV")) {
        // TLC picks eCount[tag] for tags 0..15, while TLI and TLV pick channel 0 or 1; any other
        // tag is dropped without painting.
        QLineEdit *field = nullptr;
        if (code == QLatin1String("TLC"))
            field = tag >= 0 && tag < 16 ? eCount[tag] : nullptr;
        else if (tag == 0 || tag == 1)
            field = code == QLatin1String("TLI") ? (tag ? eServo1 : eServo0) : (tag ? eVol1 : eVol0);
        if (!field)
            return;
        int index = -1;
        // Field 2 must repeat the requested index, so an answer for another index marks the field
        // red instead of filling it. Example: tag 1 with field 2 reading 0 paints eVol1 red.
        if (ok && FrameFieldInt(data, 2, index) && index == tag && FrameField(data, 3, value)) {
            field->setText(value);
            paint(field, SorvexColors::MoneyGreen());
            // A new volume value recomputes the local sum.
            if (code == QLatin1String("TLV"))
                updateVolumeSum();
        } else {
            paint(field, SorvexColors::Red());
        }
    } else if (code == QLatin1String("TLP")) {
        // The line is chosen by the tag set when reading, and the text is taken from field 3.
        QLineEdit *field = tag == 3 ? ePerso3 : tag == 4 ? ePerso4 : nullptr;
        if (!field)
            return;
        if (ok && FrameField(data, 3, value)) {
            field->setText(value);
            paint(field, SorvexColors::MoneyGreen());
        } else {
            paint(field, SorvexColors::Red());
        }
    } else if (code == QLatin1String("TLO")) {
        // Here the field is chosen by the class in the answer, not by the tag. A failed answer
        // returns before anything is painted, so the fields keep their aqua.
        QString classText;
        if (!ok || !FrameField(data, 2, classText))
            return;
        bool isInt = false;
        const int cls = classText.trimmed().toInt(&isInt);
        // When the class cannot be read, there is no telling which field was meant, so all four
        // hour fields are marked red.
        if (!isInt) {
            for (QLineEdit *e : {eBSZ_LK1, eBSZ_LK2, eBSZ_LK4, eBSZ_Gesamt})
                paint(e, SorvexColors::Red());
            return;
        }
        QLineEdit *field = hourField(cls);
        // A class other than 1, 2, 4 or 7 is ignored.
        if (!field)
            return;
        if (FrameField(data, 3, value)) {
            field->setText(value);
            paint(field, SorvexColors::MoneyGreen());
        } else {
            paint(field, SorvexColors::Red());
        }
    }
}

// Accepts h:m or h:m:s with one or two digits each, hours up to 23 and minutes and seconds up to
// 59; missing seconds count as 0. Examples: "7:05" and "23:59:59" pass, while "24:00" and
// "100:00:00" fail. Surrounding spaces are ignored.
bool TfZaehler::IsValidTimeOfDay(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("^(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?$"));
    const QRegularExpressionMatch m = re.match(text.trimmed());
    if (!m.hasMatch())
        return false;
    const int h = m.captured(1).toInt(), mi = m.captured(2).toInt();
    const int s = m.captured(3).isEmpty() ? 0 : m.captured(3).toInt();
    return h <= 23 && mi <= 59 && s <= 59;
}

void TfZaehler::btnSetSerNrClick()
{
    // A serial number shorter than MinSerialLength is refused with a warning before any command is
    // built.
    if (eSerNr->text().size() < MinSerialLength) {
        showMessage(tr("Serien-Nr. zu klein"));
        eSerNr->setFocus();
        return;
    }
    if (!queue(DeviceCommand(QStringLiteral("SLS")).text(tr("Serien-Nr."), eSerNr->text()), 0)) {
        paint(eSerNr, SorvexColors::Red());
        return;
    }
    paint(eSerNr, SorvexColors::SkyBlue());
}

// Only classes 1, 2 and 4 have buttons, and the command's range 1..4 keeps class 7, the sum, from
// being set. After a queued set, the sum is requested again with tag 7, so RXData refreshes
// eBSZ_Gesamt.
void TfZaehler::hoursClick(int cls)
{
    QLineEdit *field = hourField(cls);
    // The text is checked as a time of day before DeviceCommand sees it.
    if (!IsValidTimeOfDay(field->text())) {
        ShowStatusText(tr("Stundenwert ungültig"), true);
        field->setFocus();
        return;
    }
    if (!queue(DeviceCommand(QStringLiteral("SLO"))
                   .integer(tr("Leistungsklasse"), cls, 1, 4)
                   .text(tr("Stundenwert"), field->text()),
               cls)) {
        paint(field, SorvexColors::Red());
        return;
    }
    paint(field, SorvexColors::SkyBlue());
    FShell.QueueCommand(ClientId, QStringLiteral("GLO;7"), 7);
}

// Sends one command per field, tagged with the field's index: the index must lie in 0..size-1 and
// the value in 0..UInt32Max. Each field is handled on its own, so valid fields are sent even when
// others are refused. A non-integer, an empty field included, is only painted red; a value out of
// range, such as 4294967296, is painted red, and the first such error is shown in the status bar.
void TfZaehler::sendGroup(const QList<QLineEdit *> &fields, const char *code)
{
    QString refused;
    for (int i = 0; i < fields.size(); ++i) {
        bool isInt = false;
        // toLongLong lets values above the int range still reach the range check.
        const qlonglong value = fields[i]->text().trimmed().toLongLong(&isInt);
        if (!isInt) {
            paint(fields[i], SorvexColors::Red());
            continue;
        }
        // the device keeps these counters as unsigned 32-bit numbers
        const DeviceCommand command = DeviceCommand(QLatin1String(code))
                                          .integer(tr("Index"), i, 0, fields.size() - 1)
                                          .integer(tr("Zählerwert %1").arg(i), value, 0, CommandRanges::UInt32Max);
        if (!command.ok()) {
            paint(fields[i], SorvexColors::Red());
            if (refused.isEmpty())
                refused = command.error();
            continue;
        }
        FShell.QueueCommand(ClientId, command.command(), i);
        paint(fields[i], SorvexColors::SkyBlue());
    }
    if (!refused.isEmpty())
        ShowStatusText(refused, true);
}

void TfZaehler::btnVolSpeichernClick()
{
    sendGroup({eVol0, eVol1}, "SLV");
}

void TfZaehler::btnInkrementSpeichernClick()
{
    sendGroup({eServo0, eServo1}, "SLI");
}

void TfZaehler::btnJustageSpeichernClick()
{
    QList<QLineEdit *> all;
    for (QLineEdit *e : eCount)
        all << e;
    sendGroup(all, "SLC");
}

// Both lines are padded with spaces or cut to PersoLength and written back, so the fields show
// exactly what is sent. They are sent with tags 3 and 4, as when reading.
void TfZaehler::btnSetPersoClick()
{
    ePerso3->setText(ePerso3->text().leftJustified(PersoLength, QLatin1Char(' '), true));
    ePerso4->setText(ePerso4->text().leftJustified(PersoLength, QLatin1Char(' '), true));
    // both lines or neither: a refused line is marked and nothing is sent
    const DeviceCommand line3 = DeviceCommand(QStringLiteral("SLP"))
                                    .integer(tr("Zeile"), 0, 0, 1)
                                    .text(tr("Zeile 3"), ePerso3->text(), PersoLength);
    const DeviceCommand line4 = DeviceCommand(QStringLiteral("SLP"))
                                    .integer(tr("Zeile"), 1, 0, 1)
                                    .text(tr("Zeile 4"), ePerso4->text(), PersoLength);
    if (!line3.ok() || !line4.ok()) {
        if (!line3.ok())
            paint(ePerso3, SorvexColors::Red());
        if (!line4.ok())
            paint(ePerso4, SorvexColors::Red());
        ShowStatusText(line3.ok() ? line4.error() : line3.error(), true);
        return;
    }
    FShell.QueueCommand(ClientId, line3.command(), 3);
    FShell.QueueCommand(ClientId, line4.command(), 4);
    paint(ePerso3, SorvexColors::SkyBlue());
    paint(ePerso4, SorvexColors::SkyBlue());
}

// Sets each field to 0 with its normal background, marking the values as local edits not yet sent.
void TfZaehler::zero(const QList<QLineEdit *> &fields)
{
    for (QLineEdit *e : fields) {
        e->setText(QStringLiteral("0"));
        paint(e, QColor());
    }
}
