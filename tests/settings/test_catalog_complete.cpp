// The English catalog must hold every text the program translates. lupdate collects the tr()
// texts of src/ into a scratch catalog; each of them needs a translation in one of the English
// catalog files translations/sorvex_en*.ts. Missing texts are listed by context.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// One message of a Qt Linguist catalog together with the context it was read under.
struct TsMessage
{
    QString context;
    QString source;
    QString comment;
    bool numerus = false;
    QStringList translations; // one entry, or one per plural form
    QString type;             // "", "unfinished", "vanished", "obsolete"
};

// Joins context, source and comment with the unit separator 0x1F, so "a"+"bc" and "ab"+"c" give
// different keys; the same source text in another context is a different entry.
QString Key(const TsMessage &m)
{
    return m.context + QChar(0x1F) + m.source + QChar(0x1F) + m.comment;
}

// The text of an element; <byte value="xd"/> stands for a control character (lupdate writes
// a carriage return that way).
QString ReadText(QXmlStreamReader &xml)
{
    // Collects the character data up to the end tag of the element the reader is on; the text of
    // nested elements is added as well.
    QString text;
    const QStringView name = xml.name();
    // The element name is copied, because the view returned by name() is no longer valid after
    // readNext.
    const QString end = name.toString();
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters()) {
            text += xml.text();
        } else if (xml.isStartElement() && xml.name() == u"byte") {
            const QString v = xml.attributes().value(QLatin1String("value")).toString();
            bool ok = false;
            // A value starting with x is read as hex and any other as decimal, so "xd" gives 13, a
            // carriage return; a value that does not parse adds nothing.
            const int code = v.startsWith(u'x') ? v.mid(1).toInt(&ok, 16) : v.toInt(&ok, 10);
            if (ok)
                text += QChar(code);
        } else if (xml.isEndElement() && xml.name() == end) {
            break;
        }
    }
    return text;
}

// Reads the messages of a Qt Linguist catalog; false with a reason when it is no valid XML.
bool ReadTs(const QString &fileName, QList<TsMessage> &out, QString &error)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("%1: %2").arg(fileName, file.errorString());
        return false;
    }
    QXmlStreamReader xml(&file);
    // The context is tracked across messages: a context start clears it and its name element sets
    // it for the messages that follow.
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"context") {
            context.clear();
        } else if (xml.name() == u"name") {
            context = ReadText(xml);
        } else if (xml.name() == u"message") {
            TsMessage m;
            m.context = context;
            m.numerus = xml.attributes().value(QLatin1String("numerus")) == u"yes";
            // Reads the message's children up to its end tag; a plural message gets one
            // translation per numerusform, any other message exactly one.
            while (!(xml.isEndElement() && xml.name() == u"message") && !xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == u"source") {
                    m.source = ReadText(xml);
                } else if (xml.name() == u"comment") {
                    m.comment = ReadText(xml);
                } else if (xml.name() == u"translation") {
                    m.type = xml.attributes().value(QLatin1String("type")).toString();
                    if (!m.numerus) {
                        m.translations << ReadText(xml);
                    } else {
                        while (!(xml.isEndElement() && xml.name() == u"translation") && !xml.atEnd()) {
                            xml.readNext();
                            if (xml.isStartElement() && xml.name() == u"numerusform")
                                m.translations << ReadText(xml);
                        }
                    }
                }
            }
            // Messages are appended, so several catalogs read into the same list are merged.
            out << m;
        }
    }
    // A parse error fails the call, but the messages read before it stay in out.
    if (xml.hasError()) {
        error = QStringLiteral("%1:%2: %3").arg(fileName).arg(xml.lineNumber()).arg(xml.errorString());
        return false;
    }
    return true;
}

// Whether a catalog entry gives the program an English text: not dropped from the sources and
// every form filled in.
bool Translated(const TsMessage &m)
{
    // Entries dropped from the sources do not count. An "unfinished" entry counts as long as every
    // form has text, while one empty plural form makes the whole entry missing.
    if (m.type == u"vanished" || m.type == u"obsolete")
        return false;
    if (m.translations.isEmpty())
        return false;
    for (const QString &t : m.translations)
        if (t.isEmpty())
            return false;
    return true;
}

// The texts of the program without an English translation, by context.
QMap<QString, QStringList> MissingByContext(const QList<TsMessage> &program, const QList<TsMessage> &catalog)
{
    // The keys are taken from all catalog files together, so a text may be translated in any one
    // of them.
    QSet<QString> done;
    for (const TsMessage &m : catalog)
        if (Translated(m))
            done.insert(Key(m));
    QMap<QString, QStringList> missing;
    for (const TsMessage &m : program) {
        if (m.type == u"vanished" || m.type == u"obsolete")
            continue;
        if (!done.contains(Key(m)))
            missing[m.context] << (m.comment.isEmpty() ? m.source : QStringLiteral("%1 [%2]").arg(m.source, m.comment));
    }
    return missing;
}

// Prefers the path given at build time if that file exists, then lupdate beside the Qt libraries,
// and otherwise falls back to a fixed path; if that one is missing too, starting it fails and
// CollectTexts reports the error.
QString LupdatePath()
{
#ifdef SORVEX_LUPDATE
    if (QFileInfo::exists(QStringLiteral(SORVEX_LUPDATE)))
        return QStringLiteral(SORVEX_LUPDATE);
#endif
    const QString beside = QLibraryInfo::path(QLibraryInfo::BinariesPath) + QStringLiteral("/lupdate");
    if (QFileInfo::exists(beside))
        return beside;
    return QStringLiteral("/usr/lib/qt6/bin/lupdate");
}

// Collects the translatable texts below the folders into a fresh catalog. unplaced receives the
// places ("file:line") of texts that lupdate cannot give a context, so that nobody can check them.
bool CollectTexts(const QStringList &folders, const QString &tsFile, QList<TsMessage> &out, QString &error,
                  QStringList *unplaced = nullptr)
{
    QProcess lupdate;
    // No obsolete entries and no locations are written, and only .h and .cpp files are scanned.
    QStringList args{QStringLiteral("-silent"), QStringLiteral("-no-obsolete"), QStringLiteral("-locations"),
                     QStringLiteral("none"),    QStringLiteral("-extensions"),  QStringLiteral("h,cpp")};
    args << folders << QStringLiteral("-ts") << tsFile;
    lupdate.start(LupdatePath(), args);
    // A run counts as failed if it takes longer than two minutes, crashes or exits with a nonzero
    // code; the error includes lupdate's error output.
    if (!lupdate.waitForFinished(120000) || lupdate.exitStatus() != QProcess::NormalExit || lupdate.exitCode() != 0) {
        error = QStringLiteral("lupdate (%1) failed: %2 %3")
                    .arg(LupdatePath(), lupdate.errorString(), QString::fromLocal8Bit(lupdate.readAllStandardError()));
        return false;
    }
    if (unplaced) {
        // Warnings about tr() calls without a context come on standard error as "file:line: ...";
        // the first two colon-separated fields keep "file:line".
        const QStringList lines = QString::fromLocal8Bit(lupdate.readAllStandardError()).split(u'\n');
        for (const QString &line : lines)
            if (line.contains(QLatin1String("cannot be called without context")))
                *unplaced << line.section(u':', 0, 1);
    }
    return ReadTs(tsFile, out, error);
}

QString Listing(const QStringList &texts)
{
    QStringList lines;
    for (const QString &t : texts)
        lines << QStringLiteral("    \"%1\"").arg(QString(t).replace(u'\n', QStringLiteral("\\n")));
    return lines.join(u'\n');
}

QString SourceDir()
{
    // The environment variable wins, and the fallback compiled into the test applies only when it
    // is unset or empty.
    const QString dir = qEnvironmentVariable("SORVEX_SOURCE_DIR");
    return dir.isEmpty() ? QStringLiteral(SORVEX_SOURCE_FALLBACK) : dir;
}

void WriteFile(const QString &name, const QByteArray &content)
{
    QFile f(name);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
}

} // namespace

// initTestCase runs lupdate once over src/ and reads every English catalog; the data-driven check
// then gets one row per context from those lists.
class TestCatalogComplete : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void checkerFindsMissingTexts_data();
    void checkerFindsMissingTexts();
    void checkerReportsTextsWithoutContext();
    void programTextsHaveEnglish_data();
    void programTextsHaveEnglish();
    void programTextsHaveAContext();

private:
    // The places without a context, each as "file:line" with the full source path.
    QStringList FUnplaced;
    QList<TsMessage> FProgram;
    QList<TsMessage> FCatalog;
    // The catalog file names, used only to name them in the failure message.
    QStringList FCatalogFiles;
};

void TestCatalogComplete::initTestCase()
{
    const QDir source(SourceDir());
    QVERIFY2(source.exists(QStringLiteral("src")), qPrintable(source.path()));
    // The scratch catalog lives in a temporary folder that is removed when this function returns;
    // only the parsed messages are kept.
    QTemporaryDir tmp;
    QString error;
    QVERIFY2(CollectTexts({source.filePath(QStringLiteral("src"))}, tmp.filePath(QStringLiteral("program.ts")),
                          FProgram, error, &FUnplaced),
             qPrintable(error));
    QVERIFY2(!FProgram.isEmpty(), "lupdate found no texts in src/");
    const QDir translations(source.filePath(QStringLiteral("translations")));
    // The catalogs are read in name order into the single FCatalog list.
    for (const QString &name : translations.entryList({QStringLiteral("sorvex_en*.ts")}, QDir::Files, QDir::Name)) {
        FCatalogFiles << name;
        QVERIFY2(ReadTs(translations.filePath(name), FCatalog, error), qPrintable(error));
    }
    QVERIFY2(!FCatalogFiles.isEmpty(), "no English catalog in translations/");
}

void TestCatalogComplete::checkerFindsMissingTexts_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<QList<QByteArray>>("catalogs");
    QTest::addColumn<QStringList>("missing"); // "context: text"

    // Three texts to collect: a plain one, a plural one and one with a line break.
    const QByteArray code = "#include <QCoreApplication>\n"
                            "void f(int n) {\n"
                            "  QCoreApplication::translate(\"Fenster\", \"Hallo\");\n"
                            "  QCoreApplication::translate(\"Fenster\", \"%n Dateien\", nullptr, n);\n"
                            "  QCoreApplication::translate(\"Dialog\", \"Zeile eins\\nZeile zwei\");\n"
                            "}\n";
    auto ts = [](const QByteArray &body) {
        return QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                          "<TS version=\"2.1\" language=\"en_US\">\n")
               + body + "</TS>\n";
    };
    const QByteArray hallo = "<context><name>Fenster</name><message><source>Hallo</source>"
                             "<translation>Hello</translation></message></context>\n";
    const QByteArray files = "<context><name>Fenster</name><message numerus=\"yes\"><source>%n Dateien</source>"
                             "<translation><numerusform>%n file</numerusform><numerusform>%n files</numerusform>"
                             "</translation></message></context>\n";
    const QByteArray lines = "<context><name>Dialog</name><message><source>Zeile eins\nZeile zwei</source>"
                             "<translation>Line one\nLine two</translation></message></context>\n";

    // Whichever catalogs the translations are spread over, a full set leaves nothing missing; the
    // rows after these take away or spoil one entry at a time.
    QTest::newRow("all in one file") << code << QList<QByteArray>{ts(hallo + files + lines)} << QStringList{};
    QTest::newRow("spread over files") << code << QList<QByteArray>{ts(hallo), ts(files + lines)} << QStringList{};
    QTest::newRow("nothing") << code << QList<QByteArray>{ts("")}
                             << QStringList{"Dialog: Zeile eins\nZeile zwei", "Fenster: Hallo", "Fenster: %n Dateien"};
    QTest::newRow("empty translation") << code
                                       << QList<QByteArray>{ts(
                                              "<context><name>Fenster</name><message><source>Hallo</source>"
                                              "<translation type=\"unfinished\"></translation></message></context>\n"
                                              + files + lines)}
                                       << QStringList{"Fenster: Hallo"};
    QTest::newRow("other context") << code
                                   << QList<QByteArray>{ts(
                                          "<context><name>Anderes</name><message><source>Hallo</source>"
                                          "<translation>Hello</translation></message></context>\n"
                                          + files + lines)}
                                   << QStringList{"Fenster: Hallo"};
    QTest::newRow("plural form empty")
        << code
        << QList<QByteArray>{ts(hallo + lines
                                + "<context><name>Fenster</name><message numerus=\"yes\"><source>%n Dateien</source>"
                                  "<translation><numerusform>%n file</numerusform><numerusform></numerusform>"
                                  "</translation></message></context>\n")}
        << QStringList{"Fenster: %n Dateien"};
    QTest::newRow("vanished entry")
        << code
        << QList<QByteArray>{ts(files + lines
                                + "<context><name>Fenster</name><message><source>Hallo</source>"
                                  "<translation type=\"vanished\">Hello</translation></message></context>\n")}
        << QStringList{"Fenster: Hallo"};
}

void TestCatalogComplete::checkerFindsMissingTexts()
{
    QFETCH(QByteArray, code);
    QFETCH(QList<QByteArray>, catalogs);
    QFETCH(QStringList, missing);
    QTemporaryDir tmp;
    QVERIFY(QDir(tmp.path()).mkdir(QStringLiteral("src")));
    WriteFile(tmp.filePath(QStringLiteral("src/window.cpp")), code);
    QList<TsMessage> program;
    QString error;
    QVERIFY2(
        CollectTexts({tmp.filePath(QStringLiteral("src"))}, tmp.filePath(QStringLiteral("program.ts")), program, error),
        qPrintable(error));
    QList<TsMessage> catalog;
    // Each catalog goes into its own file, and all of them are read into one list, as initTestCase
    // does with the real catalogs.
    for (int i = 0; i < catalogs.size(); ++i) {
        const QString name = tmp.filePath(QStringLiteral("sorvex_en_%1.ts").arg(i));
        WriteFile(name, catalogs[i]);
        QVERIFY2(ReadTs(name, catalog, error), qPrintable(error));
    }
    QStringList found;
    const QMap<QString, QStringList> byContext = MissingByContext(program, catalog);
    for (auto it = byContext.begin(); it != byContext.end(); ++it)
        for (const QString &text : it.value())
            found << it.key() + QStringLiteral(": ") + text;
    // Both lists are sorted because the map orders by context, not by the order of the rows.
    found.sort();
    missing.sort();
    QCOMPARE(found, missing);
}

void TestCatalogComplete::checkerReportsTextsWithoutContext()
{
    QTemporaryDir tmp;
    QVERIFY(QDir(tmp.path()).mkdir(QStringLiteral("src")));
    // a home-made tr() outside any class hides its texts from lupdate
    WriteFile(tmp.filePath(QStringLiteral("src/helper.cpp")),
              "#include <QCoreApplication>\n"
              "static QString tr(const char *t) { return QCoreApplication::translate(\"Hilfe\", t); }\n"
              "QString a() { return tr(\"Versteckt\"); }\n"
              "QString b() { return QCoreApplication::translate(\"Hilfe\", \"Sichtbar\"); }\n");
    QList<TsMessage> program;
    QStringList unplaced;
    QString error;
    QVERIFY2(CollectTexts({tmp.filePath(QStringLiteral("src"))}, tmp.filePath(QStringLiteral("program.ts")), program,
                          error, &unplaced),
             qPrintable(error));
    QCOMPARE(unplaced.size(), 1);
    QVERIFY(unplaced.first().endsWith(QStringLiteral("helper.cpp:3")));
    QCOMPARE(program.size(), 1);
    QCOMPARE(program.first().source, QStringLiteral("Sichtbar"));
}

void TestCatalogComplete::programTextsHaveAContext()
{
    // lupdate cannot read texts passed to a tr() of no class; such texts escape this check
    const QString source = SourceDir() + u'/';
    // The source folder prefix is removed so the message shows short paths.
    QStringList places;
    for (const QString &p : FUnplaced)
        places << QString(p).remove(source);
    QVERIFY2(FUnplaced.isEmpty(),
             qPrintable(QStringLiteral("%1 tr() call(s) without a context, their texts cannot be checked "
                                       "(use QCoreApplication::translate(\"Context\", ...) or "
                                       "QT_TRANSLATE_NOOP):\n    %2")
                            .arg(places.size())
                            .arg(places.join(QStringLiteral("\n    ")))));
}

// Data functions run after initTestCase, so FProgram is already filled; each context becomes one
// sorted row.
void TestCatalogComplete::programTextsHaveEnglish_data()
{
    QTest::addColumn<QString>("context");
    QStringList contexts;
    for (const TsMessage &m : FProgram)
        if (!contexts.contains(m.context))
            contexts << m.context;
    contexts.sort();
    for (const QString &c : contexts)
        QTest::newRow(qPrintable(c)) << c;
}

void TestCatalogComplete::programTextsHaveEnglish()
{
    QFETCH(QString, context);
    // Only this context's texts are checked, against the whole catalog, so each row reports just
    // its own missing translations.
    QList<TsMessage> mine;
    for (const TsMessage &m : FProgram)
        if (m.context == context)
            mine << m;
    const QStringList missing = MissingByContext(mine, FCatalog).value(context);
    QVERIFY2(missing.isEmpty(),
             qPrintable(QStringLiteral("%1 text(s) of %2 have no English translation in %3:\n%4")
                            .arg(missing.size())
                            .arg(context, FCatalogFiles.join(QStringLiteral(", ")), Listing(missing))));
}

// No widgets are needed, so a core application is enough.
QTEST_GUILESS_MAIN(TestCatalogComplete)
#include "test_catalog_complete.moc"
