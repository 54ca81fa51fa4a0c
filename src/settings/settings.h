// The program's one settings object: the typed settings tree and its accessors.
//
// Every window reaches the settings through this class (the shell hands it out).
// Paths are "/"-separated identifiers below the root group "settings", e.g. "General/Com/Log".
// Positions x, y are -1 for single values.
#pragma once

#include "settings/settingsnodes.h"

#include <QString>
#include <QStringList>
#include <atomic>
#include <stdexcept>

class TGroupNode;

// The one error type the tree raises; it carries the message in the tree's current language.
class TSettingsError : public std::runtime_error
{
public:
    explicit TSettingsError(const QString &message) : std::runtime_error(message.toStdString()), FMessage(message) {}
    const QString &message() const { return FMessage; }

private:
    QString FMessage;
};

// A value of the settings file that could not be read (a float key holding "0,5", an integer
// key holding a word), or a file that could not be read at all (then section and key are empty).
// The value's node took its default; message says so in the tree's language.
struct TSettingsReadFault
{
    QString fileName;
    QString section;
    QString key;
    QString text;
    QString defaultText;
    QString message;

    bool isEmpty() const { return message.isEmpty(); }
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

    // The node at a path (the root for an empty one); raises when there is none.
    TSettingsNode *GetNodeByPath(const QString &path) const;
    // One line per node, depth first: indentation, identifier, caption, class name.
    QStringList DumpTree() const;
    // True when a value node's last editor input was rejected.
    bool HasError(bool recursive = true) const;
    // Called by a value node after it read its editor (the dialog refreshes its error marks).
    virtual void UpdateErrorStates() {}

    // Builders. A missing parent means the root. Each exists with one caption per language and
    // with a single caption for all languages; each raises for a duplicate identifier.
    TGroupNode *AddTreeNode(TGroupNode *parent, const QString &identifier, const QStringList &captions);
    TGroupNode *AddTreeNode(TGroupNode *parent, const QString &identifier, const QString &caption);
    TStringNode *AddStringNode(TGroupNode *parent, const QString &identifier, const QStringList &captions,
                               const QString &deflt, int maxLength);
    TStringNode *AddStringNode(TGroupNode *parent, const QString &identifier, const QString &caption,
                               const QString &deflt, int maxLength);
    TIntegerNode *AddIntegerNode(TGroupNode *parent, const QString &identifier, const QStringList &captions, int deflt,
                                 int minVal, int maxVal);
    TIntegerNode *AddIntegerNode(TGroupNode *parent, const QString &identifier, const QString &caption, int deflt,
                                 int minVal, int maxVal);
    TFloatNode *AddFloatNode(TGroupNode *parent, const QString &identifier, const QStringList &captions, double deflt,
                             int decimals, double minVal, double maxVal);
    TFloatNode *AddFloatNode(TGroupNode *parent, const QString &identifier, const QString &caption, double deflt,
                             int decimals, double minVal, double maxVal);
    TBooleanNode *AddBooleanNode(TGroupNode *parent, const QString &identifier, const QStringList &captions,
                                 bool deflt);
    TBooleanNode *AddBooleanNode(TGroupNode *parent, const QString &identifier, const QString &caption, bool deflt);
    // defaults[column][row]; colCaps per language, one caption per column (may be empty).
    TFloatTableNode *AddFloatTableNode(TGroupNode *parent, const QString &identifier, const QStringList &captions,
                                       int cols, int rows, const TStringArrArr &colCaps,
                                       const QList<TFloatArr> &defaults, int decimals, const TFloatArr &minVals,
                                       const TFloatArr &maxVals);
    // colCaps: one caption per column for all languages; any other count than cols raises
    // (an empty list means no column captions).
    TFloatTableNode *AddFloatTableNode(TGroupNode *parent, const QString &identifier, const QString &caption, int cols,
                                       int rows, const QStringList &colCaps, const QList<TFloatArr> &defaults,
                                       int decimals, const TFloatArr &minVals, const TFloatArr &maxVals);
    TFloatTableNode *AddFloatListNode(TGroupNode *parent, const QString &identifier, const QStringList &captions,
                                      int cnt, const TFloatArr &defaults, int decimals, double minVal, double maxVal);
    TFloatTableNode *AddFloatListNode(TGroupNode *parent, const QString &identifier, const QString &caption, int cnt,
                                      const TFloatArr &defaults, int decimals, double minVal, double maxVal);
    TComPortNode *AddComPortNode(TGroupNode *parent, const QString &identifier, const QStringList &captions,
                                 const QString &comPort, const QString &baudRate, bool log, int timeOut, int interval,
                                 bool withBaud);
    TComPortNode *AddComPortNode(TGroupNode *parent, const QString &identifier, const QString &caption,
                                 const QString &comPort, const QString &baudRate, bool log, int timeOut, int interval,
                                 bool withBaud);
    // filters: one file-dialog filter per language.
    TFileSelectionNode *AddFileSelNode(TGroupNode *parent, const QString &identifier, const QStringList &captions,
                                       const QStringList &filters, const QString &defaultExt, const QString &deflt,
                                       bool allowEmpty);
    TFileSelectionNode *AddFileSelNode(TGroupNode *parent, const QString &identifier, const QString &caption,
                                       const QString &filter, const QString &defaultExt, const QString &deflt,
                                       bool allowEmpty);
    TDirSelectionNode *AddDirSelNode(TGroupNode *parent, const QString &identifier, const QStringList &captions,
                                     const QString &deflt, bool allowEmpty);
    TDirSelectionNode *AddDirSelNode(TGroupNode *parent, const QString &identifier, const QString &caption,
                                     const QString &deflt, bool allowEmpty);
    // items: item texts per language.
    TRadioNode *AddRadioNode(TGroupNode *parent, const QString &identifier, const QStringList &captions,
                             const TStringArrArr &items, int deflt);
    TRadioNode *AddRadioNode(TGroupNode *parent, const QString &identifier, const QString &caption,
                             const TStringArr &items, int deflt);
    TSpinNode *AddSpinNode(TGroupNode *parent, const QString &identifier, const QStringList &captions,
                           const TStringArrArr &items, int deflt);
    TSpinNode *AddSpinNode(TGroupNode *parent, const QString &identifier, const QString &caption,
                           const TStringArr &items, int deflt);
    TLanguageNode *AddLanguageNode(TGroupNode *parent, const QString &identifier, const QStringList &captions,
                                   const QList<TSettingsLanguage> &langs, int deflt);
    TLanguageNode *AddLanguageNode(TGroupNode *parent, const QString &identifier, const QString &caption,
                                   const QList<TSettingsLanguage> &langs, int deflt);
    // texts: one text per language; the single-caption form takes one text for all.
    TInfoNode *AddInfoNode(TGroupNode *parent, const QString &identifier, const QStringList &captions,
                           const QStringList &texts);
    TInfoNode *AddInfoNode(TGroupNode *parent, const QString &identifier, const QString &caption, const QString &text);
    // Attaches an already built node; on success the tree owns it, on a raise the caller still does.
    void AddRawNode(TGroupNode *parent, TSettingsNode *node);

    // Switches the tree to a language (0 German, 1 English, 2 French, 3 Spanish). Nothing
    // happens when the tree speaks it already; a negative index raises.
    virtual void SetLanguage(int lang);
    int Language() const { return FLanguage; }

    // Writes the whole tree into the INI file (keeping what else the file holds) and writes the
    // file back. Raises TSettingsError when the file cannot be written; the file is then unchanged.
    // The first save over a file whose last read found values it could not read first copies
    // that file to PendingBackupFile(), so that what the operator wrote there is not lost; when
    // the copy cannot be made, nothing is written and the error says why.
    void SaveToFile(const QString &fileName);
    // Reads the whole tree from the INI file (absent keys give defaults); the file is not written.
    // A value that cannot be read costs its own node only, which takes its default; the read goes
    // on and the result lists every such value (and a file that could not be read at all).
    QList<TSettingsReadFault> ReadFromFile(const QString &fileName);
    // Where the next save keeps a copy of the file before it replaces values it could not read;
    // empty when no save needs one.
    QString PendingBackupFile() const;
    // The operator's notice of that copy ("... kept unchanged as ..."); empty when none is due.
    QString PendingBackupMessage() const;
    // The free name beside a settings file for its copy: the name with ".bak", else ".bak2", ...
    static QString BackupFileNameFor(const QString &fileName);

    // The settings file of this run (chosen at start-up, see catalog.h).
    const QString &FileName() const { return FFileName; }
    void SetFileName(const QString &fileName) { FFileName = fileName; }

    // The traffic-log switch (General/Com/Log), mirrored for the order worker's thread.
    std::atomic<bool> &TrafficLogFlag() { return FTrafficLog; }
    bool TrafficLogEnabled() const { return FTrafficLog.load(std::memory_order_relaxed); }

    // Editor frames of the settings dialog.
    void SetFrameFactory(const TSettingsFrameFactory &factory) { FFrameFactory = factory; }
    const TSettingsFrameFactory &FrameFactory() const { return FFrameFactory; }

protected:
    // Called after the tree switched its language (the dialog relabels itself here).
    virtual void LanguageChanged() {}

    TGroupNode *FTree = nullptr;
    int FLanguage = 0;

private:
    template <class Node> Node *Attach(TGroupNode *parent, Node *node);

    QString FFileName;
    // the file whose last read found values it could not read, until a save copied it
    QString FDamagedFile;
    std::atomic<bool> FTrafficLog{false};
    TSettingsFrameFactory FFrameFactory;
};
