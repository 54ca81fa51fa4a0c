/*
 * Keeps an operation's state, error text and progress: start and cancel reach the subclass only in
 * a fitting state, and every ending goes through end, so only the first ending of a run counts and
 * emits finished.
 */
#include "operation.h"

TOperation::TOperation(QObject *parent) : QObject(parent)
{}

TOperation::~TOperation() = default;

int TOperation::progressPercent() const
{
    if (FTotal <= 0)
        return 0;
    // The 64-bit product keeps done * 100 from overflowing; 50 of 200 gives 25, a done above the
    // total gives 100.
    return int(qBound(qint64(0), qint64(FDone) * 100 / FTotal, qint64(100)));
}

bool TOperation::start()
{
    if (isRunning())
        return false;
    QString refusal;
    if (!doStart(refusal)) {
        // A refused start leaves the state of the last run; only the reason is new.
        if (!isRunning())
            FError = refusal;
        return false;
    }
    return true;
}

void TOperation::cancel()
{
    if (isRunning())
        doCancel();
}

bool TOperation::RXData(int, int, const QString &)
{
    return false;
}

void TOperation::SetOnline(bool)
{}

void TOperation::Tick(qint64)
{}

void TOperation::setRunning()
{
    FState = State::Running;
    FError.clear();
    FDone = 0;
    FTotal = 0;
    emit started();
}

void TOperation::setProgress(int done, int total)
{
    // An unchanged pair emits no progress signal.
    if (done == FDone && total == FTotal)
        return;
    FDone = done;
    FTotal = total;
    emit progress(done, total);
}

void TOperation::succeed()
{
    end(State::Succeeded, QString());
}

void TOperation::fail(const QString &error)
{
    end(State::Failed, error);
}

void TOperation::setCancelled(const QString &text)
{
    end(State::Cancelled, text);
}

void TOperation::end(State state, const QString &error)
{
    // An ending after the run has ended, or without setRunning before, is dropped with its error
    // text.
    if (FState != State::Running)
        return;
    FState = state;
    FError = error;
    emit finished(state == State::Succeeded);
}
