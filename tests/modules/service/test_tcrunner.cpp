// The text-configuration runner on its own: which lines go out, with which tag, when a run ends.
#include "link/orderstatus.h"
#include "tcrunner.h"

#include <QtTest>

namespace {

// One queued command as the runner handed it out: its text and its tag.
struct Sent
{
    QString text;
    int tag;
};

// Wires a runner to plain lists so that a test can see everything it does.
struct Harness
{
    TTcRunner runner;
    QList<Sent> sent;
    // Each run end appends its aborted flag; finishedAfterSends records how many commands had gone
    // out when the end came, and stays -1 if no run ended.
    QList<bool> finished; // aborted flags of finished runs
    int finishedAfterSends = -1;
    QStringList answers;
    QStringList failures;
    // Indexes the runner reported through invalidAnswer.
    QList<int> invalid;

    // Every callback only records into the lists; answers and failures are kept as "tag|line|text"
    // so that a test can compare them as one string.
    Harness()
    {
        runner.queueCommand = [this](const QString &t, int tag) { sent.append({t, tag}); };
        runner.finished = [this](bool aborted) {
            finished.append(aborted);
            finishedAfterSends = sent.size();
        };
        runner.answered = [this](int tag, const QString &line, const QString &answer) {
            answers << QStringLiteral("%1|%2|%3").arg(tag).arg(line, answer);
        };
        runner.failed = [this](int tag, const QString &line, const QString &rx) {
            failures << QStringLiteral("%1|%2|%3").arg(tag).arg(line, rx);
        };
        runner.invalidAnswer = [this](int index) { invalid << index; };
    }

    // Steps until the run ends, answering every sent line with status 10 and its echo.
    void runAnsweringAll(bool online = true, int maxSteps = 100)
    {
        for (int i = 0; i < maxSteps && runner.Running(); ++i) {
            const int before = sent.size();
            runner.Step(online);
            if (sent.size() > before)
                runner.Answer(OrderAnswered, sent.last().tag,
                              QStringLiteral("T") + sent.last().text.mid(1) + QLatin1Char(';'));
        }
    }
};

} // namespace

class TestTcRunner : public QObject
{
    Q_OBJECT
private slots:
    // Lines are trimmed before they go out; tags are the lines' zero-based indexes in the input,
    // so "SSL;1" after three skipped or earlier lines gets tag 3.
    void transferSkipsCommentsAndEmptyLines_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("expectedTexts");
        QTest::addColumn<QList<int>>("expectedTags");
        QTest::newRow("comment, empty, command")
            << QStringList{"# Kommentar", "", "SST;12:00:00"} << QStringList{"SST;12:00:00"} << QList<int>{2};
        QTest::newRow("indented comment and blanks")
            << QStringList{"  SSB;3  ", "   ", "   # x", "SSL;1"} << QStringList{"SSB;3", "SSL;1"} << QList<int>{0, 3};
        // With only comments and blanks the run still starts and ends normally, having sent
        // nothing.
        QTest::newRow("only comments") << QStringList{"#a", "", "#b"} << QStringList{} << QList<int>{};
    }
    void transferSkipsCommentsAndEmptyLines()
    {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, expectedTexts);
        QFETCH(QList<int>, expectedTags);
        Harness h;
        h.runner.lines = lines;
        QVERIFY(h.runner.Start(TTcRunner::Mode::Transfer));
        h.runAnsweringAll();
        QStringList texts;
        QList<int> tags;
        for (const Sent &s : h.sent) {
            texts << s.text;
            tags << s.tag;
        }
        QCOMPARE(texts, expectedTexts);
        QCOMPARE(tags, expectedTags);
        // The run ended exactly once and was not aborted, and every sent line produced one answer
        // report.
        QCOMPARE(h.finished, QList<bool>{false});
        QCOMPARE(h.answers.size(), expectedTexts.size());
    }

    void dateAndTimeLines_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("expected");
        const QDateTime now(QDate(2026, 12, 11), QTime(9, 5, 7));
        QTest::newRow("date") << "§DATE§"
                              << "SSD;11.12.2026";
        QTest::newRow("date inside text") << "SSD;§DATE§"
                                          << "SSD;11.12.2026";
        // A time placeholder becomes an SST command with the time as HH:mm:ss, here 09:05:07,
        // whatever else is on the line; a line with both placeholders becomes the time command.
        QTest::newRow("time") << "  §TIME§"
                              << "SST;09:05:07";
        QTest::newRow("both: time wins") << "§DATE§ §TIME§"
                                         << "SST;09:05:07";
        QTest::newRow("plain") << "  SSB;2 "
                               << "SSB;2";
    }
    void dateAndTimeLines()
    {
        QFETCH(QString, line);
        QFETCH(QString, expected);
        // The static expansion with an explicit time must match what a run sends when its clock
        // returns the same moment.
        QCOMPARE(TTcRunner::ExpandLine(line, QDateTime(QDate(2026, 12, 11), QTime(9, 5, 7))), expected);
        // The same through a run with the runner's clock.
        Harness h;
        h.runner.clock = [] { return QDateTime(QDate(2026, 12, 11), QTime(9, 5, 7)); };
        h.runner.lines = {line};
        QVERIFY(h.runner.Start(TTcRunner::Mode::Transfer));
        h.runner.Step(true);
        QCOMPARE(h.sent.size(), 1);
        QCOMPARE(h.sent.first().text, expected);
    }

    // The first step sends SSB;1 and does not end the run; after its answer the second step sends
    // SSB;2 and ends the run in that same step, with finishedAfterSends at 2.
    void finishedInTheStepOfTheLastLine()
    {
        Harness h;
        h.runner.lines = {"SSB;1", "SSB;2"};
        QVERIFY(h.runner.Start(TTcRunner::Mode::Transfer));
        h.runner.Step(true);
        QVERIFY(h.finished.isEmpty());
        h.runner.Answer(OrderAnswered, 0, "TSB;1;");
        h.runner.Step(true);
        // the last line went out and the run ended in the same step
        QCOMPARE(h.sent.size(), 2);
        QCOMPARE(h.finished, QList<bool>{false});
        QCOMPARE(h.finishedAfterSends, 2);
        QVERIFY(!h.runner.Running());
        // its answer still arrives and is reported
        h.runner.Answer(OrderAnswered, 1, "TSB;2;");
        QCOMPARE(h.answers.last(), QStringLiteral("1|SSB;2|TSB;2;"));
    }

    // Without an answer the runner keeps waiting, however many steps run; an answer carrying tag 5
    // matches no sent line and is ignored, and only tag 0 lets the second line go.
    void waitsForTheAnswerAndIgnoresOtherTags()
    {
        Harness h;
        h.runner.lines = {"A1", "A2"};
        QVERIFY(h.runner.Start(TTcRunner::Mode::Transfer));
        h.runner.Step(true);
        h.runner.Step(true);
        h.runner.Step(true);
        QCOMPARE(h.sent.size(), 1); // no answer yet: no second line
        h.runner.Answer(OrderAnswered, 5, "TXX;");
        h.runner.Step(true);
        QCOMPARE(h.sent.size(), 1); // an answer for another line does not count
        h.runner.Answer(OrderAnswered, 0, "T1;");
        h.runner.Step(true);
        QCOMPARE(h.sent.size(), 2);
    }

    // While offline the steps send nothing and the position stays at 0; online again, the run
    // sends both lines and ends normally.
    void offlineWaitsAndContinues()
    {
        Harness h;
        h.runner.lines = {"SSB;1", "SSB;2"};
        QVERIFY(h.runner.Start(TTcRunner::Mode::Transfer));
        for (int i = 0; i < 20; ++i)
            h.runner.Step(false);
        QVERIFY(h.sent.isEmpty());
        QVERIFY(h.runner.Running());
        QCOMPARE(h.runner.Position(), 0);
        h.runAnsweringAll(true);
        QCOMPARE(h.sent.size(), 2);
        QCOMPARE(h.finished, QList<bool>{false});
    }

    // The failure is reported at once inside Answer as "0|SSB;1|"; the next step ends the run as
    // aborted and sends nothing more.
    void failedOrderAborts()
    {
        Harness h;
        h.runner.lines = {"SSB;1", "SSB;2", "SSB;3"};
        QVERIFY(h.runner.Start(TTcRunner::Mode::Transfer));
        h.runner.Step(true);
        h.runner.Answer(OrderFailed, 0, QString());
        QCOMPARE(h.failures, QStringList{"0|SSB;1|"});
        h.runner.Step(true);
        QCOMPARE(h.sent.size(), 1);
        QCOMPARE(h.finished, QList<bool>{true});
    }

    // One record per input line, empty and broken ones included: an empty line gets a single space
    // as its request, a comment keeps its text, and a missing third token leaves iFromTok at 0.
    void parseDefinition()
    {
        const QStringList lines{"GSB@SSB@2", "", "# note@x@1", "%@SSD;§DATE§@0", "GSL@SSL", "@", "GSO@SSO@x"};
        QList<TKonfParseError> errors;
        QList<int> complete;
        const QList<T_KONFDATA> recs = TTcRunner::ParseDefinition(lines, &errors, &complete);
        QCOMPARE(recs.size(), lines.size());
        QCOMPARE(recs[0].sRequest, QStringLiteral("GSB"));
        QCOMPARE(recs[0].sWrite, QStringLiteral("SSB"));
        QCOMPARE(recs[0].iFromTok, 2);
        QCOMPARE(recs[1].sRequest, QStringLiteral(" "));
        QCOMPARE(recs[2].sRequest, QStringLiteral("# note"));
        QCOMPARE(recs[3].sWrite, QStringLiteral("SSD;§DATE§"));
        QCOMPARE(recs[4].sRequest, QStringLiteral("GSL"));
        QCOMPARE(recs[4].iFromTok, 0);
        QCOMPARE(complete, (QList<int>{0, 3}));
        QCOMPARE(errors.size(), 3);
        QCOMPARE(errors[0].token, 3);
        QCOMPARE(errors[0].lineNumber, 5);
        QCOMPARE(errors[0].line, QStringLiteral("GSL@SSL"));
        QCOMPARE(errors[1].token, 3); // "@": tokens 1 and 2 empty but present
        QCOMPARE(errors[2].token, 3);
        QCOMPARE(errors[2].lineNumber, 7);
    }

    void readoutBuildsCommandLines_data()
    {
        QTest::addColumn<QStringList>("definition");
        QTest::addColumn<QStringList>("answers"); // one per sent request, in order
        QTest::addColumn<QStringList>("requests");
        QTest::addColumn<QStringList>("result");
        // Fields are counted from 1 with the "T" word as field 1, so from field 3 of "TSX;a;b;c;"
        // the rest "b;c;" is appended to "SSX;".
        QTest::newRow("rest from field 3")
            << QStringList{"GSX@SSX@3"} << QStringList{"TSX;a;b;c;"} << QStringList{"GSX"} << QStringList{"SSX;b;c;"};
        // A percent line is not asked and is replaced by its write part.
        QTest::newRow("percent line not asked") << QStringList{"%@SSD;§DATE§@0", "GSB@SSB@2"} << QStringList{"TSB;4;"}
                                                << QStringList{"GSB"} << QStringList{"SSD;§DATE§", "SSB;4;"};
        // A line without a third token is still asked, but its answer is dropped and the line
        // stays as written.
        QTest::newRow("no third token: asked, list kept")
            << QStringList{"GSL@SSL", "GSB@SSB@2"} << QStringList{"TSL;9;", "TSB;1;"} << QStringList{"GSL", "GSB"}
            << QStringList{"GSL@SSL", "SSB;1;"};
        QTest::newRow("comment kept") << QStringList{"# keep@x@1", "GSB@SSB@2"} << QStringList{"TSB;7;"}
                                      << QStringList{"GSB"} << QStringList{"# keep@x@1", "SSB;7;"};
    }
    void readoutBuildsCommandLines()
    {
        QFETCH(QStringList, definition);
        QFETCH(QStringList, answers);
        QFETCH(QStringList, requests);
        QFETCH(QStringList, result);
        Harness h;
        h.runner.lines = definition;
        // The records are parsed from the same lines, since the read-out works from the records
        // and rewrites lines.
        h.runner.records = TTcRunner::ParseDefinition(definition);
        QVERIFY(h.runner.Start(TTcRunner::Mode::Readout));
        int answered = 0;
        for (int i = 0; i < 50 && h.runner.Running(); ++i) {
            const int before = h.sent.size();
            h.runner.Step(true);
            if (h.sent.size() > before)
                h.runner.Answer(OrderAnswered, h.sent.last().tag, answers.value(answered++));
        }
        QStringList sentTexts;
        for (const Sent &s : h.sent)
            sentTexts << s.text;
        QCOMPARE(sentTexts, requests);
        QCOMPARE(h.runner.lines, result);
        QCOMPARE(h.finished, QList<bool>{false});
        // A read-out reports no answer lines through answered.
        QVERIFY(h.answers.isEmpty()); // the read-out reports no answer lines
    }

    // "TSX;1;" has fewer than four fields, so record 0 is reported invalid and its line is left
    // unchanged; the next step still sends one more request, and then the run ends as aborted.
    void readoutShortAnswerAborts()
    {
        Harness h;
        h.runner.lines = {"GSX@SSX@4", "GSB@SSB@2", "GSC@SSC@2"};
        h.runner.records = TTcRunner::ParseDefinition(h.runner.lines);
        QVERIFY(h.runner.Start(TTcRunner::Mode::Readout));
        h.runner.Step(true);
        h.runner.Answer(OrderAnswered, 0, "TSX;1;");
        QCOMPARE(h.invalid, QList<int>{0});
        QCOMPARE(h.runner.lines.first(), QStringLiteral("GSX@SSX@4"));
        // one more line still goes out, then the run ends as aborted
        h.runner.Step(true);
        QCOMPARE(h.sent.size(), 2);
        QCOMPARE(h.finished, QList<bool>{true});
    }
};

QTEST_GUILESS_MAIN(TestTcRunner)
#include "test_tcrunner.moc"
