// Command files and read-out definitions as the text-configuration window loads them: every line
// goes out as one command, a read-out definition has one record per line, and a file saved
// from the window loads back the same.
#include "link/command.h"
#include "modules/service/tcrunner.h"
#include "modules/service/windows/tc.h"
#include "windowfuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzEnsureGuiApp();
    WindowFuzz::CloseModalDialogs();
    RecordingShell shell;
    WindowFuzz::SetUpDevice(shell, 3);
    Tftc window(shell);
    window.SetOnOffLine(true);
    const QString path = FuzzWriteFile(QStringLiteral("fuzz.txt"), FuzzBytes(data, size));
    FUZZ_CHECK(window.LoadDefinitionFile(path));
    TTcRunner &runner = window.Runner();
    const QStringList lines = runner.lines;
    for (const QString &line : lines)
        FUZZ_CHECK(!line.contains(QLatin1Char('\n')) && !line.contains(QLatin1Char('\r')));
    if (!lines.isEmpty())
        FUZZ_CHECK(runner.records.size() == lines.size());

    // Transfer: one command per line that is neither empty nor a comment, each one line, up to a
    // line that the last check refuses (a placeholder may expand to a control character): the
    // run stops there, sends nothing of it and says so.
    shell.clear();
    int refusedAt = -1;
    const auto windowRefused = runner.refused;
    runner.refused = [&](int position, const QString &text, const QString &reason) {
        FUZZ_CHECK(refusedAt < 0 && !reason.isEmpty() && !CheckCommandCharacters(QString(), text).isEmpty());
        refusedAt = position;
        if (windowRefused)
            windowRefused(position, text, reason);
    };
    if (runner.Start(TTcRunner::Mode::Transfer)) {
        for (int guard = 0; runner.Running() && guard < 4 * lines.size() + 4; ++guard) {
            const qsizetype before = shell.commands.size();
            window.TimerEvent(50);
            if (shell.commands.size() > before)
                window.RXData(10, shell.commands.last().tag, QStringLiteral("TOK;1"));
        }
        FUZZ_CHECK(!runner.Running());
    }
    int expected = 0;
    for (int i = 0; i < lines.size() && (refusedAt < 0 || i < refusedAt); ++i)
        if (!lines.at(i).trimmed().isEmpty() && !lines.at(i).trimmed().startsWith(QLatin1Char('#')))
            ++expected;
    FUZZ_CHECK(shell.commands.size() == expected);
    for (const RecordedCommand &c : shell.commands)
        FUZZ_CHECK(!c.text.isEmpty() && CheckQueuedCommand(c.text).isEmpty());
    if (refusedAt >= 0) {
        bool told = false;
        for (const RecordedReport &r : shell.reports)
            told = told || (r.alarm && r.text.contains(QLatin1String("abgebrochen")));
        FUZZ_CHECK(told);
    }

    // Saved and loaded again: the same lines, for lines of printable ASCII (a single-byte file that
    // happens to be valid UTF-8 is read as UTF-8, as the reader intends).
    bool singleByte = true;
    for (const QString &line : lines)
        for (QChar ch : line)
            singleByte = singleByte && ch.unicode() <= 126 && ch.unicode() >= 32;
    if (singleByte) {
        const QString savedPath = FuzzWriteFile(QStringLiteral("saved.txt"), QByteArray());
        FUZZ_CHECK(window.SaveCommandFile(savedPath));
        FUZZ_CHECK(window.LoadCommandFile(savedPath));
        FUZZ_CHECK(window.Runner().lines == lines);
    }
    QCoreApplication::processEvents();
    return 0;
}
