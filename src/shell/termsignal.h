// Termination signals (SIGTERM, SIGINT) reach the main thread as a Qt signal, so that the
// program can close in order: settings saved, traffic log closed.
#pragma once

#include <QObject>

class QSocketNotifier;

class TTermSignalWatcher : public QObject
{
    Q_OBJECT
public:
    // Installs the handlers; one watcher per process.
    explicit TTermSignalWatcher(QObject *parent = nullptr);
    ~TTermSignalWatcher() override;
    bool isActive() const { return FNotifier != nullptr; }

signals:
    void terminationRequested(int signalNumber);

private:
    void onReadable();
    QSocketNotifier *FNotifier = nullptr;
};
