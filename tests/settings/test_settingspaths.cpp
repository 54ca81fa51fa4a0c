// Every settings path that windows and the shell use by name resolves in the program's catalog
// as the type it is read and written as, so that a misspelt path fails here and not at run time.
#include "settings/catalog.h"
#include "settings/settingspaths.h"
#include "shell/clientid.h"

#include <QTest>

#include <memory>

Q_DECLARE_METATYPE(SettingsPath::Type)

namespace {

// Reads the value with the getter of its type and writes the same value back with the setter.
// The error of the tree for a wrong path or type; empty when both found their setting (the
// setter may still refuse the value itself, a folder that does not exist here, for instance).
QString ReadAndWriteBack(TSettings &s, const QString &path, SettingsPath::Type type)
{
    QString refusal;
    try {
        switch (type) {
        case SettingsPath::Type::Int: s.SetInt(path, s.GetInt(path), refusal); break;
        case SettingsPath::Type::String: s.SetStr(path, s.GetStr(path), refusal); break;
        case SettingsPath::Type::Bool: s.SetBool(path, s.GetBool(path), refusal); break;
        case SettingsPath::Type::Float: s.SetFloat(path, s.GetFloat(path), refusal); break;
        }
    } catch (const TSettingsError &e) {
        return e.message().isEmpty() ? QStringLiteral("error without message") : e.message();
    }
    return QString();
}

} // namespace

class TestSettingsPaths : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pathResolves_data();
    void pathResolves();
    void misspeltPathFails_data();
    void misspeltPathFails();

private:
    std::unique_ptr<TSettings> FSettings;
};

void TestSettingsPaths::initTestCase()
{
    FSettings = std::make_unique<TSettings>();
    BuildProgramSettings(*FSettings);
}

void TestSettingsPaths::pathResolves_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<SettingsPath::Type>("type");
    for (const SettingsPath::Entry &e : SettingsPath::All)
        QTest::newRow(QString(e.path).toUtf8().constData()) << QString(e.path) << e.type;
    for (int id = 0; id < ClientId::ClientCount; ++id)
        for (const SettingsPath::Entry &e : SettingsPath::WindowKeys) {
            const QString path = SettingsPath::WindowKey(id, e.path);
            QTest::newRow(path.toUtf8().constData()) << path << e.type;
        }
}

void TestSettingsPaths::pathResolves()
{
    QFETCH(QString, path);
    QFETCH(SettingsPath::Type, type);
    const QString error = ReadAndWriteBack(*FSettings, path, type);
    QVERIFY2(error.isEmpty(), qPrintable(path + QStringLiteral(": ") + error));
}

// The check above only means something if the tree refuses what it does not hold.
void TestSettingsPaths::misspeltPathFails_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<SettingsPath::Type>("type");
    QTest::newRow("unknown key") << QStringLiteral("Paths/Lgo") << SettingsPath::Type::String;
    QTest::newRow("unknown group") << QStringLiteral("ControlTst/Cycles") << SettingsPath::Type::Int;
    QTest::newRow("client beyond the last")
        << SettingsPath::WindowKey(ClientId::ClientCount, SettingsPath::WindowTop) << SettingsPath::Type::Int;
    QTest::newRow("string read as int") << QString(SettingsPath::LogFolder) << SettingsPath::Type::Int;
    QTest::newRow("bool read as string") << QString(SettingsPath::ControlTestAsync) << SettingsPath::Type::String;
}

void TestSettingsPaths::misspeltPathFails()
{
    QFETCH(QString, path);
    QFETCH(SettingsPath::Type, type);
    QVERIFY2(!ReadAndWriteBack(*FSettings, path, type).isEmpty(), qPrintable(path));
}

QTEST_GUILESS_MAIN(TestSettingsPaths)
#include "test_settingspaths.moc"
