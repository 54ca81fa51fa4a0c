#include "settings/settingsnodes.h"

#include "settings/inifile.h"
#include "settings/settings.h"
#include "settings/settingsframe.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>

#include <cmath>
#include <memory>

namespace {

// Type names used only in the "cannot get/set as" error messages.
const QString TypeInteger = QStringLiteral("Integer");
const QString TypeString = QStringLiteral("String");
const QString TypeBoolean = QStringLiteral("Boolean");
const QString TypeFloat = QStringLiteral("Float");

// "%.*f" with the separator of the default locale and no digit grouping.
QString FormatFixed(double v, int decimals)
{
    // The default locale decides the separator, so 1234.5 with 2 decimals gives "1234.50" or
    // "1234,50" and never "1,234.50"; a negative decimals count is treated as 0.
    QLocale loc;
    loc.setNumberOptions(loc.numberOptions() | QLocale::OmitGroupSeparator);
    return loc.toString(v, 'f', qMax(0, decimals));
}

// Empty segments are dropped, so "/3/" and "3" both give ["3"].
QStringList SplitDropEmpty(const QString &path)
{
    return path.split(u'/', Qt::SkipEmptyParts);
}

// Base-10 only; on failure out keeps whatever it held before.
bool ParseDecimalInt(const QString &text, int &out)
{
    bool ok = false;
    const int v = text.toInt(&ok, 10);
    if (ok)
        out = v;
    return ok;
}

// Reads a float key. A text that does not parse (a decimal comma typed by hand) costs this key
// only: it takes its default, the file notes it, and the read goes on.
double ReadIniFloat(const TIniFile &ini, const QString &section, const QString &key, double deflt)
{
    // A blank or absent key returns the default without a note, since only text that is present
    // but unreadable counts as a fault.
    const QString text = ini.readString(section, key, QString());
    if (text.trimmed().isEmpty())
        return deflt;
    double v = 0;
    if (IniTextToFloat(text, v))
        return v;
    // The note records the raw text and the default's INI form so the read result can show what
    // was replaced by what.
    ini.noteBadValue(section, key, text, FloatToIniText(deflt));
    return deflt;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// TSettingsNode

TSettingsNode::TSettingsNode(const QString &identifier_, const QStringList &captions_)
    : identifier(identifier_), captions(captions_)
{
    // At least one caption is needed because caption and every language fallback read
    // captions.at(0).
    if (captions.isEmpty())
        throw TSettingsError(
            QCoreApplication::translate("TSettingsNode", "Mindestens eine Beschreibung muss angegeben werden"));
    caption = captions.at(0);
}

TSettingsNode::~TSettingsNode() = default;

// Builds the full path from the root down, including the root's own identifier, e.g.
// "settings/General/Com"; single values use their parent's path as their INI section.
QString TSettingsNode::ToString() const
{
    if (!parent)
        return identifier;
    return parent->ToString() + u'/' + identifier;
}

// A language beyond the caption list falls back to the first caption, so a node given one caption
// shows it in every language.
void TSettingsNode::SetLanguage(int lang)
{
    if (lang < 0)
        throw TSettingsError(QCoreApplication::translate("TSettingsNode", "Sprachindex muss >= 0 sein"));
    FLanguage = lang;
    caption = lang < captions.size() ? captions.at(lang) : captions.at(0);
}

TSettingsNode *TSettingsNode::Root()
{
    TSettingsNode *n = this;
    while (n->parent)
        n = n->parent;
    return n;
}

const TSettingsNode *TSettingsNode::Root() const
{
    const TSettingsNode *n = this;
    while (n->parent)
        n = n->parent;
    return n;
}

// Messages are built in the node's own language, which AddChild and SetLanguage keep equal to the
// tree's.
QString TSettingsNode::Msg(TSettingsMsg msg, std::initializer_list<QString> args) const
{
    return SettingsMessage(msg, FLanguage, args);
}

void TSettingsNode::Raise(TSettingsMsg msg, std::initializer_list<QString> args) const
{
    throw TSettingsError(Msg(msg, args));
}

// The root has no parent and so yields an empty section; value nodes are expected below a group.
QString TSettingsNode::ParentSection() const
{
    return parent ? parent->ToString() : QString();
}

// Only a group root can name its settings object; a detached node or a non-group root yields null,
// and callers such as GetFrame and FinishRead then skip the owner.
TSettings *TSettingsNode::Owner() const
{
    const auto *root = dynamic_cast<const TGroupNode *>(Root());
    return root ? root->OwnerObject() : nullptr;
}

// ---------------------------------------------------------------------------------------------
// TGroupNode

TGroupNode::~TGroupNode()
{
    // Groups own their children, so deleting the root frees the whole tree.
    qDeleteAll(children);
}

// Linear search by exact, case-sensitive identifier; the first match wins, and AddChild keeps
// identifiers unique per group.
TSettingsNode *TGroupNode::FindChild(const QString &id) const
{
    for (TSettingsNode *c : children)
        if (c->identifier == id)
            return c;
    return nullptr;
}

void TGroupNode::AddChild(TSettingsNode *node)
{
    // The check comes before the append, so a rejected node is neither linked nor owned and stays
    // the caller's to delete.
    if (FindChild(node->identifier))
        Raise(smDuplicateId, {node->identifier, ToString()});
    children.append(node);
    node->parent = this;
    // a node added after a language switch speaks the language of its new tree
    if (node->Language() != FLanguage)
        node->SetLanguage(FLanguage);
}

// Splits off the first segment: "Com/Log" gives child "Com" and rest "Log", while "Log" gives rest
// empty; an unknown head raises with this group's path and the whole remaining path.
TSettingsNode *TGroupNode::Route(const QString &path, QString &rest) const
{
    const qsizetype slash = path.indexOf(u'/');
    const QString head = slash < 0 ? path : path.left(slash);
    rest = slash < 0 ? QString() : path.mid(slash + 1);
    TSettingsNode *child = FindChild(head);
    if (!child)
        Raise(smNoSubnode, {ToString(), path});
    return child;
}

// Value children are always asked; child groups only when recursive, so HasError(false) looks at
// this group's own values only. The loop does not stop early, so every child is visited.
bool TGroupNode::HasError(bool recursive) const
{
    bool any = false;
    for (const TSettingsNode *c : children) {
        if (dynamic_cast<const TGroupNode *>(c)) {
            if (recursive && c->HasError(true))
                any = true;
        } else if (c->HasError(recursive)) {
            any = true;
        }
    }
    return any;
}

void TGroupNode::SaveToFile(TIniFile &ini) const
{
    for (const TSettingsNode *c : children)
        c->SaveToFile(ini);
}

void TGroupNode::ReadFromFile(const TIniFile &ini)
{
    for (TSettingsNode *c : children)
        c->ReadFromFile(ini);
}

// The typed Get*P/Set*P below all route one segment and hand the rest, value and position to the
// child, so a path resolves in one step per level.
int TGroupNode::GetIntP(const QString &path, int x, int y) const
{
    QString rest;
    return Route(path, rest)->GetIntP(rest, x, y);
}

QString TGroupNode::GetStrP(const QString &path, int x, int y) const
{
    QString rest;
    return Route(path, rest)->GetStrP(rest, x, y);
}

bool TGroupNode::GetBoolP(const QString &path, int x, int y) const
{
    QString rest;
    return Route(path, rest)->GetBoolP(rest, x, y);
}

double TGroupNode::GetFloatP(const QString &path, int x, int y) const
{
    QString rest;
    return Route(path, rest)->GetFloatP(rest, x, y);
}

bool TGroupNode::SetIntP(const QString &path, int val, QString &errMsg, int x, int y)
{
    QString rest;
    return Route(path, rest)->SetIntP(rest, val, errMsg, x, y);
}

bool TGroupNode::SetStrP(const QString &path, const QString &val, QString &errMsg, int x, int y)
{
    QString rest;
    return Route(path, rest)->SetStrP(rest, val, errMsg, x, y);
}

bool TGroupNode::SetBoolP(const QString &path, bool val, QString &errMsg, int x, int y)
{
    QString rest;
    return Route(path, rest)->SetBoolP(rest, val, errMsg, x, y);
}

bool TGroupNode::SetFloatP(const QString &path, double val, QString &errMsg, int x, int y)
{
    QString rest;
    return Route(path, rest)->SetFloatP(rest, val, errMsg, x, y);
}

// The group relabels itself first, then pushes the language down to every child recursively.
void TGroupNode::SetLanguage(int lang)
{
    TSettingsNode::SetLanguage(lang);
    for (TSettingsNode *c : children)
        c->SetLanguage(lang);
}

// ---------------------------------------------------------------------------------------------
// TValueNode

TValueNode::~TValueNode()
{
    // A value node owns the frame it got from the factory.
    delete frame;
}

// The frame is made once on first request with the caption passed then; later calls return the
// kept frame even with another caption. Without an owner or factory this returns null and is
// retried on the next call.
TSettingsFrame *TValueNode::GetFrame(const QString &caption_)
{
    if (!frame) {
        TSettings *owner = Owner();
        if (owner && owner->FrameFactory())
            frame = owner->FrameFactory()(*this, caption_);
    }
    return frame;
}

// Deleting and nulling lets the next GetFrame build a fresh frame, e.g. after the dialog discarded
// its widgets.
void TValueNode::ResetFrame()
{
    delete frame;
    frame = nullptr;
}

// Default typed accessors raise a type error; each value class overrides only the types it
// supports, so asking a string node for an int ends here.
int TValueNode::GetInt(int, int) const
{
    Raise(smCannotGetType, {TypeInteger});
}
QString TValueNode::GetStr(int, int) const
{
    Raise(smCannotGetType, {TypeString});
}
bool TValueNode::GetBool(int, int) const
{
    Raise(smCannotGetType, {TypeBoolean});
}
double TValueNode::GetFloat(int, int) const
{
    Raise(smCannotGetType, {TypeFloat});
}
bool TValueNode::SetInt(int, QString &, int, int)
{
    Raise(smCannotSetType, {TypeInteger});
}
bool TValueNode::SetStr(const QString &, QString &, int, int)
{
    Raise(smCannotSetType, {TypeString});
}
bool TValueNode::SetBool(bool, QString &, int, int)
{
    Raise(smCannotSetType, {TypeBoolean});
}
bool TValueNode::SetFloat(double, QString &, int, int)
{
    Raise(smCannotSetType, {TypeFloat});
}

// ---------------------------------------------------------------------------------------------
// TSingleValueNode

void TSingleValueNode::CheckRemainder(const QString &path) const
{
    // All slashes are removed before the check, so "" or "/" reach the value, while a path routed
    // past a value, e.g. "x/y", raises with "xy".
    QString rest = path;
    rest.remove(u'/');
    if (!rest.isEmpty())
        Raise(smCannotAccess, {rest});
}

void TSingleValueNode::CheckPosition(int x, int y) const
{
    // Any non-negative coordinate is rejected, because single values only accept x = y = -1.
    if (x >= 0 || y >= 0)
        Raise(smIllegalPosition, {QString::number(x), QString::number(y)});
}

int TSingleValueNode::GetIntP(const QString &path, int x, int y) const
{
    CheckRemainder(path);
    return GetInt(x, y);
}

QString TSingleValueNode::GetStrP(const QString &path, int x, int y) const
{
    CheckRemainder(path);
    return GetStr(x, y);
}

bool TSingleValueNode::GetBoolP(const QString &path, int x, int y) const
{
    CheckRemainder(path);
    return GetBool(x, y);
}

double TSingleValueNode::GetFloatP(const QString &path, int x, int y) const
{
    CheckRemainder(path);
    return GetFloat(x, y);
}

bool TSingleValueNode::SetIntP(const QString &path, int val, QString &errMsg, int x, int y)
{
    CheckRemainder(path);
    return SetInt(val, errMsg, x, y);
}

bool TSingleValueNode::SetStrP(const QString &path, const QString &val, QString &errMsg, int x, int y)
{
    CheckRemainder(path);
    return SetStr(val, errMsg, x, y);
}

bool TSingleValueNode::SetBoolP(const QString &path, bool val, QString &errMsg, int x, int y)
{
    CheckRemainder(path);
    return SetBool(val, errMsg, x, y);
}

bool TSingleValueNode::SetFloatP(const QString &path, double val, QString &errMsg, int x, int y)
{
    CheckRemainder(path);
    return SetFloat(val, errMsg, x, y);
}

// ---------------------------------------------------------------------------------------------
// TStringNode and the path nodes

TStringNode::TStringNode(const QString &identifier_, const QStringList &captions_, const QString &deflt, int maxLength_)
    : TSingleValueNode(identifier_, captions_), maxLength(maxLength_), value(deflt), defaultValue(deflt)
{}

// Reads and writes of a text node check the position first; a write then goes through the virtual
// CheckValue, which the file and folder nodes extend.
QString TStringNode::GetStr(int x, int y) const
{
    CheckPosition(x, y);
    return value;
}

bool TStringNode::SetStr(const QString &val, QString &errMsg, int x, int y)
{
    CheckPosition(x, y);
    if (!CheckValue(val, errMsg))
        return false;
    value = val;
    return true;
}

// A maxLength of 0 or less means no length limit.
bool TStringNode::CheckValue(const QString &val, QString &errMsg) const
{
    if (maxLength > 0 && val.size() > maxLength) {
        errMsg = Msg(smTextTooLong, {QString::number(maxLength)});
        return false;
    }
    return true;
}

void TStringNode::SaveToFile(TIniFile &ini) const
{
    ini.writeString(ParentSection(), identifier, value);
}

void TStringNode::ReadFromFile(const TIniFile &ini)
{
    // An absent key gives the default; the stored value is not checked against CheckValue on
    // reading.
    value = ini.readString(ParentSection(), identifier, defaultValue);
}

// The largest int is passed as the length limit, so only the file rules below decide.
TFileSelectionNode::TFileSelectionNode(const QString &identifier_, const QStringList &captions_,
                                       const QStringList &filters_, const QString &defaultExt_, const QString &deflt,
                                       bool allowEmpty_)
    : TStringNode(identifier_, captions_, deflt, 2147483647),
      allowEmpty(allowEmpty_),
      filters(filters_),
      defaultExt(defaultExt_)
{}

// An empty path passes only when allowed; otherwise the path must exist and not be a folder before
// the inherited length check runs.
bool TFileSelectionNode::CheckValue(const QString &val, QString &errMsg) const
{
    if (val.isEmpty() && allowEmpty)
        return true;
    const QFileInfo fi(val);
    if (val.isEmpty() || !fi.exists() || fi.isDir()) {
        errMsg = Msg(smFileMissing);
        return false;
    }
    return TStringNode::CheckValue(val, errMsg);
}

// With no filters there is none; a language beyond the list falls back to the first filter.
QString TFileSelectionNode::Filter() const
{
    if (filters.isEmpty())
        return QString();
    return FLanguage < filters.size() ? filters.at(FLanguage) : filters.at(0);
}

TDirSelectionNode::TDirSelectionNode(const QString &identifier_, const QStringList &captions_, const QString &deflt,
                                     bool allowEmpty_)
    : TStringNode(identifier_, captions_, deflt, 2147483647), allowEmpty(allowEmpty_)
{}

// An empty folder passes only when allowed; any other value must name an existing folder.
bool TDirSelectionNode::CheckValue(const QString &val, QString &errMsg) const
{
    if (val.isEmpty() && allowEmpty)
        return true;
    if (val.isEmpty() || !QFileInfo(val).isDir()) {
        errMsg = Msg(smDirMissing);
        return false;
    }
    return TStringNode::CheckValue(val, errMsg);
}

// ---------------------------------------------------------------------------------------------
// TIntegerNode

TIntegerNode::TIntegerNode(const QString &identifier_, const QStringList &captions_, int deflt, int minVal_,
                           int maxVal_)
    : TSingleValueNode(identifier_, captions_), minVal(minVal_), maxVal(maxVal_), value(deflt), defaultValue(deflt)
{}

int TIntegerNode::GetInt(int x, int y) const
{
    CheckPosition(x, y);
    return value;
}

// Integer nodes also answer as text, so GetStr on a numeric path gives its decimal form.
QString TIntegerNode::GetStr(int x, int y) const
{
    CheckPosition(x, y);
    return QString::number(value);
}

bool TIntegerNode::SetInt(int val, QString &errMsg, int x, int y)
{
    CheckPosition(x, y);
    if (!CheckRange(val, errMsg))
        return false;
    value = val;
    return true;
}

// The lower bound is checked first, so with min 1 and max 0 any value fails on one of the two
// bounds.
bool TIntegerNode::CheckRange(int val, QString &errMsg) const
{
    if (val < minVal) {
        errMsg = Msg(smIntTooSmall, {QString::number(minVal)});
        return false;
    }
    if (val > maxVal) {
        errMsg = Msg(smIntTooLarge, {QString::number(maxVal)});
        return false;
    }
    return true;
}

void TIntegerNode::SaveToFile(TIniFile &ini) const
{
    ini.writeInteger(ParentSection(), identifier, value);
}

void TIntegerNode::ReadFromFile(const TIniFile &ini)
{
    value = ini.readInteger(ParentSection(), identifier, defaultValue);
}

// ---------------------------------------------------------------------------------------------
// TFloatNode

TFloatNode::TFloatNode(const QString &identifier_, const QStringList &captions_, double deflt, int decimals_,
                       double minVal_, double maxVal_)
    : TSingleValueNode(identifier_, captions_),
      minVal(minVal_),
      maxVal(maxVal_),
      decimals(decimals_),
      value(deflt),
      defaultValue(deflt)
{}

double TFloatNode::GetFloat(int x, int y) const
{
    CheckPosition(x, y);
    return value;
}

// The text form is rounded to the node's decimals in the default locale, e.g. 1.23456 with 2
// decimals gives "1.23".
QString TFloatNode::GetStr(int x, int y) const
{
    CheckPosition(x, y);
    return FormatFixed(value, decimals);
}

bool TFloatNode::SetFloat(double val, QString &errMsg, int x, int y)
{
    CheckPosition(x, y);
    if (!CheckRange(val, errMsg))
        return false;
    value = val;
    return true;
}

// NaN is rejected first because every comparison with NaN is false and it would pass both bound
// checks.
bool TFloatNode::CheckRange(double val, QString &errMsg) const
{
    if (std::isnan(val)) {
        errMsg = Msg(smInvalidFloat);
        return false;
    }
    if (val < minVal) {
        errMsg = Msg(smFloatTooSmall, {FormatFixed(minVal, decimals)});
        return false;
    }
    if (val > maxVal) {
        errMsg = Msg(smFloatTooLarge, {FormatFixed(maxVal, decimals)});
        return false;
    }
    return true;
}

void TFloatNode::SaveToFile(TIniFile &ini) const
{
    // Floats are written through FloatToIniText rather than FormatFixed, so the file does not take
    // the display rounding.
    ini.writeString(ParentSection(), identifier, FloatToIniText(value));
}

void TFloatNode::ReadFromFile(const TIniFile &ini)
{
    value = ReadIniFloat(ini, ParentSection(), identifier, defaultValue);
}

// ---------------------------------------------------------------------------------------------
// TBooleanNode

TBooleanNode::TBooleanNode(const QString &identifier_, const QStringList &captions_, bool deflt)
    : TSingleValueNode(identifier_, captions_), value(deflt), defaultValue(deflt)
{}

bool TBooleanNode::GetBool(int x, int y) const
{
    CheckPosition(x, y);
    return value;
}

QString TBooleanNode::GetStr(int x, int y) const
{
    CheckPosition(x, y);
    // Fixed English words regardless of the tree's language.
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

// Booleans have no range, so a write always succeeds once the position is valid.
bool TBooleanNode::SetBool(bool val, QString &, int x, int y)
{
    CheckPosition(x, y);
    value = val;
    return true;
}

void TBooleanNode::SaveToFile(TIniFile &ini) const
{
    ini.writeBool(ParentSection(), identifier, value);
}

void TBooleanNode::ReadFromFile(const TIniFile &ini)
{
    value = ini.readBool(ParentSection(), identifier, defaultValue);
}

// ---------------------------------------------------------------------------------------------
// TSelectNode

TSelectNode::TSelectNode(const QString &identifier_, const QStringList &captions_, const TStringArrArr &items_,
                         int deflt)
    : TSingleValueNode(identifier_, captions_),
      value(deflt),
      defaultValue(deflt),
      langItems(items_),
      items(items_.isEmpty() ? QStringList() : items_.at(0))
{}

// Out-of-range indexes, including the negative "nothing chosen", give an empty text instead of
// raising.
QString TSelectNode::ItemText(int index) const
{
    if (index < 0 || index >= items.size())
        return QString();
    return items.at(index);
}

int TSelectNode::GetInt(int x, int y) const
{
    CheckPosition(x, y);
    return value;
}

QString TSelectNode::GetStr(int x, int y) const
{
    CheckPosition(x, y);
    return ItemText(value);
}

// Only the upper bound is checked; e.g. with 3 items 2 is stored and 3 is refused.
bool TSelectNode::SetInt(int val, QString &errMsg, int x, int y)
{
    CheckPosition(x, y);
    // a negative index is taken: no item chosen
    if (val >= items.size()) {
        errMsg = Msg(smOutOfRange);
        return false;
    }
    value = val;
    return true;
}

// The value is reset to the default before the search, so a text that matches no item leaves the
// node at its default while still returning false.
bool TSelectNode::SetStr(const QString &val, QString &errMsg, int x, int y)
{
    CheckPosition(x, y);
    value = defaultValue;
    for (int i = 0; i < items.size(); ++i)
        if (items.at(i) == val)
            return SetInt(i, errMsg, x, y);
    errMsg = Msg(smInvalidSelection, {val});
    return false;
}

// Items follow the language like captions do, falling back to the first list when the language has
// none.
void TSelectNode::SetLanguage(int lang)
{
    TSingleValueNode::SetLanguage(lang);
    if (!langItems.isEmpty())
        items = lang < langItems.size() ? langItems.at(lang) : langItems.at(0);
}

void TSelectNode::SaveToFile(TIniFile &ini) const
{
    // The item's text in the current language goes to the file, and reading matches it against the
    // current language's items.
    ini.writeString(ParentSection(), identifier, ItemText(value));
}

// A text that is not an item leaves the default in place (through SetStr's reset) and is noted as
// a fault with the default item's text.
void TSelectNode::ReadFromFile(const TIniFile &ini)
{
    const QString text = ini.readString(ParentSection(), identifier, ItemText(defaultValue));
    QString dropped;
    if (!SetStr(text, dropped, -1, -1))
        ini.noteBadValue(ParentSection(), identifier, text, ItemText(defaultValue));
}

// ---------------------------------------------------------------------------------------------
// TLanguageNode

namespace {
// Builds a single item list of "name|number" entries, one per language; being one list, every
// language sees the same entries.
TStringArrArr LanguageItems(const QList<TSettingsLanguage> &langs)
{
    QStringList list;
    for (TSettingsLanguage l : langs)
        list << QStringLiteral("%1|%2").arg(SettingsLanguageName(l), QString::number(int(l)));
    return {list};
}
} // namespace

TLanguageNode::TLanguageNode(const QString &identifier_, const QStringList &captions_,
                             const QList<TSettingsLanguage> &langs_, int deflt)
    : TSpinNode(identifier_, captions_, LanguageItems(langs_), deflt), langs(langs_)
{}

// The name comes from the stored number, not from the item list.
QString TLanguageNode::GetStr(int x, int y) const
{
    CheckPosition(x, y);
    return SettingsLanguageName(value);
}

// Storing a language switches the whole tree: through the owner when there is one (so the dialog
// can relabel), else from the root. A negative index raises here rather than returning false.
bool TLanguageNode::SetInt(int val, QString &, int x, int y)
{
    CheckPosition(x, y);
    if (val < 0)
        throw TSettingsError(QCoreApplication::translate("TSettingsNode", "Sprachindex muss >= 0 sein"));
    value = val;
    if (TSettings *owner = Owner())
        owner->SetLanguage(val);
    else
        Root()->SetLanguage(val);
    return true;
}

// Matches by language name and stores the language's own number, not its position in langs; an
// unknown name returns false and leaves errMsg untouched.
bool TLanguageNode::SetStr(const QString &val, QString &errMsg, int x, int y)
{
    CheckPosition(x, y);
    for (TSettingsLanguage l : langs)
        if (SettingsLanguageName(l) == val)
            return SetInt(int(l), errMsg, x, y);
    return false;
}

void TLanguageNode::SaveToFile(TIniFile &ini) const
{
    // Writes the language name rather than the number.
    ini.writeString(ParentSection(), identifier, GetStr(-1, -1));
}

void TLanguageNode::ReadFromFile(const TIniFile &ini)
{
    // a missing key or an unknown name leaves the language as it is
    const QString text = ini.readString(ParentSection(), identifier, QString());
    // When no name matches, the fault note carries the current language's name as the value kept.
    QString dropped;
    if (!SetStr(text, dropped, -1, -1))
        ini.noteBadValue(ParentSection(), identifier, text, GetStr(-1, -1));
}

// ---------------------------------------------------------------------------------------------
// TInfoNode

TInfoNode::TInfoNode(const QString &identifier_, const QStringList &captions_, const QStringList &texts)
    : TSingleValueNode(identifier_, captions_), rtfTexts(texts), curText(texts.isEmpty() ? QString() : texts.at(0))
{}

QString TInfoNode::GetStr(int x, int y) const
{
    CheckPosition(x, y);
    return curText;
}

// The set text lasts only until the next language switch, which replaces it with that language's
// text.
bool TInfoNode::SetStr(const QString &val, QString &, int x, int y)
{
    CheckPosition(x, y);
    curText = val;
    return true;
}

void TInfoNode::SetLanguage(int lang)
{
    TSingleValueNode::SetLanguage(lang);
    if (!rtfTexts.isEmpty())
        curText = lang < rtfTexts.size() ? rtfTexts.at(lang) : rtfTexts.at(0);
}

// ---------------------------------------------------------------------------------------------
// TMultiValueNode

int TMultiValueNode::GetIntP(const QString &, int, int) const
{
    // Multi-value nodes raise for every path access by default; the table and port nodes override
    // only the types they serve, so e.g. reading a table as Boolean ends here.
    Raise(smCannotGetType, {TypeInteger});
}
QString TMultiValueNode::GetStrP(const QString &, int, int) const
{
    Raise(smCannotGetType, {TypeString});
}
bool TMultiValueNode::GetBoolP(const QString &, int, int) const
{
    Raise(smCannotGetType, {TypeBoolean});
}
double TMultiValueNode::GetFloatP(const QString &, int, int) const
{
    Raise(smCannotGetType, {TypeFloat});
}
bool TMultiValueNode::SetIntP(const QString &, int, QString &, int, int)
{
    Raise(smCannotSetType, {TypeInteger});
}
bool TMultiValueNode::SetStrP(const QString &, const QString &, QString &, int, int)
{
    Raise(smCannotSetType, {TypeString});
}
bool TMultiValueNode::SetBoolP(const QString &, bool, QString &, int, int)
{
    Raise(smCannotSetType, {TypeBoolean});
}
bool TMultiValueNode::SetFloatP(const QString &, double, QString &, int, int)
{
    Raise(smCannotSetType, {TypeFloat});
}

// ---------------------------------------------------------------------------------------------
// TFloatTableNode

TFloatTableNode::TFloatTableNode(const QString &identifier_, const QStringList &captions_, int cols_, int rows_,
                                 const TStringArrArr &colCaps_, const QList<TFloatArr> &defaults_, int decimals_,
                                 const TFloatArr &minVals_, const TFloatArr &maxVals_)
    : TMultiValueNode(identifier_, captions_), rows(qMax(0, rows_)), cols(qMax(0, cols_)), decimals(decimals_)
{
    // Cells are stored column first, values[col][row]; missing defaults become 0 and missing
    // column bounds become minus and plus infinity, so short input lists never leave a cell unset.
    for (int c = 0; c < cols; ++c) {
        TFloatArr column;
        for (int r = 0; r < rows; ++r) {
            double d = 0;
            if (c < defaults_.size() && r < defaults_.at(c).size())
                d = defaults_.at(c).at(r);
            column << d;
        }
        defaults << column;
        minVals << (c < minVals_.size() ? minVals_.at(c) : -INFINITY);
        maxVals << (c < maxVals_.size() ? maxVals_.at(c) : INFINITY);
    }
    // Current values start as a copy of the padded defaults.
    values = defaults;
    if (!colCaps_.isEmpty()) {
        // Each language's column captions are padded with empty texts or cut to exactly cols
        // entries.
        for (const QStringList &lang : colCaps_) {
            QStringList caps;
            for (int c = 0; c < cols; ++c)
                caps << (c < lang.size() ? lang.at(c) : QString());
            colLangCaps << caps;
        }
        // colCaps shows the first language until SetLanguage picks another.
        colCaps = colLangCaps.at(0);
    }
}

// Takes coordinates either from the path or from x/y, never both. "2/3" gives x 2, y 3; "2" gives
// x 2, y -1; "/" leaves x and y as passed; three parts or a non-number raise.
void TFloatTableNode::ParseCoords(const QString &path, int &x, int &y) const
{
    if (path.isEmpty())
        return;
    if (x >= 0 || y >= 0)
        Raise(smCoordsTwice);
    const QStringList parts = SplitDropEmpty(path);
    if (parts.isEmpty())
        return;
    if (parts.size() > 2)
        Raise(smTooManyParams);
    if (!ParseDecimalInt(parts.at(0), x))
        Raise(smCoordNotInt, {QStringLiteral("X")});
    y = -1;
    if (parts.size() == 2 && !ParseDecimalInt(parts.at(1), y))
        Raise(smCoordNotInt, {QStringLiteral("Y")});
}

// A list (one row) accepts y -1 as row 0, so "List/4" reads cell x 4, y 0; every other cell must
// lie inside cols by rows.
void TFloatTableNode::CheckCell(int x, int &y) const
{
    if (rows == 1 && y == -1)
        y = 0;
    if (x < 0 || x >= cols || y < 0 || y >= rows)
        Raise(smOutOfRange);
}

double TFloatTableNode::GetFloat(int x, int y) const
{
    CheckCell(x, y);
    return values.at(x).at(y);
}

QString TFloatTableNode::GetStr(int x, int y) const
{
    CheckCell(x, y);
    return FormatFixed(values.at(x).at(y), decimals);
}

bool TFloatTableNode::SetFloat(double val, QString &errMsg, int x, int y)
{
    CheckCell(x, y);
    if (!CheckCellValue(x, val, errMsg))
        return false;
    // The check runs before the write, so a rejected value leaves the cell unchanged.
    values[x][y] = val;
    return true;
}

// Bounds are per column; NaN is tested first for the same reason as in TFloatNode.
bool TFloatTableNode::CheckCellValue(int x, double val, QString &errMsg) const
{
    if (std::isnan(val)) {
        errMsg = Msg(smInvalidFloat);
        return false;
    }
    if (val < minVals.at(x)) {
        errMsg = Msg(smFloatTooSmall, {FormatFixed(minVals.at(x), decimals)});
        return false;
    }
    if (val > maxVals.at(x)) {
        errMsg = Msg(smFloatTooLarge, {FormatFixed(maxVals.at(x), decimals)});
        return false;
    }
    return true;
}

// Integer reads give only the table's size: "count" (for lists only), "cols" or "rows", matched
// case-insensitively, with no coordinates allowed. For a 3-by-1 list "Count" gives 3; for a 3-by-2
// table it raises.
int TFloatTableNode::GetIntP(const QString &path, int x, int y) const
{
    if (x >= 0 || y >= 0)
        Raise(smCoordsTwice);
    const QStringList parts = SplitDropEmpty(path);
    if (parts.size() > 1)
        Raise(smPathTooLong);
    const QString name = parts.isEmpty() ? QString() : parts.at(0);
    const QString lower = name.toLower();
    if (lower == u"count" && rows == 1)
        return cols;
    if (lower == u"cols")
        return cols;
    if (lower == u"rows")
        return rows;
    Raise(smCannotAccessAs, {name, TypeInteger});
}

QString TFloatTableNode::GetStrP(const QString &path, int x, int y) const
{
    ParseCoords(path, x, y);
    return GetStr(x, y);
}

double TFloatTableNode::GetFloatP(const QString &path, int x, int y) const
{
    ParseCoords(path, x, y);
    return GetFloat(x, y);
}

bool TFloatTableNode::SetFloatP(const QString &path, double val, QString &errMsg, int x, int y)
{
    ParseCoords(path, x, y);
    return SetFloat(val, errMsg, x, y);
}

void TFloatTableNode::SetLanguage(int lang)
{
    TMultiValueNode::SetLanguage(lang);
    if (!colLangCaps.isEmpty())
        colCaps = lang < colLangCaps.size() ? colLangCaps.at(lang) : colLangCaps.at(0);
}

void TFloatTableNode::SaveToFile(TIniFile &ini) const
{
    // The table's own path is its INI section, with one key per cell named "column-row", e.g.
    // "2-0".
    const QString section = ToString();
    for (int c = 0; c < cols; ++c)
        for (int r = 0; r < rows; ++r)
            ini.writeString(section, QStringLiteral("%1-%2").arg(QString::number(c), QString::number(r)),
                            FloatToIniText(values.at(c).at(r)));
}

void TFloatTableNode::ReadFromFile(const TIniFile &ini)
{
    // Each cell falls back to its own default when absent or unreadable, and each unreadable cell
    // is noted separately.
    const QString section = ToString();
    for (int c = 0; c < cols; ++c)
        for (int r = 0; r < rows; ++r)
            values[c][r] =
                ReadIniFloat(ini, section, QStringLiteral("%1-%2").arg(QString::number(c), QString::number(r)),
                             defaults.at(c).at(r));
}

// ---------------------------------------------------------------------------------------------
// TComPortNode

TComPortNode::TComPortNode(const QString &identifier_, const QStringList &captions_, const QString &comPort,
                           const QString &baudRate, bool log, int timeOut, int interval, bool withBaud_)
    : TMultiValueNode(identifier_, captions_), withBaud(withBaud_)
{
    // Defaults and values are held field by field as port, baud rate, logging switch, time-out,
    // interval.
    defaults = {comPort, baudRate, log, timeOut, interval};
    values = defaults;
}

TComPortNode::~TComPortNode() = default;

// Every change of the logging switch goes through here so the atomic mirror read by the order
// worker's thread stays equal to the node's value.
void TComPortNode::SetLog(bool log)
{
    values.Log = log;
    if (FLogMirror)
        FLogMirror->store(log, std::memory_order_relaxed);
}

// Routes the Log field through SetLog so a full replacement also updates the mirror.
void TComPortNode::SetValues(const TComPortVals &vals)
{
    values = vals;
    SetLog(vals.Log);
}

// Pushes the current value at once, so the mirror is right even before the next change; a null
// mirror detaches it.
void TComPortNode::SetLogMirror(std::atomic<bool> *mirror)
{
    FLogMirror = mirror;
    if (FLogMirror)
        FLogMirror->store(values.Log, std::memory_order_relaxed);
}

// The port node is one-dimensional: fields are chosen by x, and any non-negative y raises.
void TComPortNode::CheckIndexY(int y) const
{
    if (y >= 0)
        Raise(smComOnlyYNegative);
}

void TComPortNode::RaiseNoField(const char *typeName, int x) const
{
    Raise(smComNoField, {QString::fromLatin1(typeName), QString::number(x)});
}

bool TComPortNode::GetBool(int x, int y) const
{
    CheckIndexY(y);
    if (x != fLog)
        RaiseNoField("Boolean", x);
    return values.Log;
}

int TComPortNode::GetInt(int x, int y) const
{
    CheckIndexY(y);
    if (x == fTimeOut)
        return values.TimeOut;
    if (x == fInterval)
        return values.Interval;
    RaiseNoField("Integer", x);
}

// Every field can be read as text, with the switch as "True"/"False" and numbers in decimal.
QString TComPortNode::GetStr(int x, int y) const
{
    CheckIndexY(y);
    switch (x) {
    case fComPort: return values.ComPort;
    case fBaudRate: return values.BaudRate;
    case fLog: return values.Log ? QStringLiteral("True") : QStringLiteral("False");
    case fTimeOut: return QString::number(values.TimeOut);
    case fInterval: return QString::number(values.Interval);
    default: RaiseNoField("String", x);
    }
}

bool TComPortNode::SetBool(bool val, QString &, int x, int y)
{
    CheckIndexY(y);
    if (x != fLog)
        RaiseNoField("Boolean", x);
    SetLog(val);
    return true;
}

// Time-out and interval are stored without a range check.
bool TComPortNode::SetInt(int val, QString &, int x, int y)
{
    CheckIndexY(y);
    if (x == fTimeOut)
        values.TimeOut = val;
    else if (x == fInterval)
        values.Interval = val;
    else
        RaiseNoField("Integer", x);
    return true;
}

bool TComPortNode::SetStr(const QString &val, QString &, int x, int y)
{
    CheckIndexY(y);
    if (x == fComPort)
        values.ComPort = val;
    else if (x == fBaudRate)
        values.BaudRate = val;
    else
        RaiseNoField("String", x);
    return true;
}

// An empty path with a non-negative x passes x through unchecked, and the typed accessor then
// checks the field. A name must match one of the allowed fields exactly (case-sensitive); "Log" as
// text is allowed for reading but not writing. The names array is indexed by field number.
int TComPortNode::FieldByName(const QString &path, int x, const char *typeName,
                              std::initializer_list<Field> allowed) const
{
    if (path.isEmpty() && x >= 0)
        return x;
    static const char *const names[] = {"ComPort", "BaudRate", "Log", "TimeOut", "Interval"};
    for (Field f : allowed)
        if (path == QLatin1String(names[f]))
            return f;
    Raise(smCannotAccessAs, {path, QString::fromLatin1(typeName)});
}

int TComPortNode::GetIntP(const QString &path, int x, int y) const
{
    return GetInt(FieldByName(path, x, "Integer", {fTimeOut, fInterval}), y);
}

QString TComPortNode::GetStrP(const QString &path, int x, int y) const
{
    return GetStr(FieldByName(path, x, "String", {fComPort, fBaudRate, fLog, fTimeOut, fInterval}), y);
}

bool TComPortNode::GetBoolP(const QString &path, int x, int y) const
{
    return GetBool(FieldByName(path, x, "Boolean", {fLog}), y);
}

bool TComPortNode::SetIntP(const QString &path, int val, QString &errMsg, int x, int y)
{
    return SetInt(val, errMsg, FieldByName(path, x, "Integer", {fTimeOut, fInterval}), y);
}

bool TComPortNode::SetStrP(const QString &path, const QString &val, QString &errMsg, int x, int y)
{
    return SetStr(val, errMsg, FieldByName(path, x, "String", {fComPort, fBaudRate}), y);
}

bool TComPortNode::SetBoolP(const QString &path, bool val, QString &errMsg, int x, int y)
{
    return SetBool(val, errMsg, FieldByName(path, x, "Boolean", {fLog}), y);
}

// The baud rate key is written only for nodes that have one, so such files do not get the key.
void TComPortNode::SaveToFile(TIniFile &ini) const
{
    const QString section = ToString();
    ini.writeString(section, QStringLiteral("ComPort"), values.ComPort);
    if (withBaud)
        ini.writeString(section, QStringLiteral("BaudRate"), values.BaudRate);
    ini.writeBool(section, QStringLiteral("Log"), values.Log);
    ini.writeInteger(section, QStringLiteral("TimeOut"), values.TimeOut);
    ini.writeInteger(section, QStringLiteral("Interval"), values.Interval);
}

// Without a baud rate the current value is kept rather than read; the logging switch goes through
// SetLog so the mirror follows the file.
void TComPortNode::ReadFromFile(const TIniFile &ini)
{
    const QString section = ToString();
    values.ComPort = ini.readString(section, QStringLiteral("ComPort"), defaults.ComPort);
    if (withBaud)
        values.BaudRate = ini.readString(section, QStringLiteral("BaudRate"), defaults.BaudRate);
    SetLog(ini.readBool(section, QStringLiteral("Log"), defaults.Log));
    values.TimeOut = ini.readInteger(section, QStringLiteral("TimeOut"), defaults.TimeOut);
    values.Interval = ini.readInteger(section, QStringLiteral("Interval"), defaults.Interval);
}

// ---------------------------------------------------------------------------------------------
// Reading the editor frames of the settings dialog. A node parses and checks what its frame
// holds; OnFrameExit only checks, SaveValue stores what passed. Without a frame both do nothing.

bool ParseFloatInput(const QString &text, double &val)
{
    // both separators are taken, whatever the language shows
    const QString sep = QLocale().decimalPoint();
    // Both '.' and ',' become the locale's decimal point, so "0.5" and "0,5" give 0.5 whatever the
    // language; with group separators rejected, input using one separator for grouping fails.
    QString t = text.trimmed();
    t.replace(u'.', sep);
    t.replace(u',', sep);
    QLocale loc;
    loc.setNumberOptions(loc.numberOptions() | QLocale::RejectGroupSeparator);
    bool ok = false;
    const double v = loc.toDouble(t, &ok);
    if (!ok || std::isnan(v))
        return false;
    val = v;
    return true;
}

// Surrounding spaces are allowed; the rest must be a plain decimal integer.
bool ParseIntInput(const QString &text, int &val)
{
    return ParseDecimalInt(text.trimmed(), val);
}

// Sets or clears the node's error flag, shows or hides the frame's error line, and lets the owner
// refresh the dialog's marks; returns ok so callers can end with it.
bool TValueNode::FinishRead(bool ok, const QString &errMsg)
{
    error = !ok;
    if (frame)
        frame->ShowError(ok ? QString() : errMsg);
    if (TSettings *owner = Owner())
        owner->UpdateErrorStates();
    return ok;
}

// Only checks the input and updates the error state; nothing is stored here.
bool TStringNode::ReadFrame(QString &val)
{
    if (!frame)
        return false;
    val = frame->InputText();
    QString msg;
    const bool ok = CheckValue(val, msg);
    return FinishRead(ok, msg);
}

// Stores only input that passed ReadFrame; SetStr checks it once more.
void TStringNode::SaveValue()
{
    QString val;
    if (!frame || !ReadFrame(val))
        return;
    QString msg;
    SetStr(val, msg, -1, -1);
}

// Leaving the editor only checks the input and updates the error marks.
void TStringNode::OnFrameExit(QObject *)
{
    QString val;
    if (frame)
        ReadFrame(val);
}

bool TIntegerNode::ReadFrame(int &val)
{
    if (!frame)
        return false;
    QString msg;
    // A text that is not an integer gets the integer message; only a number is then range-checked.
    bool ok = ParseIntInput(frame->InputText(), val);
    if (!ok)
        msg = Msg(smInvalidInt);
    else
        ok = CheckRange(val, msg);
    return FinishRead(ok, msg);
}

void TIntegerNode::SaveValue()
{
    int val = 0;
    if (!frame || !ReadFrame(val))
        return;
    QString msg;
    SetInt(val, msg, -1, -1);
}

void TIntegerNode::OnFrameExit(QObject *)
{
    int val = 0;
    if (frame)
        ReadFrame(val);
}

bool TFloatNode::ReadFrame(double &val)
{
    if (!frame)
        return false;
    const QString text = frame->InputText();
    QString msg;
    bool ok = ParseFloatInput(text, val);
    if (!ok) {
        msg = Msg(smInvalidFloat);
    } else {
        // Unchanged display text keeps the exact stored value, so opening and saving the dialog
        // does not round it: a stored 1.23456 shown as "1.23" stays 1.23456.
        if (text.trimmed() == FormatFixed(value, decimals))
            val = value;
        ok = CheckRange(val, msg);
    }
    return FinishRead(ok, msg);
}

void TFloatNode::SaveValue()
{
    double val = 0;
    if (!frame || !ReadFrame(val))
        return;
    QString msg;
    SetFloat(val, msg, -1, -1);
}

void TFloatNode::OnFrameExit(QObject *)
{
    double val = 0;
    if (frame)
        ReadFrame(val);
}

void TBooleanNode::SaveValue()
{
    if (!frame)
        return;
    QString msg;
    // A check box cannot be invalid, so its state is stored without a check.
    SetBool(frame->InputBool(), msg, -1, -1);
}

void TSelectNode::SaveValue()
{
    if (!frame)
        return;
    QString msg;
    // The frame's -1 for "no item chosen" is stored as is, since SetInt accepts negative indexes.
    SetInt(frame->InputInt(), msg, -1, -1);
}

void TLanguageNode::SaveValue()
{
    if (!frame)
        return;
    // A negative entry is skipped because SetInt would raise for it.
    const int lang = frame->InputInt();
    if (lang < 0)
        return;
    QString msg;
    SetInt(lang, msg, -1, -1);
}

bool TFloatTableNode::ReadFrame(bool store)
{
    if (!frame)
        return false;
    // Old marks are cleared before a new pass, which marks at most one cell.
    frame->ClearHighlights();
    for (int c = 0; c < cols; ++c) {
        for (int r = 0; r < rows; ++r) {
            const QString text = frame->InputText(c, r);
            double v = 0;
            QString msg;
            bool ok = ParseFloatInput(text, v);
            if (!ok) {
                msg = Msg(smInvalidFloat);
            } else {
                // As for single floats, an unchanged cell text keeps the exact stored value.
                if (text.trimmed() == FormatFixed(values.at(c).at(r), decimals))
                    v = values.at(c).at(r);
                ok = CheckCellValue(c, v, msg);
            }
            // The pass stops at the first bad cell, marks it and reports its message; with store
            // set, cells read before it have already been written.
            if (!ok) {
                frame->HighlightCell(c, r, true);
                return FinishRead(false, msg);
            }
            if (store)
                values[c][r] = v;
            // Each good cell clears the node's error state, so the state after a full pass means
            // "no bad cell".
            FinishRead(true, QString());
        }
    }
    return true;
}

void TFloatTableNode::SaveValue()
{
    if (frame)
        ReadFrame(true);
}

void TFloatTableNode::OnFrameExit(QObject *)
{
    if (frame)
        ReadFrame(false);
}

bool TComPortNode::ReadFrame(TComPortVals &vals)
{
    if (!frame)
        return false;
    // Starting from the current values keeps the baud rate of nodes without one.
    vals = values;
    vals.ComPort = frame->InputText(fComPort);
    if (withBaud)
        vals.BaudRate = frame->InputText(fBaudRate);
    vals.Log = frame->InputBool();
    QStringList msgs;
    // Both number fields are checked and their messages joined, so the error line names every bad
    // field at once.
    if (!ParseIntInput(frame->InputText(fTimeOut), vals.TimeOut))
        msgs << Msg(smComInvalidInt, {Msg(smTimeoutLabel)});
    if (!ParseIntInput(frame->InputText(fInterval), vals.Interval))
        msgs << Msg(smComInvalidInt, {Msg(smIntervalLabel)});
    return FinishRead(msgs.isEmpty(), msgs.join(QStringLiteral(", ")));
}

void TComPortNode::SaveValue()
{
    TComPortVals vals;
    // Values are replaced only when the whole editor passed.
    if (frame && ReadFrame(vals))
        SetValues(vals);
}

void TComPortNode::OnFrameExit(QObject *)
{
    TComPortVals vals;
    if (frame)
        ReadFrame(vals);
}
