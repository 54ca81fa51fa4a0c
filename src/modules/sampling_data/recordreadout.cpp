#include "recordreadout.h"

#include "link/command.h"
#include "link/frame.h"
#include "link/orderstatus.h"
#include "shell/colors.h"
#include "shell/shellinterface.h"

#include <QCoreApplication>

namespace {

// Stores the field when present and a whole decimal number; otherwise leaves the target as it is.
template <class T> void TakeInt(const QString &data, int index, T &target)
{
    int v = 0;
    if (FrameFieldInt(data, index, v))
        target = T(v);
}

template <class T> void TakeScaled(const QString &data, int index, T &target, double divisor, double offset = 0)
{
    int v = 0;
    if (FrameFieldInt(data, index, v))
        target = T((v - offset) / divisor);
}

void TakeText(const QString &data, int index, QString &target)
{
    QString v;
    if (FrameField(data, index, v))
        target = v;
}

} // namespace

TRecordReadout::TRecordReadout(IShell &shell, int sender, QObject *parent)
    : TOperation(parent), FShell(shell), FSender(sender)
{
    Options = BuildOptionsTable();
}

void TRecordReadout::Status(const QString &text, bool alarm)
{
    if (onStatus)
        onStatus(text, alarm);
}

QString TRecordReadout::Load()
{
    const TDeviceInfo &info = FShell.DeviceInfo();
    if (info.SerialNumber.size() <= 2)
        return tr("Laden nicht möglich weil Serien-Nr. nicht bekannt ist.");
    if (info.DeviceState == 8)
        return tr("Laden während der Probenahme nicht möglich");
    FShell.QueueCommand(FSender, QStringLiteral("GDC"), RecordTag);
    return QString();
}

bool TRecordReadout::doStart(QString &refusal)
{
    refusal = Load();
    if (!refusal.isEmpty())
        return false;
    setRunning();
    return true;
}

void TRecordReadout::QueueRecordBlocks(int index)
{
    for (int block : {2, 0, 1})
        FShell.QueueCommand(FSender,
                            DeviceCommand(QStringLiteral("GDR"))
                                .integer(QStringLiteral("record"), index, 0, CommandRanges::UInt32Max)
                                .integer(QStringLiteral("block"), block, 0, 2)
                                .command(),
                            RecordTag);
}

void TRecordReadout::StartRecordRead(int newest)
{
    AbortRequested = false;
    ReadingRecords = true;
    Records.clear();
    ClimateColumns = false;
    NoData = false;
    LastError.clear();

    NewestIndex = newest;
    OldestIndex = newest <= MaxRecords - 1 ? 0 : newest - (MaxRecords - 1);
    CurrentIndex = newest;

    if (!isRunning())
        setRunning();
    if (onStarted)
        onStarted();
    if (newest < 0) {
        // The device points before its first record: it holds none.
        NoData = true;
        FinishRecordRead(EndNoData);
        return;
    }
    setProgress(0, RecordsToRead());
    if (onProgress)
        onProgress(0, RecordsToRead());
    Status(tr("Datenübertragung gestartet ..."), false);

    // The export's device information is read with every read-out, so that it matches the records.
    for (int i = 0; i < Options.size(); ++i) {
        Options[i].sVal.clear();
        FShell.QueueCommand(FSender, Options.at(i).sOrder, i + 1);
    }
    QueueRecordBlocks(CurrentIndex);
}

bool TRecordReadout::ParseRecordAnswer(const QString &data)
{
    QString typeText;
    FrameField(data, 3, typeText);
    bool ok = false;
    const int type = typeText.trimmed().toInt(&ok);
    if (!ok) {
        LastError = tr("Datensatztyp nicht ermittelbar: >%1<").arg(typeText);
        return false;
    }

    if (type == 0 || type == 1) {
        // A channel block belongs to the header just read; one of another record is dropped.
        if (Records.isEmpty())
            return true;
        T_SAMPLEDATA &rec = Records.last();
        int number = 0;
        if (rec.uiRecStatus > 126 || !FrameFieldInt(data, 2, number) || number != rec.uiNummer)
            return true;
        T_DATA_CHANNEL &ch = rec.aDC[type];
        TakeInt(data, 4, ch.iStatus);
        TakeInt(data, 5, ch.iError);
        TakeScaled(data, 6, ch.sSetVolume, 10.0);
        TakeScaled(data, 7, ch.sSetFlow, 100.0);
        TakeInt(data, 8, ch.iFlowFlag);
        TakeText(data, 9, ch.sStartDate);
        TakeText(data, 10, ch.sStartTime);
        TakeScaled(data, 11, ch.sVolume, 100.0);
        TakeInt(data, 12, ch.tSampleTime);
        // Older firmware sends no set duration; whatever stands there is not one.
        if (FShell.DeviceInfo().FirmwareAtLeast(2, 1))
            TakeInt(data, 13, ch.tSetTime);
        return true;
    }

    if (type == 2) {
        int status = 0; // a header without a readable status counts as valid
        int number = 0;
        FrameFieldInt(data, 4, status);
        FrameFieldInt(data, 2, number);
        if (status < 128) {
            NoData = false;
            // One header per record asked for: a header beyond them (an answer repeated on the
            // line) would list a record twice.
            if (Records.size() >= RecordsToRead())
                return true;
            T_SAMPLEDATA rec;
            rec.uiNummer = number;
            rec.uiRecStatus = status;
            TakeInt(data, 5, rec.uiAlarm);
            TakeInt(data, 6, rec.iSetFlags);
            TakeInt(data, 7, rec.iClimateState);
            TakeScaled(data, 8, rec.sTemperature, 10.0, 2732.0);
            TakeScaled(data, 9, rec.sHumidity, 10.0);
            TakeScaled(data, 10, rec.sAirPressure, 10.0);
            TakeInt(data, 11, rec.uiLogStartAddress);
            TakeInt(data, 12, rec.uiLogCount);
            if (rec.iClimateState & 1)
                ClimateColumns = true;
            Records.append(rec);
            return true;
        }
        if (number != 0) {
            // A damaged record: tell the operator and go on with the next one.
            FShell.ReportMessage(tr("Prüfsummenfehler bei Satz Nr. %1").arg(number), true);
            return true;
        }
        LastError = tr("Keine Daten vorhanden");
        NoData = true;
        return false;
    }

    LastError = tr("Ungültige Länge 0 im Speicher");
    return false;
}

QString TRecordReadout::FinishMessage(int how) const
{
    const int n = Records.size();
    switch (how) {
    case EndComplete: return tr("Es wurden %n Sätze eingelesen", nullptr, n);
    case EndTransferError: return tr("Übertagungsfehler >%1< nach %2 Sätzen").arg(LastError, QString::number(n));
    case EndOffline: return tr("Pumpe ist offline nach %1 Sätzen").arg(n);
    case EndAborted: return tr("Benutzerabbruch nach %1 Sätzen").arg(n);
    case EndNoData: return tr("Keine Daten vorhanden");
    default: return QString();
    }
}

bool TRecordReadout::FinishIsAlarm(int how)
{
    return how == EndTransferError || how == EndOffline || how == EndAborted;
}

void TRecordReadout::FinishRecordRead(int how)
{
    ReadingRecords = false;
    LastEnding = how;
    Status(FinishMessage(how), FinishIsAlarm(how));
    if (onFinished)
        onFinished(how);
    switch (how) {
    case EndComplete:
    case EndNoData: succeed(); break;
    case EndAborted: setCancelled(FinishMessage(how)); break;
    default: fail(FinishMessage(how)); break;
    }
}

bool TRecordReadout::HandleAnswer(int status, int tag, const QString &data)
{
    // A failed order takes the program offline; the read-out learns that through SetOnline. Only
    // the first question, the one that starts the read-out, ends it here: nothing else waits
    // for its answer.
    if (status != OrderAnswered) {
        if (tag == RecordTag && isRunning() && !ReadingRecords) {
            const QString text = tr("Keine Antwort auf die Frage nach den Datensätzen");
            Status(text, true);
            fail(text);
            return true;
        }
        return false;
    }
    const QStringView code = QStringView(data).left(3);

    if (tag == DeleteTag && code == QLatin1String("TDI")) {
        int result = 0;
        const bool numeric = FrameFieldInt(data, 2, result);
        if (numeric && result == 1) {
            const QString text = tr("Daten in der Pumpe sind gelöscht");
            Status(text, false);
            FShell.ReportColoredMessage(text, SorvexColors::Purple());
            Records.clear();
            ClimateColumns = false;
            if (onDeleteAnswer)
                onDeleteAnswer(true);
        } else {
            Status(tr("Daten konnten nicht gelöscht werden"), false);
            if (onDeleteAnswer)
                onDeleteAnswer(false);
        }
        return true;
    }
    if (tag > 0)
        return ApplyOptionAnswer(Options, status, tag, data);

    if (code == QLatin1String("TDC")) {
        // A second press of the load button before the first answer must not restart a
        // read-out whose blocks are already queued.
        int newest = 0;
        if (ReadingRecords)
            return true;
        if (!FrameFieldInt(data, 2, newest)) {
            QString field;
            FrameField(data, 2, field);
            const QString text = tr("Anzahl der Datensätze nicht lesbar: >%1<").arg(field);
            Status(text, true);
            fail(text);
            return true;
        }
        StartRecordRead(newest);
        return true;
    }
    if (code != QLatin1String("TDR"))
        return false;
    // Blocks that were already queued when a read-out ended early change nothing any more.
    if (!ReadingRecords)
        return true;

    LastError.clear();
    if (!ParseRecordAnswer(data)) {
        FinishRecordRead(NoData ? EndNoData : EndTransferError);
        return true;
    }
    int type = -1;
    if (!FrameFieldInt(data, 3, type) || type != 1)
        return true;

    // The last block of a record: on to the next older one.
    setProgress(int(Records.size()), RecordsToRead());
    if (onProgress)
        onProgress(Records.size(), RecordsToRead());
    if (CurrentIndex > OldestIndex) {
        --CurrentIndex;
        if (AbortRequested)
            FinishRecordRead(EndAborted);
        else if (FShell.DeviceInfo().DeviceOnline)
            QueueRecordBlocks(CurrentIndex);
        else
            FinishRecordRead(EndOffline);
    } else {
        FinishRecordRead(EndComplete);
    }
    return true;
}

void TRecordReadout::SetOnline(bool online)
{
    if (!online && ReadingRecords) {
        AbortRequested = true;
        FinishRecordRead(EndOffline);
    } else if (!online && isRunning()) {
        // "GDC" was queued but the link went before the read-out began.
        fail(FinishMessage(EndOffline));
    }
}

void TRecordReadout::Delete()
{
    FShell.QueueCommand(FSender, QStringLiteral("SDI;128"), DeleteTag);
    Status(tr("Löschen der Daten in der Pumpe wurde initialisiert"), false);
}
