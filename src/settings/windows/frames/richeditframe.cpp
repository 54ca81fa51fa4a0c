/*
 * Shows a TInfoNode's text read-only, sized to fit without scroll bars. LoadValue picks the
 * format: text that begins with an RTF header is reduced to plain text by RtfToPlainText, text
 * that looks like HTML is shown as rich text, anything else as plain text. FitHeight sets the
 * edit's and the frame's heights from the laid-out document, and runs again on each resize and
 * each change of the document's size.
 */
#include "settings/windows/frames/richeditframe.h"

#include "settings/settingsnodes.h"

#include <QAbstractTextDocumentLayout>
#include <QGroupBox>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Windows-1252 in 0x80..0x9F; the rest of the byte range is Latin-1.
QChar Cp1252(int b)
{
    // Bytes 0x80..0x9F index this table at b - 0x80; any other byte becomes the character of the
    // same value.
    static const char16_t high[32] = {0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x8D,   0x017D, 0x8F,
                                      0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};
    if (b >= 0x80 && b < 0xA0)
        return QChar(high[b - 0x80]);
    return QChar(b);
}

// A group that starts with one of these control words holds no visible text; its content is
// skipped up to its closing brace.
bool IsSkippedDestination(const QString &word)
{
    static const QStringList skipped{
        QStringLiteral("fonttbl"),  QStringLiteral("colortbl"),  QStringLiteral("stylesheet"),
        QStringLiteral("info"),     QStringLiteral("pict"),      QStringLiteral("header"),
        QStringLiteral("footer"),   QStringLiteral("listtable"), QStringLiteral("listoverridetable"),
        QStringLiteral("generator")};
    return skipped.contains(word);
}

} // namespace

QString RtfToPlainText(const QString &rtf)
{
    QString out;
    // Holds the skip state of each open group: '{' saves it, '}' restores it, so skipping ends
    // with the group that began it; a '}' with nothing open clears it.
    QList<bool> stack;
    bool skip = false;
    int ucSkip = 1;
    int pendingSkip = 0; // characters standing in for a \u character
    const int n = int(rtf.size());
    int i = 0;
    auto put = [&](QChar c) {
        if (pendingSkip > 0) {
            --pendingSkip;
            return;
        }
        if (!skip)
            out += c;
    };
    while (i < n) {
        const QChar c = rtf.at(i);
        if (c == u'{') {
            stack.push_back(skip);
            ++i;
            pendingSkip = 0;
        } else if (c == u'}') {
            skip = stack.isEmpty() ? false : stack.takeLast();
            ++i;
            pendingSkip = 0;
        } else if (c == u'\r' || c == u'\n') {
            ++i;
        } else if (c == u'\\') {
            ++i;
            if (i >= n)
                break;
            const QChar d = rtf.at(i);
            if (d == u'\\' || d == u'{' || d == u'}') {
                put(d);
                ++i;
            } else if (d == u'\'') {
                bool ok = false;
                const int b = rtf.mid(i + 1, 2).toInt(&ok, 16);
                i += 3;
                if (ok)
                    put(Cp1252(b));
            } else if (d == u'*') {
                skip = true;
                ++i;
            } else if (d.isLetter()) {
                // A control word is its letters, an optional parameter of '-' or a digit followed
                // by digits, and at most one space that belongs to it: \fs24 Hello gives word fs,
                // parameter 24, and the text resumes at H.
                int j = i;
                while (j < n && rtf.at(j).isLetter())
                    ++j;
                const QString word = rtf.mid(i, j - i);
                int k = j;
                if (k < n && (rtf.at(k) == u'-' || rtf.at(k).isDigit())) {
                    ++k;
                    while (k < n && rtf.at(k).isDigit())
                        ++k;
                }
                const QString paramText = rtf.mid(j, k - j);
                bool hasParam = false;
                const int param = paramText.toInt(&hasParam);
                if (k < n && rtf.at(k) == u' ')
                    ++k;
                i = k;
                pendingSkip = 0;
                if (word == u"par" || word == u"line")
                    put(u'\n');
                else if (word == u"tab")
                    put(u'\t');
                else if (word == u"uc" && hasParam)
                    ucSkip = param;
                else if (word == u"u" && hasParam) {
                    put(QChar(char16_t(param < 0 ? param + 65536 : param)));
                    pendingSkip = ucSkip;
                } else if (IsSkippedDestination(word))
                    skip = true;
            } else {
                // a control symbol such as \~ (hard space) or \- (optional hyphen)
                if (d == u'~')
                    put(u' ');
                ++i;
            }
        } else {
            put(c);
            ++i;
        }
    }
    // Line breaks from a final \par are dropped.
    while (out.endsWith(u'\n'))
        out.chop(1);
    return out;
}

TRichEditFrame::TRichEditFrame(TInfoNode &node, TFrameHost &host, QWidget *parent) : TNodeFrame(node, host, parent)
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    outer->addWidget(GroupBox1);
    auto *lay = new QVBoxLayout(GroupBox1);
    lay->setContentsMargins(8, 2, 8, 4);
    RichEdit1 = new QTextEdit(GroupBox1);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setReadOnly(true);
    RichEdit1->setFrameShape(QFrame::NoFrame);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    RichEdit1->viewport()->setAutoFillBackground(false);
    lay->addWidget(RichEdit1);
    connect(RichEdit1->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            [this] { FitHeight(); });
}

void TRichEditFrame::LoadValue()
{
    const QString text = FNode.GetStr(-1, -1);
    if (text.trimmed().startsWith(QLatin1String("{\\rtf")))
        RichEdit1->setPlainText(RtfToPlainText(text));
    else if (Qt::mightBeRichText(text))
        RichEdit1->setHtml(text);
    else
        RichEdit1->setPlainText(text);
    FitHeight();
}

void TRichEditFrame::Relabel(const QString &caption)
{
    FCaption = caption;
    GroupBox1->setTitle(caption);
    // the text follows the language
    if (!RichEdit1->document()->isEmpty() || !FNode.GetStr(-1, -1).isEmpty())
        LoadValue();
}

void TRichEditFrame::resizeEvent(QResizeEvent *event)
{
    TNodeFrame::resizeEvent(event);
    FitHeight();
}

void TRichEditFrame::FitHeight()
{
    QTextDocument *doc = RichEdit1->document();
    // The document wraps at the viewport's width so its height counts wrapped lines; before layout
    // the width is 0 and the old text width stays.
    const int width = RichEdit1->viewport()->width();
    if (width > 0)
        doc->setTextWidth(width);
    const int textHeight = int(std::ceil(doc->size().height()));
    // At least one line plus both margins: font height 16 and margin 4 give 24.
    const int editHeight = qMax(textHeight, RichEdit1->fontMetrics().height() + 2 * int(doc->documentMargin()));
    // Heights are set only when they change, since setting them resizes widgets and can lead back
    // here through resizeEvent or documentSizeChanged.
    if (RichEdit1->height() != editHeight)
        RichEdit1->setFixedHeight(editHeight);
    // the text's height and 20 for the group box around it
    const int h = qMax(editHeight + 20, GroupBox1->sizeHint().height());
    if (height() != h)
        setFixedHeight(h);
}
