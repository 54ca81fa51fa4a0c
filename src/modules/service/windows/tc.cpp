/*
 * Edits a list of device command lines and hands it to a TTcRunner, which sends the lines one by
 * one in transfer mode or, in readout mode, works through the records parsed from a definition.
 * The window drives the runner: each timer tick calls Step with the online state, and each
 * received answer goes to Answer. The runner reports back through the hook functions set in the
 * constructor, which update the progress bar, the record label, the messages and the buttons. The
 * editor and the runner's lines are kept equal in both directions, and FUpdatingEditor stops the
 * copy from running back. Files are read and written through the runner's static helpers.
 */
#include "tc.h"

#include "settings/settings.h"
#include "settings/settingspaths.h"
#include "shell/colors.h"
#include "shell/shellinterface.h"
#include "shell/windows/dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QStatusBar>
#include <QStringDecoder>
#include <QTextBlock>
#include <QVBoxLayout>

Tftc::Tftc(IShell &shell, QWidget *parent) : TQorForm(shell, parent)
{
    setClientID(ClientId);
    setObjectName(QStringLiteral("ftc"));
    resize(620, 460);

    memK = new QPlainTextEdit(this);
    memK->setObjectName(QStringLiteral("memK"));
    memK->setLineWrapMode(QPlainTextEdit::NoWrap);
    memK->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The style hint lets font matching fall back to a fixed-pitch family when no font named
    // Monospace is installed.
    QFont fixed(QStringLiteral("Monospace"));
    fixed.setStyleHint(QFont::TypeWriter);
    memK->setFont(fixed);

    auto makeButton = [this](const char *name) {
        auto *b = new QPushButton(this);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    btnLoad = makeButton("btnLoad");
    btnStart = makeButton("btnStart");
    btnSave = makeButton("btnSave");
    btnClear = makeButton("btnClear");
    btnClose = makeButton("btnClose");
    btnKonfLaden = makeButton("btnKonfLaden");
    btnAuslesen = makeButton("btnAuslesen");
    btnKonfSpeichern = makeButton("btnKonfSpeichern");

    pb1 = new QProgressBar(this);
    pb1->setObjectName(QStringLiteral("pb1"));
    // The range is 0..1 rather than 0..0, because with both ends at zero a QProgressBar shows a
    // busy indicator instead of an empty bar; the qMax(1, ...) calls below keep this for empty
    // lists.
    pb1->setRange(0, 1);
    pb1->setValue(0);
    panSatzNr = new QLabel(this);
    panSatzNr->setObjectName(QStringLiteral("panSatzNr"));
    panSatzNr->setFrameShape(QFrame::Panel);
    panSatzNr->setFrameShadow(QFrame::Sunken);
    panSatzNr->setMinimumWidth(110);
    panSatzNr->setAlignment(Qt::AlignCenter);
    sbStatus = new QStatusBar(this);
    sbStatus->setObjectName(QStringLiteral("sbStatus"));
    sbStatus->setSizeGripEnabled(false);

    auto *buttons = new QVBoxLayout;
    for (QPushButton *b : {btnLoad, btnStart, btnSave, btnClear})
        buttons->addWidget(b);
    buttons->addSpacing(12);
    for (QPushButton *b : {btnKonfLaden, btnAuslesen, btnKonfSpeichern})
        buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(btnClose);

    auto *top = new QHBoxLayout;
    top->addWidget(memK, 1);
    top->addLayout(buttons);
    auto *progressRow = new QHBoxLayout;
    progressRow->addWidget(pb1, 1);
    progressRow->addWidget(panSatzNr);
    auto *main = new QVBoxLayout(this);
    main->addLayout(top, 1);
    main->addLayout(progressRow);
    main->addWidget(sbStatus);
    AttachStatusBar(sbStatus);

    // The three definition buttons are shown only in service mode, and this is decided once, when
    // the window is built.
    const bool service = shell.ServiceMode();
    btnKonfLaden->setVisible(service);
    btnAuslesen->setVisible(service);
    btnKonfSpeichern->setVisible(service);

    connect(btnLoad, &QPushButton::clicked, this, [this] { Guarded([this] { btnLoadClick(); }); });
    connect(btnStart, &QPushButton::clicked, this, [this] { Guarded([this] { btnStartClick(); }); });
    connect(btnSave, &QPushButton::clicked, this, [this] { Guarded([this] { btnSaveClick(); }); });
    connect(btnClear, &QPushButton::clicked, this, [this] { Guarded([this] { btnClearClick(); }); });
    connect(btnKonfLaden, &QPushButton::clicked, this, [this] { Guarded([this] { btnKonfLadenClick(); }); });
    connect(btnAuslesen, &QPushButton::clicked, this, [this] { Guarded([this] { btnAuslesenClick(); }); });
    connect(btnKonfSpeichern, &QPushButton::clicked, this, [this] { Guarded([this] { btnKonfSpeichernClick(); }); });
    connect(btnClose, &QPushButton::clicked, this, [this] { CloseWindow(); });
    // Copies operator edits into the runner's lines, except while the window itself fills the
    // editor (FUpdatingEditor) and while a run is in progress, so the lines being sent are not
    // changed under the runner.
    connect(memK, &QPlainTextEdit::textChanged, this, [this] {
        if (!FUpdatingEditor && !FRunner.Running())
            syncLinesFromEditor();
    });

    // The runner's hooks.
    FRunner.queueCommand = [this](const QString &text, int tag) { FShell.QueueCommand(ClientId, text, tag); };
    // Example: current 3 and count 10 give the label "3 von 10" and a bar at 3 of 10.
    FRunner.progress = [this](int current, int count) {
        panSatzNr->setText(tr("%1 von %2").arg(QString::number(current), QString::number(count)));
        pb1->setMaximum(count);
        pb1->setValue(current);
    };
    // Re-enables the button of the mode that ran: the readout button always, the transfer button
    // only while the device is online.
    FRunner.finished = [this](bool aborted) {
        FShell.ReportInfo(aborted ? tr("Übertragung abgebrochen") : tr("Übertragung beendet"));
        if (FRunner.CurrentMode() == TTcRunner::Mode::Readout)
            btnAuslesen->setEnabled(true);
        else
            btnStart->setEnabled(FShell.DeviceInfo().DeviceOnline);
    };
    FRunner.answered = [this](int tag, const QString &line, const QString &answer) {
        FShell.ReportColoredMessage(tr("Nr.%1 >%2< Antwort:>%3<)!").arg(QString::number(tag), line, answer),
                                    SorvexColors::Purple());
    };
    FRunner.failed = [this](int tag, const QString &line, const QString &received) {
        FShell.ReportMessage(tr("Satz Nr. %1 (%2) war nicht OK (RX: %3)!").arg(QString::number(tag), line, received),
                             true);
    };
    // A refusal is shown both in the status bar and as an error message; the tag and the line are
    // not used.
    FRunner.refused = [this](int, const QString &, const QString &reason) {
        ShowStatusText(reason, true);
        FShell.ReportMessage(tr("Übertragung abgebrochen: %1").arg(reason), true);
    };
    FRunner.invalidAnswer = [this](int index) {
        ShowStatusText(tr("Ungültige Parameter bei Zeile %1").arg(index), true);
    };
    // The runner has changed its lines, so the whole editor is rebuilt from them; the flag keeps
    // the textChanged handler from copying the same text back.
    FRunner.lineChanged = [this](int, const QString &) {
        FUpdatingEditor = true;
        memK->setPlainText(FRunner.lines.join(QLatin1Char('\n')));
        FUpdatingEditor = false;
    };

    retranslate();
    // Sets the transfer button from the current connection state; later changes arrive through
    // SetOnOffLine.
    SetOnOffLine(shell.DeviceInfo().DeviceOnline);
}

void Tftc::retranslate()
{
    setWindowTitle(tr("Konfiguration über Textdateien"));
    btnLoad->setText(tr("Datei laden"));
    btnStart->setText(tr("Übertragen"));
    btnSave->setText(tr("Speichern"));
    btnClear->setText(tr("Liste löschen"));
    btnClose->setText(tr("&Schließen"));
    btnKonfLaden->setText(tr("KonfDatei laden"));
    btnAuslesen->setText(tr("Auslesen"));
    btnKonfSpeichern->setText(tr("KonfDatSpeichern"));
}

void Tftc::SwitchLanguage()
{
    retranslate();
}

// Only a running transfer keeps the button off; during a readout, the transfer button follows the
// online state.
void Tftc::SetOnOffLine(bool online)
{
    // A running transfer keeps its button disabled until it ends.
    btnStart->setEnabled(online && !(FRunner.Running() && FRunner.CurrentMode() == TTcRunner::Mode::Transfer));
}

// The runner is given the current online state with each tick and paces the run itself.
void Tftc::TimerEvent(unsigned)
{
    FRunner.Step(FShell.DeviceInfo().DeviceOnline);
}

// Every answer for this client is passed unchanged to the runner.
void Tftc::RXData(int status, int tag, const QString &data)
{
    FRunner.Answer(status, tag, data);
}

// QString::split on an empty text yields one empty string, so an empty editor is turned into an
// empty list instead of a single blank line.
void Tftc::syncLinesFromEditor()
{
    const QString text = memK->toPlainText();
    FRunner.lines = text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

// Stores the file's folder, not its name, in the settings; the open and save dialogs start from
// there next time.
void Tftc::rememberFolder(const QString &fileName)
{
    FShell.Settings().SetStr(SettingsPath::ConfigFolder, QFileInfo(fileName).absolutePath());
}

// On failure, the reader's error text is shown in a message box and false is returned.
bool Tftc::readFile(const QString &fileName, QStringList &lines)
{
    // "§DATE§" survives whether the file is single-byte or UTF-8
    QString error;
    if (!TTcRunner::ReadCommandFile(fileName, lines, error)) {
        QMessageBox::critical(this, windowTitle(), error);
        return false;
    }
    return true;
}

// Nothing changes when the file cannot be read. Otherwise the editor is filled with the flag set,
// so textChanged does not split the text again, and the runner gets the lines as read. The bar is
// reset with a maximum of at least 1.
bool Tftc::LoadCommandFile(const QString &fileName)
{
    QStringList lines;
    if (!readFile(fileName, lines))
        return false;
    FUpdatingEditor = true;
    memK->setPlainText(lines.join(QLatin1Char('\n')));
    FUpdatingEditor = false;
    FRunner.lines = lines;
    rememberFolder(fileName);
    ShowStatusText(tr("Konfigurationsdaten aus Datei %1 geladen").arg(fileName));
    pb1->setMaximum(qMax<int>(1, lines.size()));
    pb1->setValue(0);
    return true;
}

// ParseDefinition runs whatever the load returns, on the lines the runner holds afterwards; the
// result reports only the load.
bool Tftc::LoadDefinitionFile(const QString &fileName)
{
    const bool ok = LoadCommandFile(fileName);
    ParseDefinition();
    return ok;
}

// An empty list leaves the previous records untouched. Otherwise the records are replaced by the
// parse result. Each complete record's index, request, write part and iFromTok are reported as an
// information line, and each parse error goes to the status bar with its token, line number and
// text.
void Tftc::ParseDefinition()
{
    if (FRunner.lines.isEmpty())
        return;
    QList<TKonfParseError> errors;
    QList<int> complete;
    FRunner.records = TTcRunner::ParseDefinition(FRunner.lines, &errors, &complete);
    for (int i : complete) {
        const T_KONFDATA &r = FRunner.records.at(i);
        // one substitution: a "%2" in the file's text stays as it is
        FShell.ReportMessage(QStringLiteral("%1: %2  %3  %4")
                                 .arg(QString::number(i), r.sRequest.rightJustified(8, QLatin1Char(' ')),
                                      r.sWrite.rightJustified(4, QLatin1Char(' ')), QString::number(r.iFromTok)),
                             false);
    }
    for (const TKonfParseError &e : errors)
        ShowStatusText(tr("Fehler bei Token %1 in Zeile %2 Satz: %3")
                           .arg(QString::number(e.token), QString::number(e.lineNumber), e.line),
                       true);
}

// Writes the editor's text, not the runner's lines, after conversion by CommandFileBytes.
// QSaveFile writes to a temporary file and replaces the target only on commit, so a failed or
// short write leaves an existing file as it was.
bool Tftc::SaveCommandFile(const QString &fileName)
{
    QSaveFile file(fileName);
    const QByteArray bytes = TTcRunner::CommandFileBytes(memK->toPlainText());
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        QMessageBox::critical(this, windowTitle(), file.errorString());
        return false;
    }
    ShowStatusText(tr("Konfigurationsdaten in Datei %1 gespeichert").arg(fileName));
    rememberFolder(fileName);
    return true;
}

// Only ASCII letters and digits pass, plus - and _. Example: "SN 12/3ä" gives "SN123"; a text with
// none of these characters gives an empty part.
QString Tftc::SafeFileNamePart(const QString &text)
{
    QString out;
    for (QChar c : text)
        if ((c.unicode() < 128 && c.isLetterOrNumber()) || c == QLatin1Char('-') || c == QLatin1Char('_'))
            out += c;
    return out;
}

// The name is PumpeKonfig_ followed by the 14-digit timestamp and an upper-case .PUC; the readout
// name below adds the cleaned serial number and uses a lower-case .puc.
QString Tftc::ProposedSaveName(const QDateTime &now) const
{
    return QStringLiteral("PumpeKonfig_") + now.toString(QStringLiteral("yyyyMMddHHmmss")) + QStringLiteral(".PUC");
}

// When the serial number is empty or loses every character, the name holds two underscores in a
// row.
QString Tftc::ProposedReadoutName(const QDateTime &now) const
{
    return QStringLiteral("PumpeKonfig_") + SafeFileNamePart(FShell.DeviceInfo().SerialNumber) + QLatin1Char('_')
           + now.toString(QStringLiteral("yyyyMMddHHmmss")) + QStringLiteral(".puc");
}

// A cancelled dialog returns an empty name, and nothing is loaded; the dialog starts from the
// stored folder, passed through DialogFolder.
void Tftc::btnLoadClick()
{
    const QString name = QFileDialog::getOpenFileName(
        this, btnLoad->text(), DialogFolder(FShell.Settings().GetStr(SettingsPath::ConfigFolder)),
        tr("Pumpe-Textdateien") + QStringLiteral(" (*.puc);;") + tr("Textdateien") + QStringLiteral(" (*.txt);;")
            + tr("Alle Dateien") + QStringLiteral(" (*)"));
    if (!name.isEmpty())
        LoadCommandFile(name);
}

// ParseDefinition runs even when the dialog is cancelled, so the records are then rebuilt from the
// lines the runner already holds.
void Tftc::btnKonfLadenClick()
{
    const QString name = QFileDialog::getOpenFileName(
        this, btnKonfLaden->text(), DialogFolder(FShell.Settings().GetStr(SettingsPath::ConfigFolder)),
        tr("Pumpe-Konfigdateien") + QStringLiteral(" (*.pkd);;") + tr("Textdateien") + QStringLiteral(" (*.txt);;")
            + tr("Alle Dateien") + QStringLiteral(" (*)"));
    if (!name.isEmpty())
        LoadCommandFile(name);
    ParseDefinition();
}

// Adds the extension only when the name has none. Example: "cfg" becomes "cfg.PUC", "cfg.txt"
// stays as it is, and an empty name stays empty.
static QString WithExtension(QString name, const QString &ext)
{
    if (!name.isEmpty() && QFileInfo(name).suffix().isEmpty())
        name += QLatin1Char('.') + ext;
    return name;
}

// The proposed name is placed in the last used folder; a cancelled dialog is reported as not
// saved.
void Tftc::btnSaveClick()
{
    const QString dir = DialogFolder(FShell.Settings().GetStr(SettingsPath::ConfigFolder));
    const QString name = QFileDialog::getSaveFileName(
        this, btnSave->text(), QDir(dir).filePath(ProposedSaveName(QDateTime::currentDateTime())),
        tr("Pumpe-Textdateien") + QStringLiteral(" (*.puc *.PUC);;") + tr("Alle Dateien") + QStringLiteral(" (*)"));
    if (name.isEmpty()) {
        ShowStatusText(tr("Konfigurationsdaten nicht gespeichert"), true);
        return;
    }
    SaveCommandFile(WithExtension(name, QStringLiteral("PUC")));
}

void Tftc::btnKonfSpeichernClick()
{
    const QString dir = DialogFolder(FShell.Settings().GetStr(SettingsPath::ConfigFolder));
    const QString name = QFileDialog::getSaveFileName(
        this, btnKonfSpeichern->text(), QDir(dir).filePath(ProposedReadoutName(QDateTime::currentDateTime())),
        tr("Pumpe-Textdateien") + QStringLiteral(" (*.puc);;") + tr("Alle Dateien") + QStringLiteral(" (*)"));
    if (name.isEmpty()) {
        ShowStatusText(tr("Konfigurationsdaten nicht gespeichert"), true);
        return;
    }
    SaveCommandFile(WithExtension(name, QStringLiteral("puc")));
}

// Clearing fires textChanged, which also empties the runner's lines unless a run is in progress.
void Tftc::btnClearClick()
{
    memK->clear();
}

// The editor is copied into the runner first, because edits made during an earlier run were not
// synced. If Start refuses, the button stays enabled and only the bar's maximum has changed.
void Tftc::btnStartClick()
{
    syncLinesFromEditor();
    pb1->setMaximum(qMax<int>(1, FRunner.lines.size()));
    if (!FRunner.Start(TTcRunner::Mode::Transfer))
        return;
    pb1->setValue(0);
    panSatzNr->clear();
    btnStart->setEnabled(false);
}

// The bar is sized by the parsed records, not by the lines; the lines are still synced from the
// editor before the runner starts.
void Tftc::btnAuslesenClick()
{
    syncLinesFromEditor();
    pb1->setMaximum(qMax<int>(1, FRunner.records.size()));
    if (!FRunner.Start(TTcRunner::Mode::Readout))
        return;
    pb1->setValue(0);
    panSatzNr->clear();
    btnAuslesen->setEnabled(false);
}
