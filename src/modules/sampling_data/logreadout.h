// Read-out of the device's progress log, entry by entry (GDN, or GDL before firmware 2):
// either the entries of one record or, in service mode, the whole log memory. The class holds
// the state of the sampling data window's log read-out and is driven by the window: it queues
// its commands through a callback and takes the answers from the window's RXData. What the
// window shows and asks is handed back as texts and flags.
#pragma once

#include "sampledata.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <functional>

struct TDeviceInfo;

// How a read-out ended and what the window does next.
struct TLogFinish
{
    enum How { Complete = 0, Offline = 3, Aborted = 4 };
    int how = Complete;
    int count = 0;   // entries read
    QString message; // for the status line
    bool alarm = false;
    bool noData = false;    // nothing read: show NoDataText() as an alarm, no export
    bool askExport = false; // incomplete: ask IncompleteQuestion(); export on Yes
    bool exportNow = false; // complete with entries: export at once
    // What the read-out read, for the export: the record with its entries and, before it, the
    // next newer record (which bounds the record's channels), as they were when it started.
    QList<T_SAMPLEDATA> records;
    int recordIndex = -1; // of the record read in records
    bool fullLogRead = false;
};

// Result of one answer.
struct TLogStep
{
    bool handled = false;  // it was an answer of this read-out
    bool finished = false; // the read-out ended with this answer
    TLogFinish finish;
};

class TLogReadout
{
    Q_DECLARE_TR_FUNCTIONS(TLogReadout)

public:
    // queue(command, tag) queues a command for the window (sender id of the window).
    using QueueFunction = std::function<void(const QString &command, int tag)>;

    static constexpr int SmallLogSize = 1792;
    static constexpr int LargeLogSize = 3840;

    TLogReadout(QList<T_SAMPLEDATA> &records, const TDeviceInfo &info, QueueFunction queue);

    // Enables the log actions for the selected row (by its record number): online, no record
    // read-out and no log activity running, and the record has log entries. Sets
    // LogRecordIndex (-1 when disabled) and returns whether they are enabled.
    bool UpdateLogActions(bool rowSelected, int selectedNumber, bool recordReadRunning);
    // Why the log of LogRecordIndex cannot be loaded now (an alarm text), or empty.
    QString LogLoadRefusal() const;

    // Starts reading the entries of LogRecordIndex; returns the status text to show. The
    // read-out takes its own copy of the record: what the window does until it ends (another
    // row, a new list after a language switch, the offered index reset) does not reach it.
    // Entries read also go into the window's record while that is still the same record.
    QString StartLogRead();
    // Starts reading the whole log memory into the first record (service mode).
    QString StartFullLogRead();

    // An answer routed to the window. Only TDN and TDL answers with status 10 during a
    // read-out are taken.
    TLogStep RXData(int status, int tag, const QString &data);
    // Going offline during a read-out ends it.
    TLogStep SetOnOffLine(bool online);
    void RequestAbort() { AbortRequested = true; }
    TLogFinish FinishLogRead(int how);

    // The export of the entries read runs between these two (ReadingLog stays set).
    void BeginExport();
    void EndExport();
    bool Exporting() const { return FExporting; }

    int ProgressMaximum() const { return FProgressMaximum; }
    int ProgressPosition() const;
    // "GDN;%1" or, before firmware 2, "GDL;%1".
    QString CommandFor(int address) const;

    static QString IncompleteQuestion();
    static QString NoDataText();

    // Window state of the log read-out. LogRecordIndex is the record offered for reading; the
    // running read-out keeps its own (ReadRecordIndex).
    int LogRecordIndex = -1;
    bool ReadingLog = false;
    bool FullLogRead = false;
    int CurrentIndex = 0;
    int LastLogAddress = 0;
    bool AbortRequested = false;
    bool NoData = false;
    QString LastError;

    // Index into the window's records of the record the running (or last) read-out started on.
    int ReadRecordIndex() const { return FSourceIndex; }

private:
    void queueCurrent();
    void takeRecord(int index);
    T_SAMPLEDATA *readRecord();
    const T_SAMPLEDATA *readRecord() const;
    T_SAMPLEDATA *windowRecord();
    static void storeEntry(T_SAMPLELOG &entry, const QString &data, bool tdn);

    QList<T_SAMPLEDATA> &FRecords;
    const TDeviceInfo &FInfo;
    QueueFunction FQueue;
    int FProgressMaximum = 0;
    bool FExporting = false;
    // the read-out's own record (last) and the next newer one before it, when there is one
    QList<T_SAMPLEDATA> FOwn;
    int FSourceIndex = -1;
};
