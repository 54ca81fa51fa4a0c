/*
 * Runs TLogReadout as a TOperation. A start picks either a record read-out or a whole-memory
 * read-out, and answers and link changes are passed to the readout. Each handled step refreshes
 * the progress, and the step that ends the read-out maps its TLogFinish to succeeded, cancelled or
 * failed.
 */
#include "logreadoutoperation.h"

#include "link/orderstatus.h"
#include "shell/shellinterface.h"

// The queue callback holds the shell by reference, so the shell must outlive this operation; every
// command is queued under the owner's sender id.
TLogReadoutOperation::TLogReadoutOperation(IShell &shell, int sender, QList<T_SAMPLEDATA> &records, QObject *parent)
    : TOperation(parent), FLog(records, shell.DeviceInfo(), [&shell, sender](const QString &command, int tag) {
          shell.QueueCommand(sender, command, tag);
      })
{}

bool TLogReadoutOperation::StartRecordLog()
{
    FFullLog = false;
    return start();
}

bool TLogReadoutOperation::StartFullLog()
{
    FFullLog = true;
    return start();
}

bool TLogReadoutOperation::doStart(QString &refusal)
{
    // The export of the last run's entries still holds the read-out.
    if (FLog.ReadingLog) {
        refusal = tr("Die Log-Daten werden noch exportiert");
        return false;
    }
    if (!FFullLog) {
        refusal = FLog.LogLoadRefusal();
        if (!refusal.isEmpty())
            return false;
    }
    // Clearing the previous run's result keeps Finish() from showing an older ending while this
    // run is going.
    FFinish = TLogFinish();
    FStartText = FFullLog ? FLog.StartFullLogRead() : FLog.StartLogRead();
    setRunning();
    setProgress(FLog.ProgressPosition(), FLog.ProgressMaximum());
    return true;
}

bool TLogReadoutOperation::RXData(int status, int tag, const QString &data)
{
    // A failed order with tag 0 during a read-out, outside the export, counts as losing the link
    // and ends it as SetOnline(false) would.
    if (status != OrderAnswered && tag == 0 && isRunning() && FLog.ReadingLog && !FLog.Exporting()) {
        takeStep(FLog.SetOnOffLine(false));
        return true;
    }
    const TLogStep step = FLog.RXData(status, tag, data);
    if (!step.handled)
        return false;
    takeStep(step);
    return true;
}

void TLogReadoutOperation::SetOnline(bool online)
{
    takeStep(FLog.SetOnOffLine(online));
}

void TLogReadoutOperation::takeStep(const TLogStep &step)
{
    if (!step.handled)
        return;
    setProgress(FLog.ProgressPosition(), FLog.ProgressMaximum());
    if (step.finished)
        endWith(step.finish);
}

void TLogReadoutOperation::endWith(const TLogFinish &finish)
{
    FFinish = finish;
    switch (finish.how) {
    case TLogFinish::Complete: succeed(); break;
    case TLogFinish::Aborted: setCancelled(finish.message); break;
    default: fail(finish.message); break;
    }
}
