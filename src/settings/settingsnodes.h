// The node types of the settings tree.
//
// A tree is a root group ("settings") with groups and typed leaves below it. Leaves are read and
// written through the typed operations; the P forms take the rest of a path and walk down to
// the node that answers. Every error is raised as TSettingsError with its text in the node's
// current language (see settingstranslation.h).
#pragma once

#include "settings/settingstranslation.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

class QObject;
class TGroupNode;
class TIniFile;
class TSettings;
class TSettingsFrame;
class TValueNode;

using TFloatArr = QList<double>;
using TStringArr = QStringList;
using TStringArrArr = QList<QStringList>;

struct TComPortVals
{
    QString ComPort;
    QString BaudRate;
    bool Log = false;
    int TimeOut = 0;
    int Interval = 0;

    bool operator==(const TComPortVals &) const = default;
};

// Parses a number typed into an editor: every "." and "," counts as the decimal separator of
// the default locale, so "1,5" and "1.5" give the same value. Surrounding blanks are ignored.
bool ParseFloatInput(const QString &text, double &val);
// Parses a decimal integer typed into an editor; surrounding blanks are ignored.
bool ParseIntInput(const QString &text, int &val);

// Creates the editor frame of a value node (the settings dialog supplies it).
using TSettingsFrameFactory = std::function<TSettingsFrame *(TValueNode &node, const QString &caption)>;

class TSettingsNode
{
public:
    // Raises when captions is empty.
    TSettingsNode(const QString &identifier, const QStringList &captions);
    virtual ~TSettingsNode();
    TSettingsNode(const TSettingsNode &) = delete;
    TSettingsNode &operator=(const TSettingsNode &) = delete;

    // The class name as the dump shows it ("TComPortNode").
    virtual QString ClassName() const = 0;
    // Full path from the root identifier on: "settings/General/Com".
    QString ToString() const;

    virtual bool HasError(bool recursive) const = 0;
    virtual void SaveToFile(TIniFile &ini) const = 0;
    virtual void ReadFromFile(const TIniFile &ini) = 0;

    // Path forms: path is what is left of the path below this node.
    virtual int GetIntP(const QString &path, int x, int y) const = 0;
    virtual QString GetStrP(const QString &path, int x, int y) const = 0;
    virtual bool GetBoolP(const QString &path, int x, int y) const = 0;
    virtual double GetFloatP(const QString &path, int x, int y) const = 0;
    virtual bool SetIntP(const QString &path, int val, QString &errMsg, int x, int y) = 0;
    virtual bool SetStrP(const QString &path, const QString &val, QString &errMsg, int x, int y) = 0;
    virtual bool SetBoolP(const QString &path, bool val, QString &errMsg, int x, int y) = 0;
    virtual bool SetFloatP(const QString &path, double val, QString &errMsg, int x, int y) = 0;

    // Switches caption (and per-language lists) to lang; a language without an entry shows
    // entry 0. Raises for a negative index.
    virtual void SetLanguage(int lang);
    int Language() const { return FLanguage; }

    // The root of the tree this node hangs in (the node itself when it has no parent).
    TSettingsNode *Root();
    const TSettingsNode *Root() const;

    QString identifier;
    QStringList captions;
    QString caption;
    TGroupNode *parent = nullptr;

protected:
    // A table message in this node's language.
    QString Msg(TSettingsMsg msg, std::initializer_list<QString> args = {}) const;
    [[noreturn]] void Raise(TSettingsMsg msg, std::initializer_list<QString> args = {}) const;
    // INI section of a node that writes into its parent's section.
    QString ParentSection() const;
    // The settings object the tree belongs to, if any.
    TSettings *Owner() const;

    int FLanguage = 0;
};

class TGroupNode : public TSettingsNode
{
public:
    using TSettingsNode::TSettingsNode;
    ~TGroupNode() override;
    QString ClassName() const override { return QStringLiteral("TGroupNode"); }

    bool HasError(bool recursive) const override;
    void SaveToFile(TIniFile &ini) const override;
    void ReadFromFile(const TIniFile &ini) override;

    int GetIntP(const QString &path, int x, int y) const override;
    QString GetStrP(const QString &path, int x, int y) const override;
    bool GetBoolP(const QString &path, int x, int y) const override;
    double GetFloatP(const QString &path, int x, int y) const override;
    bool SetIntP(const QString &path, int val, QString &errMsg, int x, int y) override;
    bool SetStrP(const QString &path, const QString &val, QString &errMsg, int x, int y) override;
    bool SetBoolP(const QString &path, bool val, QString &errMsg, int x, int y) override;
    bool SetFloatP(const QString &path, double val, QString &errMsg, int x, int y) override;

    void SetLanguage(int lang) override;

    // The child with exactly this identifier, or null.
    TSettingsNode *FindChild(const QString &id) const;
    // Takes the node as the last child; raises (and leaves the node with the caller) when the
    // identifier is taken already.
    void AddChild(TSettingsNode *node);

    // Set on the root by the settings object that owns the tree.
    void SetOwner(TSettings *owner) { FOwner = owner; }
    TSettings *OwnerObject() const { return FOwner; }

    QList<TSettingsNode *> children;

private:
    // The child named by the first component of path; rest receives the remainder.
    TSettingsNode *Route(const QString &path, QString &rest) const;

    TSettings *FOwner = nullptr;
};

class TValueNode : public TSettingsNode
{
public:
    using TSettingsNode::TSettingsNode;
    ~TValueNode() override;

    bool HasError(bool recursive) const override { return error; }

    // Editor hooks for the settings dialog. Without a frame factory there is no frame and
    // SaveValue and OnFrameExit do nothing.
    virtual TSettingsFrame *GetFrame(const QString &caption);
    virtual void ResetFrame();
    virtual void SaveValue() {}
    virtual void OnFrameExit(QObject *sender) {}

    // Typed access at a position; the base refuses every type.
    virtual int GetInt(int x, int y) const;
    virtual QString GetStr(int x, int y) const;
    virtual bool GetBool(int x, int y) const;
    virtual double GetFloat(int x, int y) const;
    virtual bool SetInt(int val, QString &errMsg, int x, int y);
    virtual bool SetStr(const QString &val, QString &errMsg, int x, int y);
    virtual bool SetBool(bool val, QString &errMsg, int x, int y);
    virtual bool SetFloat(double val, QString &errMsg, int x, int y);

    TSettingsFrame *frame = nullptr;
    bool error = false;

protected:
    // Ends reading the editor: sets or clears error, shows or hides the message in the frame's
    // error line and lets the dialog refresh its marks. Returns ok.
    bool FinishRead(bool ok, const QString &errMsg);
};

class TSingleValueNode : public TValueNode
{
public:
    using TValueNode::TValueNode;

    int GetIntP(const QString &path, int x, int y) const override;
    QString GetStrP(const QString &path, int x, int y) const override;
    bool GetBoolP(const QString &path, int x, int y) const override;
    double GetFloatP(const QString &path, int x, int y) const override;
    bool SetIntP(const QString &path, int val, QString &errMsg, int x, int y) override;
    bool SetStrP(const QString &path, const QString &val, QString &errMsg, int x, int y) override;
    bool SetBoolP(const QString &path, bool val, QString &errMsg, int x, int y) override;
    bool SetFloatP(const QString &path, double val, QString &errMsg, int x, int y) override;

protected:
    // Raises unless the path has nothing left but "/".
    void CheckRemainder(const QString &path) const;
    // Raises unless x < 0 and y < 0.
    void CheckPosition(int x, int y) const;
};

class TStringNode : public TSingleValueNode
{
public:
    TStringNode(const QString &identifier, const QStringList &captions, const QString &deflt, int maxLength);
    QString ClassName() const override { return QStringLiteral("TStringNode"); }

    QString GetStr(int x, int y) const override;
    bool SetStr(const QString &val, QString &errMsg, int x, int y) override;
    // Validates a candidate text; false with the reason in errMsg.
    virtual bool CheckValue(const QString &val, QString &errMsg) const;
    // Takes the editor's text and checks it (see FinishRead).
    bool ReadFrame(QString &val);
    void SaveValue() override;
    void OnFrameExit(QObject *sender) override;

    void SaveToFile(TIniFile &ini) const override;
    void ReadFromFile(const TIniFile &ini) override;

    int maxLength = 0;
    QString value;
    QString defaultValue;
};

class TFileSelectionNode : public TStringNode
{
public:
    TFileSelectionNode(const QString &identifier, const QStringList &captions, const QStringList &filters,
                       const QString &defaultExt, const QString &deflt, bool allowEmpty);
    QString ClassName() const override { return QStringLiteral("TFileSelectionNode"); }
    bool CheckValue(const QString &val, QString &errMsg) const override;
    // The file-dialog filter of the current language.
    QString Filter() const;

    bool allowEmpty = false;
    QStringList filters;
    QString defaultExt;
};

class TDirSelectionNode : public TStringNode
{
public:
    TDirSelectionNode(const QString &identifier, const QStringList &captions, const QString &deflt, bool allowEmpty);
    QString ClassName() const override { return QStringLiteral("TDirSelectionNode"); }
    bool CheckValue(const QString &val, QString &errMsg) const override;

    bool allowEmpty = false;
};

class TIntegerNode : public TSingleValueNode
{
public:
    TIntegerNode(const QString &identifier, const QStringList &captions, int deflt, int minVal, int maxVal);
    QString ClassName() const override { return QStringLiteral("TIntegerNode"); }

    int GetInt(int x, int y) const override;
    QString GetStr(int x, int y) const override;
    bool SetInt(int val, QString &errMsg, int x, int y) override;
    // The range check of SetInt.
    bool CheckRange(int val, QString &errMsg) const;
    // Takes the editor's text, parses and checks it (see FinishRead).
    bool ReadFrame(int &val);
    void SaveValue() override;
    void OnFrameExit(QObject *sender) override;

    void SaveToFile(TIniFile &ini) const override;
    void ReadFromFile(const TIniFile &ini) override;

    int minVal;
    int maxVal;
    int value;
    int defaultValue;
};

class TFloatNode : public TSingleValueNode
{
public:
    TFloatNode(const QString &identifier, const QStringList &captions, double deflt, int decimals, double minVal,
               double maxVal);
    QString ClassName() const override { return QStringLiteral("TFloatNode"); }

    double GetFloat(int x, int y) const override;
    QString GetStr(int x, int y) const override;
    bool SetFloat(double val, QString &errMsg, int x, int y) override;
    // The checks of SetFloat.
    bool CheckRange(double val, QString &errMsg) const;
    // Takes the editor's text, parses and checks it (see FinishRead). An unchanged text gives
    // the stored value, so that digits beyond the shown decimals survive a save.
    bool ReadFrame(double &val);
    void SaveValue() override;
    void OnFrameExit(QObject *sender) override;

    void SaveToFile(TIniFile &ini) const override;
    void ReadFromFile(const TIniFile &ini) override;

    double minVal;
    double maxVal;
    int decimals;
    double value;
    double defaultValue;
};

class TBooleanNode : public TSingleValueNode
{
public:
    TBooleanNode(const QString &identifier, const QStringList &captions, bool deflt);
    QString ClassName() const override { return QStringLiteral("TBooleanNode"); }

    bool GetBool(int x, int y) const override;
    QString GetStr(int x, int y) const override;
    bool SetBool(bool val, QString &errMsg, int x, int y) override;
    // Takes the check box as it is.
    void SaveValue() override;

    void SaveToFile(TIniFile &ini) const override;
    void ReadFromFile(const TIniFile &ini) override;

    bool value;
    bool defaultValue;
};

class TSelectNode : public TSingleValueNode
{
public:
    TSelectNode(const QString &identifier, const QStringList &captions, const TStringArrArr &items, int deflt);
    QString ClassName() const override { return QStringLiteral("TSelectNode"); }

    int GetInt(int x, int y) const override;
    QString GetStr(int x, int y) const override;
    bool SetInt(int val, QString &errMsg, int x, int y) override;
    bool SetStr(const QString &val, QString &errMsg, int x, int y) override;
    void SetLanguage(int lang) override;
    // Takes the radio group's index or the spinner's number through SetInt.
    void SaveValue() override;

    void SaveToFile(TIniFile &ini) const override;
    void ReadFromFile(const TIniFile &ini) override;

    int value;
    int defaultValue;
    TStringArrArr langItems;
    QStringList items;

protected:
    // Text of an item in the current language; empty for an index without an item.
    QString ItemText(int index) const;
};

class TRadioNode : public TSelectNode
{
public:
    using TSelectNode::TSelectNode;
    QString ClassName() const override { return QStringLiteral("TRadioNode"); }
};

class TSpinNode : public TSelectNode
{
public:
    using TSelectNode::TSelectNode;
    QString ClassName() const override { return QStringLiteral("TSpinNode"); }
};

class TLanguageNode : public TSpinNode
{
public:
    TLanguageNode(const QString &identifier, const QStringList &captions, const QList<TSettingsLanguage> &langs,
                  int deflt);
    QString ClassName() const override { return QStringLiteral("TLanguageNode"); }

    QString GetStr(int x, int y) const override;
    // Takes the ordinal and switches the whole tree (through its settings object) to it.
    bool SetInt(int val, QString &errMsg, int x, int y) override;
    // Takes a language name; false (and errMsg untouched) when no offered language has it.
    bool SetStr(const QString &val, QString &errMsg, int x, int y) override;
    // Takes the spinner's language ordinal (nothing when no entry is chosen).
    void SaveValue() override;

    void SaveToFile(TIniFile &ini) const override;
    void ReadFromFile(const TIniFile &ini) override;

    QList<TSettingsLanguage> langs;
};

class TInfoNode : public TSingleValueNode
{
public:
    TInfoNode(const QString &identifier, const QStringList &captions, const QStringList &texts);
    QString ClassName() const override { return QStringLiteral("TInfoNode"); }

    QString GetStr(int x, int y) const override;
    bool SetStr(const QString &val, QString &errMsg, int x, int y) override;
    void SetLanguage(int lang) override;

    // Never stored.
    void SaveToFile(TIniFile &) const override {}
    void ReadFromFile(const TIniFile &) override {}

    QStringList rtfTexts;
    QString curText;
};

class TMultiValueNode : public TValueNode
{
public:
    using TValueNode::TValueNode;

    // Path forms a multi-value node does not offer refuse the type.
    int GetIntP(const QString &path, int x, int y) const override;
    QString GetStrP(const QString &path, int x, int y) const override;
    bool GetBoolP(const QString &path, int x, int y) const override;
    double GetFloatP(const QString &path, int x, int y) const override;
    bool SetIntP(const QString &path, int val, QString &errMsg, int x, int y) override;
    bool SetStrP(const QString &path, const QString &val, QString &errMsg, int x, int y) override;
    bool SetBoolP(const QString &path, bool val, QString &errMsg, int x, int y) override;
    bool SetFloatP(const QString &path, double val, QString &errMsg, int x, int y) override;
};

class TFloatTableNode : public TMultiValueNode
{
public:
    // defaults[column][row]; an empty list fills with 0. colCaps: per language, one caption
    // per column (may be empty).
    TFloatTableNode(const QString &identifier, const QStringList &captions, int cols, int rows,
                    const TStringArrArr &colCaps, const QList<TFloatArr> &defaults, int decimals,
                    const TFloatArr &minVals, const TFloatArr &maxVals);
    QString ClassName() const override { return QStringLiteral("TFloatTableNode"); }

    double GetFloat(int x, int y) const override;
    QString GetStr(int x, int y) const override;
    bool SetFloat(double val, QString &errMsg, int x, int y) override;
    // The range check of SetFloat for a cell of column x.
    bool CheckCellValue(int x, double val, QString &errMsg) const;
    // Reads the editor's cells column by column, row by row, and stops at the first rejected
    // one, which is marked; with store, every accepted cell before it is stored.
    bool ReadFrame(bool store);
    void SaveValue() override;
    void OnFrameExit(QObject *sender) override;

    // "count" (one-row tables), "cols", "rows".
    int GetIntP(const QString &path, int x, int y) const override;
    QString GetStrP(const QString &path, int x, int y) const override;
    double GetFloatP(const QString &path, int x, int y) const override;
    bool SetFloatP(const QString &path, double val, QString &errMsg, int x, int y) override;

    void SetLanguage(int lang) override;
    void SaveToFile(TIniFile &ini) const override;
    void ReadFromFile(const TIniFile &ini) override;

    TFloatArr minVals;
    TFloatArr maxVals;
    int rows;
    int cols;
    QList<TFloatArr> values;
    QList<TFloatArr> defaults;
    int decimals;
    TStringArrArr colLangCaps;
    QStringList colCaps;

private:
    // Coordinates from the path remainder, or x and y when it is empty.
    void ParseCoords(const QString &path, int &x, int &y) const;
    // Raises unless x, y address a cell; turns y = -1 into 0 on a one-row table.
    void CheckCell(int x, int &y) const;
};

class TComPortNode : public TMultiValueNode
{
public:
    enum Field { fComPort = 0, fBaudRate = 1, fLog = 2, fTimeOut = 3, fInterval = 4 };

    TComPortNode(const QString &identifier, const QStringList &captions, const QString &comPort,
                 const QString &baudRate, bool log, int timeOut, int interval, bool withBaud);
    ~TComPortNode() override;
    QString ClassName() const override { return QStringLiteral("TComPortNode"); }

    int GetInt(int x, int y) const override;
    QString GetStr(int x, int y) const override;
    bool GetBool(int x, int y) const override;
    bool SetInt(int val, QString &errMsg, int x, int y) override;
    bool SetStr(const QString &val, QString &errMsg, int x, int y) override;
    bool SetBool(bool val, QString &errMsg, int x, int y) override;

    int GetIntP(const QString &path, int x, int y) const override;
    QString GetStrP(const QString &path, int x, int y) const override;
    bool GetBoolP(const QString &path, int x, int y) const override;
    bool SetIntP(const QString &path, int val, QString &errMsg, int x, int y) override;
    bool SetStrP(const QString &path, const QString &val, QString &errMsg, int x, int y) override;
    bool SetBoolP(const QString &path, bool val, QString &errMsg, int x, int y) override;

    void SaveToFile(TIniFile &ini) const override;
    void ReadFromFile(const TIniFile &ini) override;

    // Replaces all five fields at once (the dialog's editor stores the whole record).
    void SetValues(const TComPortVals &vals);
    // Takes the editor's five fields; false when time-out or interval is no integer (both
    // messages joined by ", "). Without withBaud the stored baud rate is kept.
    bool ReadFrame(TComPortVals &vals);
    // The whole record or nothing.
    void SaveValue() override;
    void OnFrameExit(QObject *sender) override;
    // A flag that follows the Log field from now on, readable from another thread.
    void SetLogMirror(std::atomic<bool> *mirror);

    TComPortVals defaults;
    TComPortVals values;
    bool withBaud;

private:
    void CheckIndexY(int y) const;
    [[noreturn]] void RaiseNoField(const char *typeName, int x) const;
    // The field index named by the path for an operation of a type, or the raise.
    int FieldByName(const QString &path, int x, const char *typeName, std::initializer_list<Field> allowed) const;
    void SetLog(bool log);

    std::atomic<bool> *FLogMirror = nullptr;
};
