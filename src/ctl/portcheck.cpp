/*
 * Tells whether the current user could open a serial device node. It tests in order that the path
 * exists, that access() grants read and write, and that no other process holds the node. It stops
 * at the first failure, setting problemKey and a translated diagnosis. The busy test walks /proc,
 * so it only finds holders whose fd directories this user may read.
 */
#include "portcheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace {
class TPortText
{
    Q_DECLARE_TR_FUNCTIONS(sorvexctl)
};

// Processes that have the device open, as far as /proc lets this user see them.
QStringList Holders(const QString &canonical)
{
    QStringList holders;
    const QDir proc(QStringLiteral("/proc"));
    for (const QString &pid : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool ok = false;
        pid.toInt(&ok);
        // Skips /proc entries that are not process ids, and skips this process so that its own
        // open handle never makes the port look busy.
        if (!ok || pid.toInt() == int(::getpid()))
            continue;
        const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
        for (const QFileInfo &fd : fds.entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot)) {
            // The fd entries are symlinks. Comparing their targets with the canonical path lets a
            // device given through a symlink name still match.
            if (fd.symLinkTarget() != canonical)
                continue;
            QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
            QString name;
            // If comm cannot be read, the entry shows only the process id in parentheses, after an
            // empty name.
            if (comm.open(QIODevice::ReadOnly))
                name = QString::fromLocal8Bit(comm.readAll()).trimmed();
            holders << QStringLiteral("%1 (%2)").arg(name, pid);
            // Lists each process once, even if it holds the device open several times.
            break;
        }
    }
    return holders;
}
} // namespace

TPortCheck CheckPort(const QString &devicePath)
{
    TPortCheck check;
    const QFileInfo fi(devicePath);
    if (!fi.exists()) {
        check.usable = false;
        check.problemKey = QStringLiteral("missing");
        check.diagnosis = TPortText::tr("nicht vorhanden");
        return check;
    }
    const QByteArray path = QFile::encodeName(devicePath);
    if (::access(path.constData(), R_OK | W_OK) != 0) {
        check.usable = false;
        check.problemKey = QStringLiteral("permission");
        check.diagnosis = TPortText::tr("keine Berechtigung: den Benutzer in die Gruppe dialout aufnehmen "
                                        "(sudo usermod -aG dialout $USER) und neu anmelden");
        return check;
    }
    const QStringList holders = Holders(fi.canonicalFilePath());
    // A busy port keeps the holder list in its diagnosis so the operator can see which process to
    // stop.
    if (!holders.isEmpty()) {
        check.usable = false;
        check.problemKey = QStringLiteral("busy");
        check.diagnosis = TPortText::tr("belegt von %1").arg(holders.join(QStringLiteral(", ")));
    }
    return check;
}
