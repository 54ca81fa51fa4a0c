// The log read-out as a long operation: the entries of one record's progress log, or in service
// mode the whole log memory, read entry by entry (see TLogReadout, which holds the read-out's
// state and decodes the answers). The operation queues its commands through the shell under its
// owner's sender id, takes the answers of its orders and the link state from its owner and tells
// how far it is and how it ended; it knows no widgets.
//
// It ends as Succeeded when every entry asked for has arrived, as Cancelled after cancel() (at
// the next answer), and as Failed when the link goes or one of its orders gets no answer. In
// every ending, Finish() holds what was read and what to do with it (the export).
#pragma once

#include "link/operation.h"
#include "logreadout.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

class IShell;

class TLogReadoutOperation : public TOperation
{
    Q_DECLARE_TR_FUNCTIONS(TLogReadout)

public:
    // records: the list the record read-out filled; the log of one of them is read into it, and a
    // whole-memory read cuts it to its first record, which takes the entries.
    TLogReadoutOperation(IShell &shell, int sender, QList<T_SAMPLEDATA> &records, QObject *parent = nullptr);

    // The read-out's state: the record offered for reading (UpdateLogActions, LogRecordIndex),
    // the refusal checks, the export's bracket.
    TLogReadout &Readout() { return FLog; }
    const TLogReadout &Readout() const { return FLog; }

    // Starts reading the log of the record offered (Readout().LogRecordIndex); refused with the
    // reason of Readout().LogLoadRefusal().
    bool StartRecordLog();
    // Starts reading the whole log memory (service mode).
    bool StartFullLog();
    // The status text of the last start ("Datenübertragung gestartet ...").
    QString StartText() const { return FStartText; }

    // How the last run ended: its message, the entries read, whether to ask before the export.
    const TLogFinish &Finish() const { return FFinish; }

    // An answer of one of the read-out's orders. A failed order while it reads means the link is
    // gone: the read-out ends as it does when the owner reports going offline.
    bool RXData(int status, int tag, const QString &data) override;
    void SetOnline(bool online) override;

protected:
    bool doStart(QString &refusal) override;
    void doCancel() override { FLog.RequestAbort(); }

private:
    void takeStep(const TLogStep &step);
    void endWith(const TLogFinish &finish);

    TLogReadout FLog;
    bool FFullLog = false;
    QString FStartText;
    TLogFinish FFinish;
};
