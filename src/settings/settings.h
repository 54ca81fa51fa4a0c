// The program's one settings object: the typed settings tree and its accessors.
//
// Every window reaches the settings through this class (the shell hands it out).
// Paths are "/"-separated identifiers below the root group "settings", e.g. "General/Com/Log".
// Positions x, y are -1 for single values.
#pragma once

#include <QString>
#include <QStringList>
#include <stdexcept>

class TGroupNode;

// The one error type the tree raises; it carries the message in the tree's current language.
class TSettingsError : public std::runtime_error
{
public:
    explicit TSettingsError(const QString &message)
        : std::runtime_error(message.toStdString()), FMessage(message) {}
    const QString &message() const { return FMessage; }

private:
    QString FMessage;
};

class TSettings
{
public:
    TSettings();
    virtual ~TSettings();
    TSettings(const TSettings &) = delete;
    TSettings &operator=(const TSettings &) = delete;

    // Typed reads; they raise TSettingsError for a wrong path, type or position.
    int GetInt(const QString &path, int x = -1, int y = -1) const;
    QString GetStr(const QString &path, int x = -1, int y = -1) const;
    bool GetBool(const QString &path, int x = -1, int y = -1) const;
    double GetFloat(const QString &path, int x = -1, int y = -1) const;

    // Typed writes with a message: false and the reason in errMsg when the value is rejected.
    bool SetInt(const QString &path, int val, QString &errMsg, int x = -1, int y = -1);
    bool SetStr(const QString &path, const QString &val, QString &errMsg, int x = -1, int y = -1);
    bool SetBool(const QString &path, bool val, QString &errMsg, int x = -1, int y = -1);
    bool SetFloat(const QString &path, double val, QString &errMsg, int x = -1, int y = -1);

    // Short forms: a rejected value raises TSettingsError with the reason.
    bool SetInt(const QString &path, int val, int x = -1, int y = -1);
    bool SetStr(const QString &path, const QString &val, int x = -1, int y = -1);
    bool SetBool(const QString &path, bool val, int x = -1, int y = -1);
    bool SetFloat(const QString &path, double val, int x = -1, int y = -1);

    // The root group of the tree ("settings").
    TGroupNode *settingsTree() const { return FTree; }

protected:
    TGroupNode *FTree = nullptr;
};
