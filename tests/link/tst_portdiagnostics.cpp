// The port diagnostics read a system below a root folder; each test lays out a small fake system
// (the adapter in /sys, the device node in /dev, processes in /proc, udev rules, /etc/group) and
// checks which problem is told, for which port, with which fix.
#include "link/portdiagnostics.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using Kinds = QList<int>;

// A fake system root: by default user anna (uid 1000, process 500) with no adapter attached.
struct FakeSystem
{
    // The folder is deleted with its contents when the FakeSystem goes out of scope, so each test
    // builds its root from nothing.
    QTemporaryDir dir;

    // Each test starts with a passwd file holding root and a user of uid 1000, whose process id is
    // 500. The dialout group starts with no members, so that user is outside dialout until a test
    // calls groups again.
    FakeSystem()
    {
        identity(1000, 1000, {1000}, QStringLiteral("500"));
        write(QStringLiteral("etc/passwd"), QStringLiteral("root:x:0:0:root:/root:/bin/bash\n"
                                                           "anna:x:1000:1000:Anna:/home/anna:/bin/bash\n"));
        groups({});
    }
    QString root() const { return dir.path(); }
    QString path(const QString &rel) const { return dir.filePath(rel); }
    // Creates the parent folders first and truncates an existing file. A failing QVERIFY here
    // returns only from this helper, but it still marks the test as failed.
    void write(const QString &rel, const QByteArray &text)
    {
        QDir().mkpath(QFileInfo(path(rel)).path());
        QFile f(path(rel));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    }
    void write(const QString &rel, const QString &text) { write(rel, text.toUtf8()); }
    // QFile::link does not replace an existing file, so the old entry is removed first. The target
    // is stored as given and may point outside the root, as the /dev/null override in brltty()
    // does.
    void link(const QString &rel, const QString &target)
    {
        QDir().mkpath(QFileInfo(path(rel)).path());
        QFile::remove(path(rel));
        QVERIFY(QFile::link(target, path(rel)));
    }
    // Writes proc/self/status with the same id in all four Uid and Gid slots. Groups lists the
    // groups this process holds now, which the permission rows vary apart from the membership in
    // /etc/group.
    void identity(uint uid, uint gid, const QList<uint> &groupIds, const QString &pid)
    {
        QStringList g;
        for (uint id : groupIds)
            g << QString::number(id);
        write(QStringLiteral("proc/self/status"),
              QStringLiteral("Name:\tsorvex\nPid:\t%1\nUid:\t%2\t%2\t%2\t%2\nGid:\t%3\t%3\t%3\t%3\nGroups:\t%4\n")
                  .arg(pid)
                  .arg(uid)
                  .arg(gid)
                  .arg(g.join(QLatin1Char(' '))));
    }
    // /etc/group: the group of the device nodes (the group this test's files get) is dialout.
    void groups(const QStringList &dialoutMembers)
    {
        // dialout gets the gid of the temporary folder, taken here as the group the created device
        // nodes get. The members are joined with commas, as in the real file format.
        write(QStringLiteral("etc/group"), QStringLiteral("anna:x:1000:\ndialout:x:%1:%2\n")
                                               .arg(nodeGroup())
                                               .arg(dialoutMembers.join(QLatin1Char(','))));
    }
    uint nodeGroup() const { return QFileInfo(dir.path()).groupId(); }
    // A CP210x (or other) USB device with its serial ports below its first interface.
    void adapter(const QString &product = QStringLiteral("ea60"), const QStringList &ttys = {QStringLiteral("ttyUSB0")},
                 const QString &vendor = QStringLiteral("10c4"), const QString &dev = QStringLiteral("1-1"))
    {
        const QString base = QStringLiteral("sys/bus/usb/devices/") + dev;
        write(base + QStringLiteral("/idVendor"), vendor + QLatin1Char('\n'));
        write(base + QStringLiteral("/idProduct"), product + QLatin1Char('\n'));
        QDir().mkpath(path(base + QLatin1Char('/') + dev + QStringLiteral(":1.0")));
        for (const QString &tty : ttys) {
            QDir().mkpath(path(base + QLatin1Char('/') + dev + QStringLiteral(":1.0/") + tty));
            node(tty, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup);
        }
    }
    // Makes an empty file as the device node and sets its mode. Calling it again for the same tty
    // sets the mode again, which permission() uses after adapter().
    void node(const QString &tty, QFile::Permissions perms)
    {
        write(QStringLiteral("dev/") + tty, QByteArray());
        QVERIFY(QFile::setPermissions(path(QStringLiteral("dev/") + tty), perms));
    }
    // Fakes proc/<pid>/comm and fd links numbered from 3, after the standard streams, each link
    // pointing at a file the process holds open.
    void process(const QString &pid, const QString &name, const QStringList &openFiles = {})
    {
        write(QStringLiteral("proc/%1/comm").arg(pid), name + QLatin1Char('\n'));
        QDir().mkpath(path(QStringLiteral("proc/%1/fd").arg(pid)));
        int fd = 3;
        for (const QString &f : openFiles)
            link(QStringLiteral("proc/%1/fd/%2").arg(pid).arg(fd++), f);
    }
};

// What the reader of the brltty package's rules finds (its line for the CP210x).
const QByteArray BrlttyRule =
    "# Seika braille displays\n"
    "ENV{PRODUCT}==\"10c4/ea60/*\", ENV{BRLTTY_BRAILLE_DRIVER}=\"sk\", GOTO=\"brltty_usb_run\"\n";

// Turns each kind into a plain int, so a whole list, order included, can be compared with
// QCOMPARE.
Kinds KindsOf(const QList<TPortDiagnosis> &list)
{
    Kinds k;
    for (const TPortDiagnosis &d : list)
        k << int(d.kind);
    return k;
}

// Gives the text of the first diagnosis of that kind, or an empty string, which the tests read as
// "not told".
QString TextOf(const QList<TPortDiagnosis> &list, TPortDiagnosis::Kind kind)
{
    for (const TPortDiagnosis &d : list)
        if (d.kind == kind)
            return d.text;
    return {};
}

} // namespace

class TstPortDiagnostics : public QObject
{
    Q_OBJECT

private slots:
    void permission_data();
    void permission();
    void brltty_data();
    void brltty();
    void modemManager_data();
    void modemManager();
    void busy_data();
    void busy();
    void noAdapter_data();
    void noAdapter();
    void portOpen_data();
    void portOpen();
    void eachProblemOnce();
};

void TstPortDiagnostics::permission_data()
{
    QTest::addColumn<uint>("uid");
    QTest::addColumn<bool>("inGroupNow");    // the process has the node's group
    QTest::addColumn<bool>("listed");        // /etc/group lists the user in dialout
    QTest::addColumn<int>("perms");          // of the node
    QTest::addColumn<QStringList>("wanted"); // pieces of the text; empty: no diagnosis
    const int rw660 = int(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup);
    const int rw666 = rw660 | int(QFile::ReadOther | QFile::WriteOther);
    // Only a user not listed in dialout gets the usermod command. A user who is listed but lacks
    // the group in this login is told to log out instead, and permission() checks that usermod is
    // absent then.
    QTest::newRow("not in dialout") << 1000u << false << false << rw660
                                    << QStringList{"/dev/ttyUSB0", "dialout", "sudo usermod -aG dialout anna",
                                                   "ab und wieder an"};
    QTest::newRow("added, but this login started before")
        << 1000u << false << true << rw660
        << QStringList{"/dev/ttyUSB0", "dialout", "noch nicht", "Melden Sie sich ab"};
    QTest::newRow("in dialout") << 1000u << true << true << rw660 << QStringList();
    // A node readable and writable by everybody, or a process with uid 0, needs no group, so these
    // rows expect no NoPermission text.
    QTest::newRow("node open to everybody") << 1000u << false << false << rw666 << QStringList();
    QTest::newRow("root may open anything") << 0u << false << false << rw660 << QStringList();
}

void TstPortDiagnostics::permission()
{
    QFETCH(uint, uid);
    QFETCH(bool, inGroupNow);
    QFETCH(bool, listed);
    QFETCH(int, perms);
    QFETCH(QStringList, wanted);
    FakeSystem sys;
    sys.adapter();
    // adapter() created the node with mode 660; this call sets the row's mode over it.
    sys.node(QStringLiteral("ttyUSB0"), QFile::Permissions(perms));
    // 1000 is the user's own group. The node's group is added only for rows where the process
    // already holds it.
    QList<uint> groups{1000};
    if (inGroupNow)
        groups << sys.nodeGroup();
    sys.identity(uid, 1000, groups, QStringLiteral("500"));
    sys.groups(listed ? QStringList{QStringLiteral("bob"), QStringLiteral("anna")}
                      : QStringList{QStringLiteral("bob")});

    const QList<TPortDiagnosis> found = DiagnosePorts(sys.root());
    const QString text = TextOf(found, TPortDiagnosis::NoPermission);
    if (wanted.isEmpty()) {
        QVERIFY2(text.isEmpty(), qPrintable(text));
        return;
    }
    for (const QString &w : wanted)
        QVERIFY2(text.contains(w), qPrintable(w + QStringLiteral(" | ") + text));
    if (listed)
        QVERIFY2(!text.contains(QLatin1String("usermod")), qPrintable(text));
    // The diagnosis names the full device path, not just the tty name.
    QCOMPARE(found.first().port, QStringLiteral("/dev/ttyUSB0"));
}

void TstPortDiagnostics::brltty_data()
{
    QTest::addColumn<QString>("ruleFolder"); // where brltty's rule is; empty: none
    QTest::addColumn<QByteArray>("rule");
    QTest::addColumn<QString>("etcOverride"); // "null" link, "empty" file, or none
    QTest::addColumn<QStringList>("ttys");    // the adapter's ports as /sys shows them
    QTest::addColumn<QStringList>("wanted");  // pieces of the text; empty: no diagnosis
    const QStringList usb0{QStringLiteral("ttyUSB0")};
    // The rule is found in /usr/lib and in /lib. While the port still exists, the text offers both
    // removing the package and a /dev/null link in /etc/udev/rules.d; the row with the port gone
    // checks only the removal.
    QTest::newRow("rule in /usr/lib claims the CP210x")
        << "usr/lib/udev/rules.d" << BrlttyRule << QString() << usb0
        << QStringList{"brltty", "/usr/lib/udev/rules.d/85-brltty.rules", "sudo apt remove brltty",
                       "sudo ln -s /dev/null /etc/udev/rules.d/85-brltty.rules"};
    QTest::newRow("rule in /lib, port already gone")
        << "lib/udev/rules.d" << BrlttyRule << QString() << QStringList()
        << QStringList{"/lib/udev/rules.d/85-brltty.rules", "sudo apt remove brltty"};
    // A file of the same name in /etc/udev/rules.d switches the rule off, whether it is a link to
    // /dev/null or an empty file, so nothing is reported.
    QTest::newRow("rule switched off by a link to /dev/null")
        << "usr/lib/udev/rules.d" << BrlttyRule << "null" << usb0 << QStringList();
    QTest::newRow("rule switched off by an empty file")
        << "usr/lib/udev/rules.d" << BrlttyRule << "empty" << usb0 << QStringList();
    // A braille rule that does not mention the product 10c4/ea60 is not taken as claiming the
    // adapter.
    QTest::newRow("brltty rule without the CP210x")
        << "usr/lib/udev/rules.d" << QByteArray("ENV{PRODUCT}==\"1c71/c005/*\", GOTO=\"brltty_usb_run\"\n") << QString()
        << usb0 << QStringList();
    // An adapter whose port is missing in /sys still gets an AdapterClaimed diagnosis saying the
    // port vanished, even when no rule file is found.
    QTest::newRow("port vanished, no rule found")
        << QString() << QByteArray() << QString() << QStringList() << QStringList{"verschwunden", "brltty"};
    QTest::newRow("adapter with its port, no brltty")
        << QString() << QByteArray() << QString() << usb0 << QStringList();
}

void TstPortDiagnostics::brltty()
{
    QFETCH(QString, ruleFolder);
    QFETCH(QByteArray, rule);
    QFETCH(QString, etcOverride);
    QFETCH(QStringList, ttys);
    QFETCH(QStringList, wanted);
    FakeSystem sys;
    // The user is in dialout both in /etc/group and in this login, so no NoPermission diagnosis
    // gets mixed into these results.
    sys.groups({QStringLiteral("anna")});
    sys.identity(1000, 1000, {1000, sys.nodeGroup()}, QStringLiteral("500"));
    sys.adapter(QStringLiteral("ea60"), ttys);
    if (!ruleFolder.isEmpty())
        sys.write(ruleFolder + QStringLiteral("/85-brltty.rules"), rule);
    // An unrelated rules file is present in every row, so a report cannot come just from the rules
    // folder holding some file.
    sys.write(QStringLiteral("usr/lib/udev/rules.d/60-serial.rules"), QByteArray("SUBSYSTEM==\"tty\", GOTO=\"end\"\n"));
    if (etcOverride == QLatin1String("null"))
        sys.link(QStringLiteral("etc/udev/rules.d/85-brltty.rules"), QStringLiteral("/dev/null"));
    else if (etcOverride == QLatin1String("empty"))
        sys.write(QStringLiteral("etc/udev/rules.d/85-brltty.rules"), QByteArray());

    const QList<TPortDiagnosis> found = DiagnosePorts(sys.root());
    const QString text = TextOf(found, TPortDiagnosis::AdapterClaimed);
    if (wanted.isEmpty()) {
        // When no text is expected, the whole list must be empty, not only free of AdapterClaimed.
        QVERIFY2(found.isEmpty(), qPrintable(text));
        return;
    }
    QCOMPARE(KindsOf(found), Kinds{TPortDiagnosis::AdapterClaimed});
    for (const QString &w : wanted)
        QVERIFY2(text.contains(w), qPrintable(w + QStringLiteral(" | ") + text));
}

void TstPortDiagnostics::modemManager_data()
{
    QTest::addColumn<bool>("running");
    QTest::addColumn<QByteArray>("etcRule"); // a rule of the user's in /etc/udev/rules.d
    QTest::addColumn<QString>("product");
    QTest::addColumn<bool>("told");
    // The ignore rule sets ID_MM_DEVICE_IGNORE by vendor. Once commented out with "#", it no
    // longer keeps the port away.
    const QByteArray ignore = "ATTRS{idVendor}==\"10c4\", ENV{ID_MM_DEVICE_IGNORE}=\"1\"\n";
    QTest::newRow("running, port a candidate") << true << QByteArray() << "ea60" << true;
    QTest::newRow("running, CP2105 port a candidate") << true << QByteArray() << "ea70" << true;
    QTest::newRow("running, kept away by a rule") << true << ignore << "ea60" << false;
    QTest::newRow("running, the rule commented out") << true << QByteArray("# " + ignore) << "ea60" << true;
    QTest::newRow("not running") << false << QByteArray() << "ea60" << false;
}

void TstPortDiagnostics::modemManager()
{
    QFETCH(bool, running);
    QFETCH(QByteArray, etcRule);
    QFETCH(QString, product);
    QFETCH(bool, told);
    FakeSystem sys;
    sys.groups({QStringLiteral("anna")});
    sys.identity(1000, 1000, {1000, sys.nodeGroup()}, QStringLiteral("500"));
    sys.adapter(product);
    // Process 1 exists in every row; only a process named ModemManager leads to the diagnosis, as
    // the not-running row shows.
    sys.process(QStringLiteral("1"), QStringLiteral("systemd"));
    if (running)
        sys.process(QStringLiteral("812"), QStringLiteral("ModemManager"));
    if (!etcRule.isEmpty())
        sys.write(QStringLiteral("etc/udev/rules.d/99-sorvex.rules"), etcRule);

    const QList<TPortDiagnosis> found = DiagnosePorts(sys.root());
    QCOMPARE(KindsOf(found), told ? Kinds{TPortDiagnosis::ModemManager} : Kinds{});
    if (told) {
        const QString text = found.first().text;
        QCOMPARE(found.first().port, QStringLiteral("/dev/ttyUSB0"));
        // The text must carry a ready rule with the row's own product id and the udevadm reload
        // command.
        for (const QString &w :
             {QStringLiteral("ModemManager"), QStringLiteral("/dev/ttyUSB0"),
              QStringLiteral("ATTRS{idProduct}==\"%1\"").arg(product), QStringLiteral("ID_MM_DEVICE_IGNORE"),
              QStringLiteral("udevadm control --reload-rules")})
            QVERIFY2(text.contains(w), qPrintable(w + QStringLiteral(" | ") + text));
    }
}

void TstPortDiagnostics::busy_data()
{
    QTest::addColumn<QStringList>("minicomFiles"); // what process 4242 (minicom) holds open
    QTest::addColumn<QString>("lockPid");          // pid in LCK..ttyUSB0; empty: no lock file
    QTest::addColumn<QString>("lockFolder");
    QTest::addColumn<QStringList>("holders"); // "name (Prozess pid)"; empty: not busy
    QTest::newRow("a program holds the port")
        << QStringList{"/dev/pts/3", "/dev/ttyUSB0"} << QString() << QString() << QStringList{"minicom (Prozess 4242)"};
    QTest::newRow("a lock file names the holder") << QStringList() << "4242"
                                                  << "run/lock" << QStringList{"minicom (Prozess 4242)"};
    // The lock file may hold more lines after the pid; the holder is named by the pid on the first
    // line.
    QTest::newRow("Qt's lock file in /var/lock") << QStringList() << "4242\nminicom\nlab-pc\n"
                                                 << "var/lock" << QStringList{"minicom (Prozess 4242)"};
    // pid 500 is this process, as set in proc/self/status, so its own lock is not reported. pid
    // 9999 has no proc entry, so its lock file counts as left behind.
    QTest::newRow("held by this program itself") << QStringList() << "500"
                                                 << "run/lock" << QStringList();
    QTest::newRow("lock file of a program that is gone") << QStringList() << "9999"
                                                         << "run/lock" << QStringList();
    QTest::newRow("another port held") << QStringList{"/dev/ttyUSB1"} << QString() << QString() << QStringList();
    // Process 4242 holds the node open and the lock file names 4243, so both holders are reported
    // in one PortBusy text.
    QTest::newRow("held twice") << QStringList{"/dev/ttyUSB0"} << "4243"
                                << "tmp" << QStringList{"minicom (Prozess 4242)", "screen (Prozess 4243)"};
}

void TstPortDiagnostics::busy()
{
    QFETCH(QStringList, minicomFiles);
    QFETCH(QString, lockPid);
    QFETCH(QString, lockFolder);
    QFETCH(QStringList, holders);
    FakeSystem sys;
    sys.groups({QStringLiteral("anna")});
    sys.identity(1000, 1000, {1000, sys.nodeGroup()}, QStringLiteral("500"));
    sys.adapter();
    sys.process(QStringLiteral("500"), QStringLiteral("sorvex"));
    sys.process(QStringLiteral("4242"), QStringLiteral("minicom"), minicomFiles);
    sys.process(QStringLiteral("4243"), QStringLiteral("screen"));
    if (!lockPid.isEmpty())
        sys.write(lockFolder + QStringLiteral("/LCK..ttyUSB0"),
                  QStringLiteral("%1").arg(lockPid, 10) + QLatin1Char('\n'));

    const QList<TPortDiagnosis> found = DiagnosePorts(sys.root());
    QCOMPARE(KindsOf(found), holders.isEmpty() ? Kinds{} : Kinds{TPortDiagnosis::PortBusy});
    if (!holders.isEmpty()) {
        const QString text = found.first().text;
        QVERIFY2(text.contains(QStringLiteral("/dev/ttyUSB0 ist belegt")), qPrintable(text));
        for (const QString &h : holders)
            QVERIFY2(text.contains(h), qPrintable(h + QStringLiteral(" | ") + text));
        // One "Prozess" per expected holder, so no holder is listed twice and none is added.
        QCOMPARE(text.count(QStringLiteral("Prozess")), holders.size());
    }
}

void TstPortDiagnostics::noAdapter_data()
{
    QTest::addColumn<QString>("vendor"); // of the one USB device attached; empty: none
    QTest::addColumn<QString>("product");
    QTest::addColumn<bool>("told");
    // NoAdapter is told unless a device with the ids 10c4/ea60 is present. The last row shows the
    // ids are compared without regard to case.
    QTest::newRow("nothing attached") << QString() << QString() << true;
    QTest::newRow("only an FTDI adapter") << "0403"
                                          << "6001" << true;
    QTest::newRow("a Silicon Labs device that is no CP210x") << "10c4"
                                                             << "8a2a" << true;
    QTest::newRow("a CP2102") << "10c4"
                              << "ea60" << false;
    QTest::newRow("a CP2102N, upper-case ids") << "10C4"
                                               << "EA60" << false;
}

void TstPortDiagnostics::noAdapter()
{
    QFETCH(QString, vendor);
    QFETCH(QString, product);
    QFETCH(bool, told);
    FakeSystem sys;
    sys.groups({QStringLiteral("anna")});
    sys.identity(1000, 1000, {1000, sys.nodeGroup()}, QStringLiteral("500"));
    if (!vendor.isEmpty())
        sys.adapter(product, {QStringLiteral("ttyUSB0")}, vendor);
    // A device folder without id files is present in every row, so the scan always meets a folder
    // it cannot match.
    QDir().mkpath(sys.path(QStringLiteral("sys/bus/usb/devices/usb1")));

    const QList<TPortDiagnosis> found = DiagnosePorts(sys.root());
    QCOMPARE(KindsOf(found), told ? Kinds{TPortDiagnosis::NoAdapter} : Kinds{});
    if (told) {
        QVERIFY2(found.first().text.contains(QLatin1String("Keine Sorvex angeschlossen")),
                 qPrintable(found.first().text));
        QVERIFY2(found.first().text.contains(QStringLiteral("die Suche läuft weiter")), qPrintable(found.first().text));
        // NoAdapter concerns no single port, so its port is empty.
        QVERIFY(found.first().port.isEmpty());
    }
}

void TstPortDiagnostics::portOpen_data()
{
    QTest::addColumn<QString>("port"); // as the settings hold it
    QTest::addColumn<bool>("attached");
    QTest::addColumn<Kinds>("kinds");
    QTest::addColumn<QString>("device");
    // The port name from the settings is trimmed and gets /dev/ in front when it has no path, so
    // all three spellings diagnose /dev/ttyUSB0.
    QTest::newRow("short name") << "ttyUSB0" << true << Kinds{TPortDiagnosis::NoPermission} << "/dev/ttyUSB0";
    QTest::newRow("full path") << "/dev/ttyUSB0" << true << Kinds{TPortDiagnosis::NoPermission} << "/dev/ttyUSB0";
    QTest::newRow("name with spaces around")
        << " ttyUSB0 " << true << Kinds{TPortDiagnosis::NoPermission} << "/dev/ttyUSB0";
    // With the adapter unplugged there is no node for the port, and the result is NoAdapter with
    // an empty port.
    QTest::newRow("port gone, adapter unplugged") << "ttyUSB0" << false << Kinds{TPortDiagnosis::NoAdapter} << "";
    // Only the port asked about is diagnosed: ttyUSB1 is open to everybody, so nothing is found
    // even though ttyUSB0 would give NoPermission.
    QTest::newRow("another port") << "ttyUSB1" << true << Kinds{} << "";
}

void TstPortDiagnostics::portOpen()
{
    QFETCH(QString, port);
    QFETCH(bool, attached);
    QFETCH(Kinds, kinds);
    QFETCH(QString, device);
    FakeSystem sys;
    // anna is not in dialout; ttyUSB1 is some other device she may open
    sys.node(QStringLiteral("ttyUSB1"), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther);
    if (attached)
        sys.adapter();

    const QList<TPortDiagnosis> found = DiagnosePortOpen(port, sys.root());
    QCOMPARE(KindsOf(found), kinds);
    if (!found.isEmpty())
        QCOMPARE(found.first().port, device);
}

void TstPortDiagnostics::eachProblemOnce()
{
    // two adapters: one whose port vanished, one held and not to be opened; brltty's rule in two
    // folders; ModemManager running
    FakeSystem sys;
    // Adapter 1-1 has no tty left. Adapter 1-2 has ttyUSB1 with mode 660, which the default user,
    // outside dialout, may not open and which process 4242 holds.
    sys.adapter(QStringLiteral("ea60"), {});
    sys.adapter(QStringLiteral("ea60"), {QStringLiteral("ttyUSB1")}, QStringLiteral("10c4"), QStringLiteral("1-2"));
    sys.write(QStringLiteral("usr/lib/udev/rules.d/85-brltty.rules"), BrlttyRule);
    sys.write(QStringLiteral("lib/udev/rules.d/85-brltty.rules"), BrlttyRule);
    sys.process(QStringLiteral("812"), QStringLiteral("ModemManager"));
    sys.process(QStringLiteral("4242"), QStringLiteral("minicom"), {QStringLiteral("/dev/ttyUSB1")});

    const QList<TPortDiagnosis> found = DiagnosePorts(sys.root());
    // Each problem appears once and in this order, even though the rule sits in two folders and
    // two adapters are attached.
    QCOMPARE(KindsOf(found), (Kinds{TPortDiagnosis::NoPermission, TPortDiagnosis::PortBusy,
                                    TPortDiagnosis::ModemManager, TPortDiagnosis::AdapterClaimed}));
    for (const TPortDiagnosis &d : found)
        QVERIFY(!d.text.isEmpty());
    // the rule that counts is the one that udev reads first
    QVERIFY(
        TextOf(found, TPortDiagnosis::AdapterClaimed).contains(QLatin1String("/usr/lib/udev/rules.d/85-brltty.rules")));
}

QTEST_GUILESS_MAIN(TstPortDiagnostics)
#include "tst_portdiagnostics.moc"
