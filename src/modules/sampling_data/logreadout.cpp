/*
 * Reads a record's log from the device one address per command. A start method copies the record
 * into its own list and queues the request for the first address. Each answer passed to RXData is
 * parsed, appended, and followed by the next request until the last address, an abort or the link
 * going offline. FinishLogRead hands the copied records, the count and a message to the caller.
 * The caller's record list is held by reference, and each entry is mirrored into it only while it
 * still matches the copy.
 */
#include "logreadout.h"

#include "link/command.h"
#include "link/frame.h"
#include "link/orderstatus.h"
#include "shell/deviceinfo.h"

#include <climits>

TLogReadout::TLogReadout(QList<T_SAMPLEDATA> &records, const TDeviceInfo &info, QueueFunction queue)
    : FRecords(records), FInfo(info), FQueue(std::move(queue))
{}

// LogRecordIndex is reset to -1 first, so StartLogRead and LogLoadRefusal find no record whenever
// the action is refused.
bool TLogReadout::UpdateLogActions(bool rowSelected, int selectedNumber, bool recordReadRunning)
{
    LogRecordIndex = -1;
    if (!FInfo.DeviceOnline || recordReadRunning || ReadingLog || !rowSelected)
        return false;
    const int index = FindRecord(FRecords, selectedNumber);
    if (index < 0 || FRecords[index].uiLogCount <= 0)
        return false;
    LogRecordIndex = index;
    return true;
}

QString TLogReadout::LogLoadRefusal() const
{
    if (!FInfo.DeviceOnline)
        return tr("Laden der Daten ist nur online möglich");
    if (LogRecordIndex < 0 || LogRecordIndex >= FRecords.size())
        return tr("Keine Log-Daten vorhanden");
    if (FInfo.DeviceState == 8)
        return tr("Laden während der Probenahme nicht möglich");
    return QString();
}

// Clears the list record's entries, so it and the copy both start empty and grow in step. The copy
// also holds the preceding record when one exists; readRecord is always the last one.
void TLogReadout::takeRecord(int index)
{
    FRecords[index].aSL.clear();
    FSourceIndex = index;
    FOwn.clear();
    if (index > 0)
        FOwn.append(FRecords.at(index - 1));
    FOwn.append(FRecords.at(index));
}

T_SAMPLEDATA *TLogReadout::readRecord()
{
    return FOwn.isEmpty() ? nullptr : &FOwn.last();
}

const T_SAMPLEDATA *TLogReadout::readRecord() const
{
    return FOwn.isEmpty() ? nullptr : &FOwn.last();
}

// Returns the list's record only while its number, log start address and entry count still equal
// the copy's.
T_SAMPLEDATA *TLogReadout::windowRecord()
{
    const T_SAMPLEDATA *own = readRecord();
    if (!own || FSourceIndex < 0 || FSourceIndex >= FRecords.size())
        return nullptr;
    T_SAMPLEDATA &rec = FRecords[FSourceIndex];
    // a new record read-out may have replaced the list meanwhile
    if (rec.uiNummer != own->uiNummer || rec.uiLogStartAddress != own->uiLogStartAddress
        || rec.aSL.size() != own->aSL.size())
        return nullptr;
    return &rec;
}

QString TLogReadout::StartLogRead()
{
    if (LogRecordIndex < 0 || LogRecordIndex >= FRecords.size())
        return QString();
    AbortRequested = false;
    ReadingLog = true;
    FullLogRead = false;
    FExporting = false;
    takeRecord(LogRecordIndex);
    const T_SAMPLEDATA &rec = *readRecord();
    CurrentIndex = rec.uiLogStartAddress;
    // Start and count come from the device: their sum must not leave the int range.
    LastLogAddress = int(qBound(qint64(INT_MIN), qint64(rec.uiLogStartAddress) + rec.uiLogCount - 1, qint64(INT_MAX)));
    FProgressMaximum = rec.uiLogCount;
    queueCurrent();
    NoData = false;
    return tr("Datenübertragung gestartet ...");
}

QString TLogReadout::StartFullLogRead()
{
    AbortRequested = false;
    ReadingLog = true;
    FullLogRead = true;
    FExporting = false;
    // A full read shrinks the list to one record and fills its entries from address 0 through the
    // end of the device's log size.
    if (FRecords.isEmpty())
        FRecords.append(T_SAMPLEDATA());
    else
        FRecords.resize(1);
    LogRecordIndex = 0;
    takeRecord(0);
    CurrentIndex = 0;
    LastLogAddress = (FInfo.LargeMemory ? LargeLogSize : SmallLogSize) - 1;
    FProgressMaximum = LastLogAddress;
    queueCurrent();
    NoData = false;
    return tr("Datenübertragung gestartet ...");
}

QString TLogReadout::CommandFor(int address) const
{
    // Firmware major version 2 or later uses GDN, older firmware GDL. The address is given with
    // the range 0 to UInt32Max.
    return DeviceCommand(FInfo.FirmwareMajor >= 2 ? QStringLiteral("GDN") : QStringLiteral("GDL"))
        .integer(QStringLiteral("address"), address, 0, CommandRanges::UInt32Max)
        .command();
}

void TLogReadout::queueCurrent()
{
    // Without a queue function nothing is sent, and the read-out waits forever.
    if (FQueue)
        FQueue(CommandFor(CurrentIndex), 0);
}

int TLogReadout::ProgressPosition() const
{
    const T_SAMPLEDATA *own = readRecord();
    return own ? int(own->aSL.size()) : 0;
}

// TDN flows are in ten-thousandths and TDL flows in hundredths: 12345 gives 1.2345 or 123.45.
// Temperature is (value - 2732) / 10, so 2982 gives 25.0. Humidity and pressure are in tenths, so
// 10132 gives 1013.2.
void TLogReadout::storeEntry(T_SAMPLELOG &entry, const QString &data, bool tdn)
{
    // Fields that are missing or not numeric leave the entry's zeros.
    int value = 0;
    QString text;
    if (FrameFieldInt(data, 2, value))
        entry.iNr = value;
    if (FrameField(data, 3, text))
        entry.sDate = text;
    if (FrameField(data, 4, text))
        entry.sTime = text;
    const double flowScale = tdn ? 10000.0 : 100.0;
    for (int ch = 0; ch < 2; ++ch) {
        if (FrameFieldInt(data, 5 + ch, value))
            entry.sFlow[ch] = float(value / flowScale);
        if (FrameFieldInt(data, 7 + ch, value))
            entry.iFlowFlag[ch] = value;
    }
    if (FrameFieldInt(data, 9, value))
        entry.sTemperature = float((value - 2732.0) / 10.0);
    if (FrameFieldInt(data, 10, value))
        entry.sHumidity = float(value / 10.0);
    if (FrameFieldInt(data, 11, value))
        entry.sAirPressure = float(value / 10.0);
}

TLogStep TLogReadout::RXData(int status, int tag, const QString &data)
{
    Q_UNUSED(tag);
    TLogStep step;
    const QString code = data.left(3);
    const bool tdn = code == QLatin1String("TDN");
    // Any other status or frame code leaves the step unhandled.
    if (status != OrderAnswered || (!tdn && code != QLatin1String("TDL")))
        return step;
    if (!ReadingLog || FExporting || !readRecord())
        return step;
    step.handled = true;
    LastError.clear();
    T_SAMPLELOG entry;
    storeEntry(entry, data, tdn);
    // Each entry goes to the list record first, while it still matches, then to the copy. This
    // order keeps both entry counts equal, which windowRecord compares on the next answer.
    if (T_SAMPLEDATA *shown = windowRecord())
        shown->aSL.append(entry);
    readRecord()->aSL.append(entry);

    if (CurrentIndex < LastLogAddress) {
        ++CurrentIndex;
        // An abort request or loss of the link takes effect only when an answer arrives, after
        // that answer has been stored.
        if (AbortRequested) {
            step.finished = true;
            step.finish = FinishLogRead(TLogFinish::Aborted);
        } else if (!FInfo.DeviceOnline) {
            step.finished = true;
            step.finish = FinishLogRead(TLogFinish::Offline);
        } else {
            queueCurrent();
        }
    } else {
        step.finished = true;
        step.finish = FinishLogRead(TLogFinish::Complete);
    }
    return step;
}

TLogStep TLogReadout::SetOnOffLine(bool online)
{
    TLogStep step;
    // The export works on the entries already read; only a running read-out depends on the link.
    if (online || !ReadingLog || FExporting)
        return step;
    // FinishLogRead clears ReadingLog, so answers that arrive later are ignored.
    AbortRequested = true;
    step.handled = true;
    step.finished = true;
    step.finish = FinishLogRead(TLogFinish::Offline);
    return step;
}

TLogFinish TLogReadout::FinishLogRead(int how)
{
    ReadingLog = false;
    TLogFinish f;
    f.how = how;
    f.count = ProgressPosition();
    switch (how) {
    case TLogFinish::Complete: f.message = tr("Es wurden %n Sätze eingelesen", nullptr, f.count); break;
    case TLogFinish::Offline:
        f.message = tr("Pumpe ist offline nach %1 Sätzen").arg(f.count);
        f.alarm = true;
        break;
    default:
        // Any value other than Complete or Offline is reported as Aborted.
        f.how = TLogFinish::Aborted;
        f.message = tr("Benutzerabbruch nach %1 Sätzen").arg(f.count);
        f.alarm = true;
        break;
    }
    f.noData = f.count == 0;
    // Partial data leads to a question about exporting; a complete read is exported at once. With
    // no data, neither happens.
    f.askExport = f.count > 0 && f.how != TLogFinish::Complete;
    f.exportNow = f.count > 0 && f.how == TLogFinish::Complete;
    f.records = FOwn;
    f.recordIndex = int(FOwn.size()) - 1;
    f.fullLogRead = FullLogRead;
    return f;
}

// ReadingLog stays true during the export, so UpdateLogActions refuses a new read. FExporting
// makes RXData and SetOnOffLine ignore what arrives meanwhile.
void TLogReadout::BeginExport()
{
    AbortRequested = false;
    ReadingLog = true;
    FExporting = true;
}

void TLogReadout::EndExport()
{
    ReadingLog = false;
    FullLogRead = false;
    FExporting = false;
}

QString TLogReadout::IncompleteQuestion()
{
    return tr("Es wurden nicht alle Log-Daten geladen\r\nÜbertragene Daten nach EXCEL?");
}

QString TLogReadout::NoDataText()
{
    return tr("Keine Daten vorhanden");
}
