/*
 * TSettings owns the root group node of a tree of settings and forwards typed reads and writes by
 * path to it. The Add* methods create nodes and hang them under a given group or under the root,
 * in the order they are called. SaveToFile and ReadFromFile move values between the tree and a
 * TIniFile. FDamagedFile holds the absolute path of the last file read with unreadable values, and
 * the next save to that file first copies it aside.
 */
#include "settings/settings.h"

#include "settings/inifile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>

TSettings::TSettings()
{
    // One root caption per settings language, all from the same message.
    QStringList rootCaptions;
    for (int l = 0; l < SettingsLanguageCount; ++l)
        rootCaptions << SettingsMessage(smSettings, l);
    FTree = new TGroupNode(QStringLiteral("settings"), rootCaptions);
    FTree->SetOwner(this);
}

TSettings::~TSettings()
{
    delete FTree;
}

// The getters and the first set of setters only forward the path and the cell indices x and y to
// the root group.
int TSettings::GetInt(const QString &path, int x, int y) const
{
    return FTree->GetIntP(path, x, y);
}

QString TSettings::GetStr(const QString &path, int x, int y) const
{
    return FTree->GetStrP(path, x, y);
}

bool TSettings::GetBool(const QString &path, int x, int y) const
{
    return FTree->GetBoolP(path, x, y);
}

double TSettings::GetFloat(const QString &path, int x, int y) const
{
    return FTree->GetFloatP(path, x, y);
}

bool TSettings::SetInt(const QString &path, int val, QString &errMsg, int x, int y)
{
    return FTree->SetIntP(path, val, errMsg, x, y);
}

bool TSettings::SetStr(const QString &path, const QString &val, QString &errMsg, int x, int y)
{
    return FTree->SetStrP(path, val, errMsg, x, y);
}

bool TSettings::SetBool(const QString &path, bool val, QString &errMsg, int x, int y)
{
    return FTree->SetBoolP(path, val, errMsg, x, y);
}

bool TSettings::SetFloat(const QString &path, double val, QString &errMsg, int x, int y)
{
    return FTree->SetFloatP(path, val, errMsg, x, y);
}

namespace {
// Throws whenever a message came back, even if the setter reported success; otherwise the setter's
// result is returned.
bool RaiseIfMessage(bool result, const QString &msg)
{
    if (!msg.isEmpty())
        throw TSettingsError(msg);
    return result;
}
} // namespace

// These setters turn the error message of the overloads above into a TSettingsError.
bool TSettings::SetInt(const QString &path, int val, int x, int y)
{
    QString msg;
    const bool ok = SetInt(path, val, msg, x, y);
    return RaiseIfMessage(ok, msg);
}

bool TSettings::SetStr(const QString &path, const QString &val, int x, int y)
{
    QString msg;
    const bool ok = SetStr(path, val, msg, x, y);
    return RaiseIfMessage(ok, msg);
}

bool TSettings::SetBool(const QString &path, bool val, int x, int y)
{
    QString msg;
    const bool ok = SetBool(path, val, msg, x, y);
    return RaiseIfMessage(ok, msg);
}

bool TSettings::SetFloat(const QString &path, double val, int x, int y)
{
    QString msg;
    const bool ok = SetFloat(path, val, msg, x, y);
    return RaiseIfMessage(ok, msg);
}

// Walks the path one part at a time from the root. SkipEmptyParts makes "/General//Com/" equal to
// "General/Com", and an empty path returns the root itself. A part below a node that is not a
// group, or a name the group lacks, throws with the message in the language of the node where the
// walk stopped.
TSettingsNode *TSettings::GetNodeByPath(const QString &path) const
{
    TSettingsNode *node = FTree;
    for (const QString &part : path.split(u'/', Qt::SkipEmptyParts)) {
        auto *group = dynamic_cast<TGroupNode *>(node);
        if (!group)
            throw TSettingsError(SettingsMessage(smPathTooLong, node->Language()));
        TSettingsNode *child = group->FindChild(part);
        if (!child)
            throw TSettingsError(SettingsMessage(smNoSubnode, group->Language(), {group->ToString(), part}));
        node = child;
    }
    return node;
}

namespace {
// One line per node, indented two spaces per level: "identifier - caption (ClassName)", children
// after their group in their order.
void DumpNode(const TSettingsNode *node, int depth, QStringList &out)
{
    out << QStringLiteral("%1%2 - %3 (%4)")
               .arg(QString(depth * 2, u' '), node->identifier, node->caption, node->ClassName());
    if (auto *group = dynamic_cast<const TGroupNode *>(node))
        for (const TSettingsNode *c : group->children)
            DumpNode(c, depth + 1, out);
}
} // namespace

QStringList TSettings::DumpTree() const
{
    QStringList out;
    DumpNode(FTree, 0, out);
    return out;
}

bool TSettings::HasError(bool recursive) const
{
    return FTree->HasError(recursive);
}

// A null parent means the root group.
void TSettings::AddRawNode(TGroupNode *parent, TSettingsNode *node)
{
    (parent ? parent : FTree)->AddChild(node);
}

// The guard deletes the new node only if AddRawNode throws; once it returns, the node is released
// and left to the tree it was added to.
template <class Node> Node *TSettings::Attach(TGroupNode *parent, Node *node)
{
    std::unique_ptr<Node> guard(node);
    AddRawNode(parent, node);
    return guard.release();
}

TGroupNode *TSettings::AddTreeNode(TGroupNode *parent, const QString &identifier, const QStringList &captions)
{
    return Attach(parent, new TGroupNode(identifier, captions));
}

// Each overload taking one caption wraps it in a one-element caption list and calls the overload
// taking a list.
TGroupNode *TSettings::AddTreeNode(TGroupNode *parent, const QString &identifier, const QString &caption)
{
    return AddTreeNode(parent, identifier, QStringList{caption});
}

TStringNode *TSettings::AddStringNode(TGroupNode *parent, const QString &identifier, const QStringList &captions,
                                      const QString &deflt, int maxLength)
{
    return Attach(parent, new TStringNode(identifier, captions, deflt, maxLength));
}

TStringNode *TSettings::AddStringNode(TGroupNode *parent, const QString &identifier, const QString &caption,
                                      const QString &deflt, int maxLength)
{
    return AddStringNode(parent, identifier, QStringList{caption}, deflt, maxLength);
}

TIntegerNode *TSettings::AddIntegerNode(TGroupNode *parent, const QString &identifier, const QStringList &captions,
                                        int deflt, int minVal, int maxVal)
{
    return Attach(parent, new TIntegerNode(identifier, captions, deflt, minVal, maxVal));
}

TIntegerNode *TSettings::AddIntegerNode(TGroupNode *parent, const QString &identifier, const QString &caption,
                                        int deflt, int minVal, int maxVal)
{
    return AddIntegerNode(parent, identifier, QStringList{caption}, deflt, minVal, maxVal);
}

TFloatNode *TSettings::AddFloatNode(TGroupNode *parent, const QString &identifier, const QStringList &captions,
                                    double deflt, int decimals, double minVal, double maxVal)
{
    return Attach(parent, new TFloatNode(identifier, captions, deflt, decimals, minVal, maxVal));
}

TFloatNode *TSettings::AddFloatNode(TGroupNode *parent, const QString &identifier, const QString &caption, double deflt,
                                    int decimals, double minVal, double maxVal)
{
    return AddFloatNode(parent, identifier, QStringList{caption}, deflt, decimals, minVal, maxVal);
}

TBooleanNode *TSettings::AddBooleanNode(TGroupNode *parent, const QString &identifier, const QStringList &captions,
                                        bool deflt)
{
    return Attach(parent, new TBooleanNode(identifier, captions, deflt));
}

TBooleanNode *TSettings::AddBooleanNode(TGroupNode *parent, const QString &identifier, const QString &caption,
                                        bool deflt)
{
    return AddBooleanNode(parent, identifier, QStringList{caption}, deflt);
}

TFloatTableNode *TSettings::AddFloatTableNode(TGroupNode *parent, const QString &identifier,
                                              const QStringList &captions, int cols, int rows,
                                              const TStringArrArr &colCaps, const QList<TFloatArr> &defaults,
                                              int decimals, const TFloatArr &minVals, const TFloatArr &maxVals)
{
    return Attach(parent,
                  new TFloatTableNode(identifier, captions, cols, rows, colCaps, defaults, decimals, minVals, maxVals));
}

TFloatTableNode *TSettings::AddFloatTableNode(TGroupNode *parent, const QString &identifier, const QString &caption,
                                              int cols, int rows, const QStringList &colCaps,
                                              const QList<TFloatArr> &defaults, int decimals, const TFloatArr &minVals,
                                              const TFloatArr &maxVals)
{
    // The column captions must be empty or exactly one per column, e.g. three captions for cols 3;
    // a non-empty list becomes the single row of caps.
    TStringArrArr caps;
    if (!colCaps.isEmpty()) {
        if (colCaps.size() != cols)
            throw TSettingsError(QCoreApplication::translate("TSettings", "Ungültige Anzahl an Elementen"));
        caps << colCaps;
    }
    return AddFloatTableNode(parent, identifier, QStringList{caption}, cols, rows, caps, defaults, decimals, minVals,
                             maxVals);
}

namespace {
// Each of the first cnt defaults becomes its own one-element column: cnt 3 with defaults {1.0,
// 2.0} gives {{1.0}, {2.0}}, and defaults beyond cnt are dropped.
QList<TFloatArr> ListDefaults(int cnt, const TFloatArr &defaults)
{
    QList<TFloatArr> out;
    for (int c = 0; c < cnt && c < defaults.size(); ++c)
        out << TFloatArr{defaults.at(c)};
    return out;
}
} // namespace

TFloatTableNode *TSettings::AddFloatListNode(TGroupNode *parent, const QString &identifier, const QStringList &captions,
                                             int cnt, const TFloatArr &defaults, int decimals, double minVal,
                                             double maxVal)
{
    // A list is a table of cnt columns and one row with the same minimum and maximum for every
    // column.
    return AddFloatTableNode(parent, identifier, captions, cnt, 1, TStringArrArr(), ListDefaults(cnt, defaults),
                             decimals, TFloatArr(cnt, minVal), TFloatArr(cnt, maxVal));
}

TFloatTableNode *TSettings::AddFloatListNode(TGroupNode *parent, const QString &identifier, const QString &caption,
                                             int cnt, const TFloatArr &defaults, int decimals, double minVal,
                                             double maxVal)
{
    return AddFloatListNode(parent, identifier, QStringList{caption}, cnt, defaults, decimals, minVal, maxVal);
}

TComPortNode *TSettings::AddComPortNode(TGroupNode *parent, const QString &identifier, const QStringList &captions,
                                        const QString &comPort, const QString &baudRate, bool log, int timeOut,
                                        int interval, bool withBaud)
{
    return Attach(parent, new TComPortNode(identifier, captions, comPort, baudRate, log, timeOut, interval, withBaud));
}

TComPortNode *TSettings::AddComPortNode(TGroupNode *parent, const QString &identifier, const QString &caption,
                                        const QString &comPort, const QString &baudRate, bool log, int timeOut,
                                        int interval, bool withBaud)
{
    return AddComPortNode(parent, identifier, QStringList{caption}, comPort, baudRate, log, timeOut, interval,
                          withBaud);
}

TFileSelectionNode *TSettings::AddFileSelNode(TGroupNode *parent, const QString &identifier,
                                              const QStringList &captions, const QStringList &filters,
                                              const QString &defaultExt, const QString &deflt, bool allowEmpty)
{
    return Attach(parent, new TFileSelectionNode(identifier, captions, filters, defaultExt, deflt, allowEmpty));
}

TFileSelectionNode *TSettings::AddFileSelNode(TGroupNode *parent, const QString &identifier, const QString &caption,
                                              const QString &filter, const QString &defaultExt, const QString &deflt,
                                              bool allowEmpty)
{
    return AddFileSelNode(parent, identifier, QStringList{caption}, QStringList{filter}, defaultExt, deflt, allowEmpty);
}

TDirSelectionNode *TSettings::AddDirSelNode(TGroupNode *parent, const QString &identifier, const QStringList &captions,
                                            const QString &deflt, bool allowEmpty)
{
    return Attach(parent, new TDirSelectionNode(identifier, captions, deflt, allowEmpty));
}

TDirSelectionNode *TSettings::AddDirSelNode(TGroupNode *parent, const QString &identifier, const QString &caption,
                                            const QString &deflt, bool allowEmpty)
{
    return AddDirSelNode(parent, identifier, QStringList{caption}, deflt, allowEmpty);
}

TRadioNode *TSettings::AddRadioNode(TGroupNode *parent, const QString &identifier, const QStringList &captions,
                                    const TStringArrArr &items, int deflt)
{
    return Attach(parent, new TRadioNode(identifier, captions, items, deflt));
}

TRadioNode *TSettings::AddRadioNode(TGroupNode *parent, const QString &identifier, const QString &caption,
                                    const TStringArr &items, int deflt)
{
    return AddRadioNode(parent, identifier, QStringList{caption}, TStringArrArr{items}, deflt);
}

TSpinNode *TSettings::AddSpinNode(TGroupNode *parent, const QString &identifier, const QStringList &captions,
                                  const TStringArrArr &items, int deflt)
{
    return Attach(parent, new TSpinNode(identifier, captions, items, deflt));
}

TSpinNode *TSettings::AddSpinNode(TGroupNode *parent, const QString &identifier, const QString &caption,
                                  const TStringArr &items, int deflt)
{
    return AddSpinNode(parent, identifier, QStringList{caption}, TStringArrArr{items}, deflt);
}

TLanguageNode *TSettings::AddLanguageNode(TGroupNode *parent, const QString &identifier, const QStringList &captions,
                                          const QList<TSettingsLanguage> &langs, int deflt)
{
    return Attach(parent, new TLanguageNode(identifier, captions, langs, deflt));
}

TLanguageNode *TSettings::AddLanguageNode(TGroupNode *parent, const QString &identifier, const QString &caption,
                                          const QList<TSettingsLanguage> &langs, int deflt)
{
    return AddLanguageNode(parent, identifier, QStringList{caption}, langs, deflt);
}

TInfoNode *TSettings::AddInfoNode(TGroupNode *parent, const QString &identifier, const QStringList &captions,
                                  const QStringList &texts)
{
    return Attach(parent, new TInfoNode(identifier, captions, texts));
}

TInfoNode *TSettings::AddInfoNode(TGroupNode *parent, const QString &identifier, const QString &caption,
                                  const QString &text)
{
    // The node is created without texts and the text is then set through SetStr for all cells (-1,
    // -1); any message SetStr returns is discarded.
    TInfoNode *node = AddInfoNode(parent, identifier, QStringList{caption}, QStringList());
    QString dropped;
    node->SetStr(text, dropped, -1, -1);
    return node;
}

void TSettings::SetLanguage(int lang)
{
    // Setting the current language again does nothing, so LanguageChanged() is not raised.
    if (lang == FLanguage)
        return;
    FTree->SetLanguage(lang); // raises for a negative index before anything changed
    // FLanguage changes only after the tree accepted the language, so a throwing SetLanguage
    // leaves both as they were.
    FLanguage = lang;
    LanguageChanged();
}

namespace {
QString SameFileKey(const QString &fileName)
{
    // Files are compared by absolute path, so "Sorvex.ini" and "./Sorvex.ini" in the same working
    // folder count as one file.
    return QFileInfo(fileName).absoluteFilePath();
}
} // namespace

// The first of "name.bak", "name.bak2", "name.bak3", … that does not exist yet; numbering starts
// at 2.
QString TSettings::BackupFileNameFor(const QString &fileName)
{
    const QString base = QFileInfo(fileName).absoluteFilePath() + QStringLiteral(".bak");
    QString name = base;
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = base + QString::number(n);
    return name;
}

QString TSettings::PendingBackupFile() const
{
    // Empty when no damaged file is recorded or it no longer exists, so there is nothing to keep.
    if (FDamagedFile.isEmpty() || !QFileInfo::exists(FDamagedFile))
        return QString();
    return BackupFileNameFor(FDamagedFile);
}

QString TSettings::PendingBackupMessage() const
{
    const QString backup = PendingBackupFile();
    if (backup.isEmpty())
        return QString();
    return QCoreApplication::translate("TSettings",
                                       "Vor dem nächsten Speichern wird die Einstellungsdatei %1 unverändert als %2 "
                                       "gesichert.")
        .arg(QDir::toNativeSeparators(FDamagedFile), QDir::toNativeSeparators(backup));
}

void TSettings::SaveToFile(const QString &fileName)
{
    // The file is read first, so that its comments, foreign sections and unknown keys survive the
    // write of the tree's values.
    TIniFile ini(fileName);
    FTree->SaveToFile(ini);
    // what the operator wrote into the values we could not read survives in a copy
    if (!FDamagedFile.isEmpty() && FDamagedFile == SameFileKey(fileName) && QFileInfo::exists(fileName)) {
        const QString backup = BackupFileNameFor(fileName);
        QFile source(fileName);
        if (!source.copy(backup))
            throw TSettingsError(
                QCoreApplication::translate("TSettings", "Die Einstellungsdatei %1 enthält nicht lesbare Werte, und "
                                                         "ihre Sicherungskopie %2 kann nicht angelegt werden: %3")
                    .arg(QDir::toNativeSeparators(fileName), QDir::toNativeSeparators(backup), source.errorString()));
        FDamagedFile.clear();
    }
    // Throws TSettingsError when the file cannot be written, including when it existed but could
    // not be read.
    ini.updateFile();
}

QList<TSettingsReadFault> TSettings::ReadFromFile(const QString &fileName)
{
    // The tree reads every value; unreadable ones take their defaults and are collected in the
    // TIniFile's bad values.
    const TIniFile ini(fileName);
    FTree->ReadFromFile(ini);
    QList<TSettingsReadFault> faults;
    const QString shown = QDir::toNativeSeparators(fileName);
    // A file that could not be read at all gives one fault with only the file name and message
    // set.
    if (!ini.readError().isEmpty()) {
        TSettingsReadFault f;
        f.fileName = fileName;
        f.message = QCoreApplication::translate("TSettings", "Einstellungsdatei %1 kann nicht gelesen werden: %2. Es "
                                                             "gelten die Vorgabewerte; die Datei wird nicht "
                                                             "überschrieben.")
                        .arg(shown, ini.readError());
        faults << f;
    }
    for (const TIniFile::BadValue &b : ini.badValues()) {
        TSettingsReadFault f{fileName, b.section, b.key, b.text, b.defaultText, QString()};
        f.message = QCoreApplication::translate("TSettings", "Einstellungsdatei %1, Abschnitt [%2]: %3=%4 ist nicht "
                                                             "lesbar, es gilt der Vorgabewert %5.")
                        .arg(shown, b.section, b.key, b.text, b.defaultText);
        faults << f;
    }
    // The mark is set by absolute path and cleared only when that same file is read again without
    // bad values; reading another file leaves an existing mark as it is.
    if (!ini.badValues().isEmpty())
        FDamagedFile = SameFileKey(fileName);
    else if (FDamagedFile == SameFileKey(fileName))
        FDamagedFile.clear();
    return faults;
}
