// Why the pump's serial port cannot be used on Linux, told plainly with the fix.
//
// Most pumps that "do not connect" meet a system that keeps the port away from the user: the
// user is not in the group that may open serial ports, brltty takes the CP210x adapter for a
// braille display, ModemManager probes the port for a modem, or another program holds it. The
// checks read the system below a root folder (/proc, /sys, the udev rules folders, /etc/group,
// /etc/passwd, the lock folders) and never need root; tests hand them a folder of their own.
// Only Linux is examined: elsewhere the lists are empty.
#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

struct TPortDiagnosis
{
    enum Kind {
        NoPermission,   // an adapter is there but the user may not open it
        AdapterClaimed, // brltty claims the adapter, or its port vanished right after plugging in
        ModemManager,   // ModemManager runs and may probe the port
        PortBusy,       // another program holds the port open
        NoAdapter,      // no adapter of the pump is attached
    };
    Kind kind = NoAdapter;
    QString port; // the device path (/dev/ttyUSB0); empty when the diagnosis is about no port
    QString text; // what is wrong and how to fix it, for the operator
};

class TPortDiagnostics
{
    Q_DECLARE_TR_FUNCTIONS(TPortDiagnostics)
};

// Every diagnosis of the system below root: for each attached CP210x adapter whether the user may
// open it, whether ModemManager may probe it and whether a program holds it; brltty's claim on
// the adapter; no adapter at all. Each problem is told once. Empty when nothing stands in the way.
QList<TPortDiagnosis> DiagnosePorts(const QString &root = QStringLiteral("/"));

// Why the named port (ttyUSB0 or /dev/ttyUSB0) could not be opened: no permission, a program
// holding it, ModemManager probing it. Empty when the system tells nothing about it.
QList<TPortDiagnosis> DiagnosePortOpen(const QString &port, const QString &root = QStringLiteral("/"));

// The device path of a port name as the settings hold it: ttyUSB0 -> /dev/ttyUSB0.
QString PortDevicePath(const QString &port);
