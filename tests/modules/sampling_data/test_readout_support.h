// Plays the device for a read-out driven through a recording shell: each recorded order is
// answered by the simulated pump's model, in order, and the answer is handed back before the
// next order goes out, as the order worker does. Before the second and every later answer the
// steps a window queued for later run, as they do while the next order is on the line.
#pragma once

#include "link/orderstatus.h"
#include "recordingshell.h"
#include "simdevice.h"

#include <QCoreApplication>
#include <QEvent>

#include <functional>

struct SimPump
{
    explicit SimPump(RecordingShell &s) : shell(s) {}

    // Answers every order recorded so far and every order those answers cause. afterAnswer runs
    // after each delivered answer (a test presses abort or goes offline there).
    void run()
    {
        bool first = true;
        while (next < shell.commands.size()) {
            const RecordedCommand c = shell.commands.at(next++);
            const QString answer = device.dispatch(c.text + QLatin1Char(';'));
            const int status = answer.isEmpty() ? OrderFailed : OrderAnswered;
            if (!first)
                QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
            first = false;
            deliver(status, c.tag, answer);
            if (afterAnswer)
                afterAnswer(c, answer);
        }
    }

    RecordingShell &shell;
    SimDevice device;
    int next = 0;
    std::function<void(int status, int tag, const QString &data)> deliver;
    std::function<void(const RecordedCommand &order, const QString &answer)> afterAnswer;
};
