/*
 * Finds out on Linux why the pump's USB serial port cannot be used, by reading a system tree below
 * a root folder ("/" by default, another folder for a prepared tree). TSystemView reads sysfs for
 * the CP210x adapters and their tty ports, /proc for the own identity, the running processes and
 * their open files, lock folders and the udev rules folders. DiagnoseTty runs the permission, busy
 * and ModemManager checks for one port; DiagnosePorts adds the adapter-wide findings and keeps one
 * diagnosis per kind and port, DiagnosePortOpen checks the one port an open failed on. On other
 * systems both return an empty list.
 */
#include "portdiagnostics.h"

#include "rs232.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSet>
#include <QStringList>

#include <optional>

#ifdef Q_OS_LINUX
#include <unistd.h>
#endif

namespace {

// The udev rules folders, the one that wins for a file name first.
const char *const RulesFolders[] = {"etc/udev/rules.d", "run/udev/rules.d", "usr/lib/udev/rules.d", "lib/udev/rules.d"};
// Where programs leave "LCK..<port>" files with the pid of the holder.
const char *const LockFolders[] = {"run/lock", "var/lock", "tmp", "var/tmp"};

// An adapter with an empty port list still counts: DiagnosePorts takes it as a port that has
// vanished.
struct TUsbAdapter
{
    quint16 productId = 0;
    QStringList ttys; // ttyUSB0, ... (empty: the port is gone)
};

// known is set only when the Uid line parsed; a process with uid 0 gets no permission diagnosis.
struct TIdentity
{
    bool known = false;
    uint uid = 0;
    uint gid = 0;
    QList<uint> groups;
    QString pid;
};

struct TProcess
{
    QString pid;
    QString name;
};

class TSystemView
{
public:
    // cleanPath drops a trailing "/", so path() joins with exactly one: root "/tmp/sys/" and
    // "proc" give "/tmp/sys/proc", root "/" gives "/proc".
    explicit TSystemView(const QString &root) : FRoot(QDir::cleanPath(root.isEmpty() ? QStringLiteral("/") : root)) {}

    QString path(const QString &rel) const
    {
        return FRoot == QLatin1String("/") ? QLatin1Char('/') + rel : FRoot + QLatin1Char('/') + rel;
    }

    // A missing or unreadable file gives an empty array, the same as an empty file; at most max
    // bytes are read.
    QByteArray read(const QString &rel, qint64 max = 1 << 20) const
    {
        QFile f(path(rel));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return f.read(max);
    }

    // The CP210x adapters attached, with the serial ports they bring.
    QList<TUsbAdapter> adapters() const
    {
        QList<TUsbAdapter> out;
        const QDir usb(path(QStringLiteral("sys/bus/usb/devices")));
        const QStringList devices = usb.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        for (const QString &dev : devices) {
            const QString base = QStringLiteral("sys/bus/usb/devices/") + dev;
            bool okV = false, okP = false;
            // The id files hold hex text; an entry without two readable hex ids is skipped.
            const uint vendor =
                QString::fromLatin1(read(base + QStringLiteral("/idVendor"), 16)).trimmed().toUInt(&okV, 16);
            const uint product =
                QString::fromLatin1(read(base + QStringLiteral("/idProduct"), 16)).trimmed().toUInt(&okP, 16);
            if (!okV || !okP || !IsCp210xUsbId(quint16(vendor), quint16(product)))
                continue;
            TUsbAdapter a;
            a.productId = quint16(product);
            // the ports hang below the device's interfaces: 1-1/1-1:1.0/ttyUSB0
            const QDir devDir(usb.filePath(dev));
            for (const QString &iface : devDir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
                // Only names with ":" (such as "1-1:1.0") are interface folders; the device's
                // other subfolders are skipped.
                if (!iface.contains(QLatin1Char(':')))
                    continue;
                const QDir ifaceDir(devDir.filePath(iface));
                // Port folders are named like "ttyUSB0"; a folder named exactly "tty" is no port
                // and is left out.
                for (const QString &tty :
                     ifaceDir.entryList({QStringLiteral("tty*")}, QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
                    if (tty != QLatin1String("tty"))
                        a.ttys << tty;
            }
            out << a;
        }
        return out;
    }

    // The process that reads: from /proc/self/status.
    TIdentity identity() const
    {
        TIdentity id;
        const QStringList lines = QString::fromUtf8(read(QStringLiteral("proc/self/status"))).split(QLatin1Char('\n'));
        bool haveUid = false;
        for (const QString &line : lines) {
            const QStringList f = line.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (f.size() < 2)
                continue;
            if (f[0] == QLatin1String("Uid:")) {
                // The Uid line holds several ids; the third field is taken and the first only when
                // it is missing. haveUid tells whether the number parsed.
                id.uid = f.value(2, f[1]).toUInt(&haveUid); // the effective id
            } else if (f[0] == QLatin1String("Gid:")) {
                id.gid = f.value(2, f[1]).toUInt();
            } else if (f[0] == QLatin1String("Groups:")) {
                for (int i = 1; i < f.size(); ++i)
                    id.groups << f[i].toUInt();
            } else if (f[0] == QLatin1String("Pid:")) {
                id.pid = f[1];
            }
        }
        id.known = haveUid;
        return id;
    }

    // Lines of an /etc file of the form name:x:id:...
    QStringList table(const QString &rel) const
    {
        return QString::fromUtf8(read(rel)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QString userName(uint uid, uint *primaryGid) const
    {
        for (const QString &line : table(QStringLiteral("etc/passwd"))) {
            const QStringList f = line.split(QLatin1Char(':'));
            // A line of name:x:uid:gid is taken on the first match; an empty uid field is skipped
            // because it would convert to 0. primaryGid is written only on a match, so the caller
            // presets it.
            if (f.size() >= 4 && f[2].toUInt() == uid && !f[2].isEmpty()) {
                *primaryGid = f[3].toUInt();
                return f[0];
            }
        }
        return {};
    }

    // Name and listed members of a group.
    QString groupName(uint gid, QStringList *members) const
    {
        for (const QString &line : table(QStringLiteral("etc/group"))) {
            const QStringList f = line.split(QLatin1Char(':'));
            // Lines are name:x:gid:members; an empty gid field would convert to 0 and is skipped.
            // members is written only on a match.
            if (f.size() >= 3 && !f[2].isEmpty() && f[2].toUInt() == gid) {
                *members = f.value(3).split(QLatin1Char(','), Qt::SkipEmptyParts);
                return f[0];
            }
        }
        return {};
    }

    const QList<TProcess> &processes() const
    {
        // The process list is read once per TSystemView and shared by processName, running and
        // holders, so they all see the same snapshot.
        if (!FProcesses) {
            FProcesses.emplace();
            const QDir proc(path(QStringLiteral("proc")));
            for (const QString &pid : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
                bool ok = false;
                // Only folders with a numeric name are processes.
                pid.toUInt(&ok);
                if (!ok)
                    continue;
                // A process whose comm cannot be read keeps an empty name.
                QString name = QString::fromUtf8(read(QStringLiteral("proc/%1/comm").arg(pid), 256)).trimmed();
                FProcesses->append({pid, name});
            }
        }
        return *FProcesses;
    }

    QString processName(const QString &pid) const
    {
        for (const TProcess &p : processes())
            if (p.pid == pid)
                return p.name;
        return {};
    }

    bool running(const QString &name) const
    {
        for (const TProcess &p : processes())
            if (p.name == name)
                return true;
        return false;
    }

    // The processes that hold the device open, as /proc tells (another user's file descriptors
    // are hidden from us) and as lock files tell.
    QList<TProcess> holders(const QString &device, const QString &ownPid) const
    {
        QList<TProcess> out;
        QSet<QString> seen;
        auto add = [&](const QString &pid) {
            // The own process and a pid seen before are skipped, so a process found both through
            // its open files and a lock file is listed once.
            if (pid.isEmpty() || pid == ownPid || seen.contains(pid))
                return;
            seen.insert(pid);
            out.append({pid, processName(pid)});
        };
        for (const TProcess &p : processes()) {
            const QDir fds(path(QStringLiteral("proc/%1/fd").arg(p.pid)));
            for (const QString &fd : fds.entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot)) {
                // A fd entry counts when its link target is exactly the device path; an unreadable
                // entry gives an empty target and never matches.
                if (linkTarget(fds.filePath(fd)) == device) {
                    add(p.pid);
                    break;
                }
            }
        }
        const QString lockName = QStringLiteral("LCK..") + QFileInfo(device).fileName();
        for (const char *folder : LockFolders) {
            // The lock file's first line holds the pid, possibly padded with spaces; the pid
            // counts only while /proc has that process, so a lock left by an ended process is
            // ignored.
            const QString pid = QString::fromLatin1(read(QLatin1String(folder) + QLatin1Char('/') + lockName, 64))
                                    .section(QLatin1Char('\n'), 0, 0)
                                    .trimmed();
            if (!pid.isEmpty() && QFileInfo::exists(path(QStringLiteral("proc/") + pid)))
                add(pid);
        }
        return out;
    }

    // The udev rules files in effect: a file in /etc hides one of the same name further down.
    QMap<QString, QString> rules() const
    {
        QMap<QString, QString> byName; // file name -> path
        // Folders are read in priority order and a name seen before is not replaced, so the first
        // folder wins; the map iterates by file name.
        for (const char *folder : RulesFolders) {
            const QDir dir(path(QLatin1String(folder)));
            for (const QString &name : dir.entryList({QStringLiteral("*.rules")}, QDir::Files | QDir::System))
                if (!byName.contains(name))
                    byName.insert(name, QLatin1String(folder) + QLatin1Char('/') + name);
        }
        return byName;
    }

    // A rule switched off the udev way: a link to /dev/null or an empty file.
    bool disabled(const QString &rel) const
    {
        const QString p = path(rel);
        // linkTarget is empty for a file that is no link, so the link test only matches a real
        // link to /dev/null.
        return linkTarget(p) == QLatin1String("/dev/null") || QFileInfo(p).size() == 0;
    }

    static QString linkTarget(const QString &p)
    {
#ifdef Q_OS_LINUX
        // readlink writes no terminating zero; the returned length n bounds the name, and n > 0
        // skips failure and empty results.
        char buf[4096];
        const ssize_t n = ::readlink(QFile::encodeName(p).constData(), buf, sizeof buf - 1);
        if (n > 0)
            return QFile::decodeName(QByteArray(buf, int(n)));
#endif
        return {};
    }

private:
    QString FRoot;
    mutable std::optional<QList<TProcess>> FProcesses;
};

// Four hex digits with leading zeros: 0x1a gives "001a".
QString hex4(quint16 id)
{
    return QStringLiteral("%1").arg(id, 4, 16, QLatin1Char('0'));
}

// brltty's rule that claims the CP210x, as "path inside the system" (empty when none is in effect).
QString BrlttyClaim(const TSystemView &sys)
{
    const QMap<QString, QString> rules = sys.rules();
    for (auto it = rules.cbegin(); it != rules.cend(); ++it) {
        // Only rule files with "brltty" in their name (any case) that are not switched off are
        // read.
        if (!it.key().contains(QLatin1String("brltty"), Qt::CaseInsensitive) || sys.disabled(it.value()))
            continue;
        const QByteArray text = sys.read(it.value()).toLower();
        // The text is lowercased, so the ids match in any case, written together as a pair or
        // anywhere in the file; the path is relative to the root, hence the leading "/".
        if (text.contains("10c4/ea60") || (text.contains("10c4") && text.contains("ea60")))
            return QLatin1Char('/') + it.value();
    }
    return {};
}

// A udev rule keeps ModemManager away from Silicon Labs' adapters.
bool ModemManagerKeptAway(const TSystemView &sys)
{
    const QMap<QString, QString> rules = sys.rules();
    for (auto it = rules.cbegin(); it != rules.cend(); ++it) {
        if (sys.disabled(it.value()))
            continue;
        const QList<QByteArray> lines = sys.read(it.value()).split('\n');
        for (const QByteArray &line : lines) {
            const QByteArray l = line.trimmed();
            // A commented line is skipped; the ignore flag and the vendor id must stand on the
            // same line, in any rules file in effect.
            if (!l.startsWith('#') && l.contains("ID_MM_DEVICE_IGNORE") && l.toLower().contains("10c4"))
                return true;
        }
    }
    return false;
}

TPortDiagnosis ClaimedDiagnosis(const QString &rule)
{
    TPortDiagnosis d;
    d.kind = TPortDiagnosis::AdapterClaimed;
    // With a rule the text names it and its file name for the link command; without one the
    // adapter was seen but its port is gone.
    if (!rule.isEmpty()) {
        d.text = TPortDiagnostics::tr(
                     "Das Programm brltty (für Braillezeilen) beansprucht USB-Seriell-Adapter vom Typ CP210x, wie "
                     "die Sorvex einen hat (udev-Regel %1), und nimmt ihn diesem Programm weg. Ohne Braillezeile "
                     "entfernen Sie es: sudo apt remove brltty. Sonst schalten Sie die Regel ab: sudo ln -s /dev/null "
                     "/etc/udev/rules.d/%2. Stecken Sie danach die Pumpe neu ein.")
                     .arg(rule, QFileInfo(rule).fileName());
    } else {
        d.text = TPortDiagnostics::tr(
            "Der USB-Seriell-Adapter der Sorvex (CP210x) ist angeschlossen, aber sein Port ist gleich wieder "
            "verschwunden. Meist nimmt ihn das Programm brltty (für Braillezeilen) weg: ohne Braillezeile "
            "entfernen Sie es (sudo apt remove brltty) und stecken die Pumpe neu ein.");
    }
    return d;
}

TPortDiagnosis NoAdapterDiagnosis()
{
    TPortDiagnosis d;
    d.kind = TPortDiagnosis::NoAdapter;
    d.text = TPortDiagnostics::tr("Keine Sorvex angeschlossen: kein USB-Seriell-Adapter vom Typ CP210x zu sehen. "
                                  "Stecken Sie das USB-Kabel der Pumpe ein und schalten Sie sie ein; die Suche "
                                  "läuft weiter.");
    return d;
}

// Whether the process may open the device for reading and writing; if not, the diagnosis.
std::optional<TPortDiagnosis> PermissionDiagnosis(const TSystemView &sys, const TIdentity &id, const QString &device)
{
    const QFileInfo node(sys.path(device.mid(1)));
    // device.mid(1) drops the leading "/" so the node is looked up below the root. No diagnosis
    // for a missing node, an unknown identity or uid 0.
    if (!node.exists() || !id.known || id.uid == 0)
        return std::nullopt;
    const QFile::Permissions perm = node.permissions();
    auto rw = [&](QFile::Permission r, QFile::Permission w) { return perm.testFlag(r) && perm.testFlag(w); };
    const uint owner = node.ownerId();
    const uint group = node.groupId();
    // As the kernel does, only the first class that fits is tested: owner, then group, then
    // others; an owner without read and write is not helped by the group bits.
    if (owner == id.uid) {
        if (rw(QFile::ReadOwner, QFile::WriteOwner))
            return std::nullopt;
    } else if (group == id.gid || id.groups.contains(group)) {
        if (rw(QFile::ReadGroup, QFile::WriteGroup))
            return std::nullopt;
    } else if (rw(QFile::ReadOther, QFile::WriteOther)) {
        return std::nullopt;
    }
    QStringList members;
    QString groupName = sys.groupName(group, &members);
    if (groupName.isEmpty())
        groupName = QString::number(group);
    // The preset can never equal a real group, so a user not found in passwd never counts as a
    // primary member.
    uint primary = uint(-1);
    const QString user = sys.userName(id.uid, &primary);
    TPortDiagnosis d;
    d.kind = TPortDiagnosis::NoPermission;
    d.port = device;
    // The user is on record as a member (listed or primary group) but this login's groups lack it,
    // so a new login helps; otherwise the text asks to add the user, with "$USER" when the name is
    // unknown.
    if (!user.isEmpty() && (members.contains(user) || primary == group)) {
        d.text = TPortDiagnostics::tr("Der Port %1 ist da, aber Sie dürfen ihn noch nicht öffnen: Ihr Benutzer steht "
                                      "in der Gruppe %2, diese Anmeldung weiß davon aber noch nichts. Melden Sie sich "
                                      "ab und wieder an (oder starten Sie den Rechner neu).")
                     .arg(device, groupName);
    } else {
        d.text = TPortDiagnostics::tr("Der Port %1 ist da, aber Sie dürfen ihn nicht öffnen: Zugriff hat nur die "
                                      "Gruppe %2. Nehmen Sie Ihren Benutzer in die Gruppe auf (sudo usermod -aG %2 "
                                      "%3) und melden Sie sich danach ab und wieder an.")
                     .arg(device, groupName, user.isEmpty() ? QStringLiteral("$USER") : user);
    }
    return d;
}

std::optional<TPortDiagnosis> BusyDiagnosis(const TSystemView &sys, const TIdentity &id, const QString &device)
{
    // The own pid is passed so the program's own open port does not count as busy.
    const QList<TProcess> holders = sys.holders(device, id.pid);
    if (holders.isEmpty())
        return std::nullopt;
    QStringList names;
    for (const TProcess &p : holders)
        names << TPortDiagnostics::tr("%1 (Prozess %2)").arg(p.name.isEmpty() ? QStringLiteral("?") : p.name, p.pid);
    TPortDiagnosis d;
    d.kind = TPortDiagnosis::PortBusy;
    d.port = device;
    d.text = TPortDiagnostics::tr("Der Port %1 ist belegt: %2 hält ihn offen. Beenden Sie dieses Programm; danach "
                                  "verbindet sich die Pumpe von selbst.")
                 .arg(device, names.join(QStringLiteral(", ")));
    return d;
}

TPortDiagnosis ModemManagerDiagnosis(const QString &device, quint16 productId)
{
    TPortDiagnosis d;
    d.kind = TPortDiagnosis::ModemManager;
    d.port = device;
    d.text =
        TPortDiagnostics::tr("ModemManager läuft und kann den Port %1 nach einem Modem abfragen, während das "
                             "Programm mit der Pumpe spricht. Halten Sie ihn fern: echo 'ATTRS{idVendor}==\"10c4\", "
                             "ATTRS{idProduct}==\"%2\", ENV{ID_MM_DEVICE_IGNORE}=\"1\"' | sudo tee "
                             "/etc/udev/rules.d/99-sorvex.rules, dann sudo udevadm control --reload-rules und die "
                             "Pumpe neu einstecken. Wer kein Modem braucht, kann ihn auch abschalten: sudo "
                             "systemctl disable --now ModemManager.")
            .arg(device, hex4(productId));
    return d;
}

// The checks of one adapter port.
void DiagnoseTty(const TSystemView &sys, const TIdentity &id, const QString &device, std::optional<quint16> cp210x,
                 QList<TPortDiagnosis> &out)
{
    // The checks are independent: one port can get a permission, a busy and a ModemManager
    // diagnosis together.
    if (auto d = PermissionDiagnosis(sys, id, device))
        out << *d;
    if (auto d = BusyDiagnosis(sys, id, device))
        out << *d;
    // Only a port of a CP210x adapter gets the ModemManager check, and only while a process named
    // ModemManager runs and no rule keeps it away.
    if (cp210x && sys.running(QStringLiteral("ModemManager")) && !ModemManagerKeptAway(sys))
        out << ModemManagerDiagnosis(device, *cp210x);
}

} // namespace

QString PortDevicePath(const QString &port)
{
    // "ttyUSB0" becomes "/dev/ttyUSB0"; an absolute path stays, a blank name stays empty.
    const QString p = port.trimmed();
    if (p.isEmpty() || p.startsWith(QLatin1Char('/')))
        return p;
    return QStringLiteral("/dev/") + p;
}

QList<TPortDiagnosis> DiagnosePorts(const QString &root)
{
    QList<TPortDiagnosis> out;
#ifdef Q_OS_LINUX
    const TSystemView sys(root);
    const QList<TUsbAdapter> adapters = sys.adapters();
    const TIdentity id = sys.identity();
    bool vanished = false;
    for (const TUsbAdapter &a : adapters) {
        // One adapter without ports is enough for the claimed diagnosis.
        if (a.ttys.isEmpty())
            vanished = true;
        for (const QString &tty : a.ttys)
            DiagnoseTty(sys, id, QStringLiteral("/dev/") + tty, a.productId, out);
    }
    const QString rule = BrlttyClaim(sys);
    // A brltty rule in effect is reported even when every adapter still has its port.
    if (vanished || !rule.isEmpty())
        out << ClaimedDiagnosis(rule);
    if (adapters.isEmpty())
        out << NoAdapterDiagnosis();
    // one diagnosis per kind and port
    QSet<QString> seen;
    // The key is the kind's number and the port; the adapter-wide diagnoses have no port, so each
    // of them appears once. The first of each key stays, in its place.
    QList<TPortDiagnosis> unique;
    for (const TPortDiagnosis &d : out)
        if (!seen.contains(QString::number(d.kind) + d.port)) {
            seen.insert(QString::number(d.kind) + d.port);
            unique << d;
        }
    return unique;
#else
    Q_UNUSED(root);
    return out;
#endif
}

QList<TPortDiagnosis> DiagnosePortOpen(const QString &port, const QString &root)
{
    QList<TPortDiagnosis> out;
#ifdef Q_OS_LINUX
    const QString device = PortDevicePath(port);
    // A blank port gives nothing to check.
    if (device.isEmpty())
        return out;
    const TSystemView sys(root);
    const QString tty = QFileInfo(device).fileName();
    std::optional<quint16> cp210x;
    // cp210x stays unset for a port of no CP210x adapter, which skips the ModemManager check.
    for (const TUsbAdapter &a : sys.adapters())
        if (a.ttys.contains(tty))
            cp210x = a.productId;
    // Without the device node, permission and holders cannot be tested; only the full scan's
    // adapter findings explain the missing port.
    if (!QFileInfo::exists(sys.path(device.mid(1)))) {
        // the port is not there (any more): why no adapter port is
        for (const TPortDiagnosis &d : DiagnosePorts(root))
            if (d.kind == TPortDiagnosis::AdapterClaimed || d.kind == TPortDiagnosis::NoAdapter)
                out << d;
        return out;
    }
    // The identity is read here only, after the node was found.
    DiagnoseTty(sys, sys.identity(), device, cp210x, out);
#else
    Q_UNUSED(port);
    Q_UNUSED(root);
#endif
    return out;
}
