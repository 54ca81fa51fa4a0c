// Reading the device's sampling records.
//
// "GDC" tells where the newest record lies; then the records are read from the newest down,
// at most 64 of them, each as three "GDR" blocks (header, channel 1, channel 2). Every block is
// queued only after the previous record is complete, so an abort or a lost link stops the
// read-out at a record boundary. "SDI;128" deletes all records in the device.
//
// A long operation without widgets: the window (or a test, or a tool) starts it, hands it the
// answers of its orders and the link state, and shows its progress and ending.
#pragma once

#include "link/operation.h"
#include "options.h"
#include "sampledata.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <functional>

class IShell;

// Its texts are the sampling data window's, so it declares that context instead of a meta-object
// of its own; its signals are the operation's.
class TRecordReadout : public TOperation
{
    Q_DECLARE_TR_FUNCTIONS(TfProbedaten)

public:
    // How a read-out ended.
    enum Ending {
        EndComplete = 0,
        EndTransferError = 2,
        EndOffline = 3,
        EndAborted = 4,
        EndNoData = 5,
    };
    static constexpr int MaxRecords = 64;
    static constexpr int RecordTag = 0;
    static constexpr int DeleteTag = 1;

    TRecordReadout(IShell &shell, int sender, QObject *parent = nullptr);

    // The checks of the load button; queues "GDC" and returns an empty text, or returns the
    // reason why loading is refused (shown as an alarm).
    QString Load();

    // Begins a read-out at the newest record's index: forgets the records read before, queues
    // the device-information reads (tags 1..7) and the first record's three blocks.
    void StartRecordRead(int newest);
    // Applies one TDR answer to Records. False when the read-out cannot go on (LastError, NoData).
    bool ParseRecordAnswer(const QString &data);
    // Ends the read-out; the status text tells how.
    void FinishRecordRead(int how);

    // An answer to one of this read-out's orders (the window's RXData). True when it was one.
    bool HandleAnswer(int status, int tag, const QString &data);
    bool RXData(int status, int tag, const QString &data) override { return HandleAnswer(status, tag, data); }

    // The operator's abort: takes effect at the next record boundary.
    void RequestAbort() { AbortRequested = true; }
    // Link state change: going offline ends a running read-out.
    void SetOnline(bool online) override;

    // Queues "SDI;128" (all records in the device are deleted).
    void Delete();

    // The status text of an ending, with the number of records read.
    QString FinishMessage(int how) const;
    static bool FinishIsAlarm(int how);

    // Notifications; all optional.
    std::function<void()> onStarted;                               // a read-out began
    std::function<void(int value, int maximum)> onProgress;        // records read / records to read
    std::function<void(int how)> onFinished;                       // after FinishRecordRead's message
    std::function<void(const QString &text, bool alarm)> onStatus; // for the window's status line
    std::function<void(bool deleted)> onDeleteAnswer;              // TDI arrived (records gone or not)

    // State of the read-out.
    QList<T_SAMPLEDATA> Records; // newest first
    QList<T_OPTIONS> Options;    // device information for the export
    bool ReadingRecords = false;
    bool AbortRequested = false;
    bool NoData = false;
    bool ClimateColumns = false;
    QString LastError;
    int NewestIndex = 0;
    int OldestIndex = 0;
    int CurrentIndex = 0;
    int LastEnding = -1; // how the last read-out ended, -1 before the first

    int Sender() const { return FSender; }
    // Records still to read in the running read-out (the progress bar's maximum).
    int RecordsToRead() const { return NewestIndex - OldestIndex + 1; }

protected:
    // start(): the checks of the load button, then "GDC" (see Load); the read-out runs from then on.
    bool doStart(QString &refusal) override;
    void doCancel() override { RequestAbort(); }

private:
    void QueueRecordBlocks(int index);
    void Status(const QString &text, bool alarm);

    IShell &FShell;
    int FSender;
};
