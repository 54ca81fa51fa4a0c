// The base of the long operations (record read-out, log read-out, firmware upgrade, command-file
// run, long-time test). An operation talks to the pump through the shell interface and knows no
// widgets: its owner (a window, a command-line tool, a test) starts it, forwards the answers of
// its orders (RXData), the link state (SetOnline) and the clock (Tick), shows its progress and
// may cancel it.
//
// The base only keeps the state and tells about it; each operation says when it has started,
// how far it is and how it ended.
#pragma once

#include <QObject>
#include <QString>

class TOperation : public QObject
{
    Q_OBJECT
public:
    enum class State { Idle, Running, Succeeded, Failed, Cancelled };
    Q_ENUM(State)

    explicit TOperation(QObject *parent = nullptr);
    ~TOperation() override;

    State state() const { return FState; }
    bool isRunning() const { return FState == State::Running; }
    // Why the last run failed or was refused; empty after a success.
    QString errorString() const { return FError; }

    int progressDone() const { return FDone; }
    int progressTotal() const { return FTotal; }
    // 0 … 100; 0 while the total is unknown.
    int progressPercent() const;

    // Starts the operation; false when it cannot start now (errorString() says why) or is running.
    bool start();
    // Asks a running operation to end early; it ends as Cancelled (or Failed when the pump is
    // left in an unclear state) at its next safe point.
    void cancel();

    // What the owner forwards. RXData is the answer of one of the operation's orders (true when it
    // was one); SetOnline the link state; Tick a pulse of the owner's clock in milliseconds.
    virtual bool RXData(int status, int tag, const QString &data);
    virtual void SetOnline(bool online);
    virtual void Tick(qint64 nowMs);

signals:
    void started();
    void progress(int done, int total);
    void finished(bool ok);

protected:
    // The work behind start(): true when a run began (or ended at once through one of the
    // ending calls below); false with a refusal text when it did not start.
    virtual bool doStart(QString &refusal) = 0;
    virtual void doCancel() {}

    // For the operations: a run began, it got on, and how it ended.
    void setRunning();
    void setProgress(int done, int total);
    void succeed();
    void fail(const QString &error);
    void setCancelled(const QString &text = QString());

private:
    void end(State state, const QString &error);

    State FState = State::Idle;
    QString FError;
    int FDone = 0;
    int FTotal = 0;
};
