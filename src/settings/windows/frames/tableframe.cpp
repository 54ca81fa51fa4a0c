/*
 * Edits a float table: a caption label, a QTableWidget with one item per data cell, and an error
 * frame below. setCount shapes the grid and clears the marks. LoadValue then fills the cells
 * through setString, which raises FLoading so that writes made by the code do not fire the exit
 * event. Edits made by the user reach FireExit through itemChanged. Cell marks are stored row by
 * row in FHilight and painted by the delegate. The grid's height follows the row count, and the
 * event filter re-divides the column widths each time the grid is resized.
 */
#include "settings/windows/frames/tableframe.h"

#include "settings/settingsnodes.h"
#include "settings/windows/frames/errorframe.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Paints a marked cell light red with its text 2 pixels in from the left and top edge.
class THilightDelegate : public QStyledItemDelegate
{
public:
    THilightDelegate(TTableFrame *frame) : QStyledItemDelegate(frame), FFrame(frame) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The index gives column and row, which match the frame's x and y.
        if (!FFrame->isHilighted(index.column(), index.row())) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        painter->save();
        painter->fillRect(option.rect, QColor(255, 85, 85));
        painter->setPen(option.palette.color(QPalette::Text));
        painter->setFont(option.font);
        painter->drawText(option.rect.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                          index.data(Qt::DisplayRole).toString());
        painter->restore();
    }

private:
    TTableFrame *FFrame;
};

} // namespace

TTableFrame::TTableFrame(TFloatTableNode &node, TFrameHost &host, QWidget *parent) : TNodeFrame(node, host, parent)
{
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 2, 0, 2);
    lay->setSpacing(2);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    StringGrid1 = new QTableWidget(this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    // No scroll bars are needed: FitHeight makes the grid tall enough for every row, and
    // EqualizeColumns fits the columns to its width.
    StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->setItemDelegate(new THilightDelegate(this));
    StringGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    StringGrid1->horizontalHeader()->setMinimumSectionSize(8);
    StringGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    StringGrid1->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    StringGrid1->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The filter catches the grid's resize events so the column widths can be recomputed.
    StringGrid1->installEventFilter(this);
    ErrorFrame1 = new TErrorFrame(this);
    QSizePolicy sp = ErrorFrame1->sizePolicy();
    // The hidden error frame keeps its space, so the frame's height does not jump when an error
    // line appears or goes.
    sp.setRetainSizeWhenHidden(true);
    ErrorFrame1->setSizePolicy(sp);
    lay->addWidget(Label1);
    lay->addWidget(StringGrid1);
    lay->addWidget(ErrorFrame1);
    // itemChanged also fires for text set by the code. FLoading filters those calls out, so only
    // user edits fire the exit event.
    connect(StringGrid1, &QTableWidget::itemChanged, this, [this] {
        if (!FLoading)
            FireExit();
    });
}

int TTableFrame::RowPixels() const
{
    // For example, a font 13 pixels high gives 16 (the minimum), and a font 18 pixels high gives
    // 20.
    return qMax(RowHeight, fontMetrics().height() + 2);
}

void TTableFrame::setCount(int cols, int rows)
{
    // FLoading stays raised while the items are cleared and recreated, so no item signal fires the
    // exit event during the reshape.
    FLoading = true;
    // Negative counts become 0.
    FCols = qMax(0, cols);
    FRows = qMax(0, rows);
    StringGrid1->clear();
    StringGrid1->setColumnCount(FCols);
    StringGrid1->setRowCount(FRows);
    QStringList heads;
    for (int c = 0; c < FCols; ++c)
        heads << QString::number(c + 1);
    StringGrid1->setHorizontalHeaderLabels(heads);
    // A single-row table has no row-number column, so its cells start at the grid's left edge.
    if (FRows > 1) {
        QStringList rowHeads;
        for (int r = 0; r < FRows; ++r)
            rowHeads << QString::number(r + 1);
        StringGrid1->setVerticalHeaderLabels(rowHeads);
        StringGrid1->verticalHeader()->show();
        StringGrid1->verticalHeader()->setFixedWidth(FixedColWidth);
    } else {
        StringGrid1->verticalHeader()->hide();
    }
    for (int r = 0; r < FRows; ++r)
        for (int c = 0; c < FCols; ++c)
            StringGrid1->setItem(r, c, new QTableWidgetItem);
    const int rh = RowPixels();
    StringGrid1->verticalHeader()->setMinimumSectionSize(rh);
    StringGrid1->verticalHeader()->setDefaultSectionSize(rh);
    StringGrid1->horizontalHeader()->setFixedHeight(rh + 2);
    // There is one mark per cell, at index y * FCols + x, and each starts unset.
    FHilight = QList<bool>(FCols * FRows, false);
    FLoading = false;
    // FitHeight and EqualizeColumns read FRows and FCols, so they run only after the counts are
    // set.
    FitHeight();
    EqualizeColumns();
}

void TTableFrame::FitHeight()
{
    const int frameW = 2 * StringGrid1->frameWidth();
    // header row and data rows, each with its grid line
    const int gridH = (RowPixels() + 2) + FRows * RowPixels() + frameW;
    StringGrid1->setFixedHeight(gridH);
    // The frame's minimum is the label, the grid, the error frame's minimum and 10 pixels for
    // margins and spacing.
    setMinimumHeight(Label1->sizeHint().height() + gridH + ErrorFrame1->minimumHeight() + 10);
}

QString TTableFrame::getString(int x, int y) const
{
    // QTableWidget::item takes row then column, so y comes first. A cell outside the grid gives an
    // empty string.
    const QTableWidgetItem *item = StringGrid1->item(y, x);
    return item ? item->text() : QString();
}

void TTableFrame::setString(int x, int y, const QString &text)
{
    QTableWidgetItem *item = StringGrid1->item(y, x);
    if (!item)
        return;
    // The earlier flag is restored rather than cleared, so a call made while loading leaves the
    // frame in its loading state.
    const bool wasLoading = FLoading;
    FLoading = true;
    item->setText(text);
    FLoading = wasLoading;
}

void TTableFrame::setCaptions(const QStringList &captions)
{
    QStringList heads;
    // Columns without a caption keep their number, and extra captions are ignored.
    for (int c = 0; c < FCols; ++c)
        heads << (c < captions.size() ? captions.at(c) : QString::number(c + 1));
    StringGrid1->setHorizontalHeaderLabels(heads);
}

void TTableFrame::unhilightAll()
{
    FHilight.fill(false);
    StringGrid1->viewport()->update();
}

void TTableFrame::hilightCell(int x, int y, bool on)
{
    // Coordinates outside the grid are ignored, as they are in isHilighted.
    if (x < 0 || y < 0 || x >= FCols || y >= FRows)
        return;
    FHilight[y * FCols + x] = on;
    StringGrid1->viewport()->update();
}

bool TTableFrame::isHilighted(int x, int y) const
{
    if (x < 0 || y < 0 || x >= FCols || y >= FRows)
        return false;
    return FHilight.at(y * FCols + x);
}

void TTableFrame::EqualizeColumns()
{
    if (FCols <= 0)
        return;
    // The data columns share the grid's width less its frame and the row-number column; each
    // section includes its grid line. Taken from the grid itself, since the viewport follows
    // the header's width only later.
    const int fixed = StringGrid1->verticalHeader()->isHidden() ? 0 : FixedColWidth;
    const int avail = StringGrid1->width() - 2 * StringGrid1->frameWidth() - fixed;
    // For example, avail 300 and 4 columns: (300 - 4) / 4 - 0.5 = 73.5, qRound gives 74, and
    // adding 1 gives 75. The four sections then fill exactly 300 pixels.
    const int w = qRound(double(avail - FCols) / FCols - 0.5) + 1;
    // A grid too narrow to give each column a pixel keeps its current sections.
    if (w <= 0)
        return;
    for (int c = 0; c < FCols; ++c)
        StringGrid1->horizontalHeader()->resizeSection(c, w);
}

bool TTableFrame::eventFilter(QObject *watched, QEvent *event)
{
    // The event is passed on, not consumed, so the grid still handles its own resize.
    if (watched == StringGrid1 && event->type() == QEvent::Resize)
        EqualizeColumns();
    return TNodeFrame::eventFilter(watched, event);
}

void TTableFrame::LoadValue()
{
    auto &node = static_cast<TFloatTableNode &>(FNode);
    // The grid is reshaped before filling, and setString writes without firing the exit event.
    setCount(node.cols, node.rows);
    for (int c = 0; c < node.cols; ++c)
        for (int r = 0; r < node.rows; ++r)
            setString(c, r, node.GetStr(c, r));
    // Without column captions the header keeps the numbers that setCount gave it.
    if (!node.colCaps.isEmpty())
        setCaptions(node.colCaps);
}

void TTableFrame::Relabel(const QString &caption)
{
    FCaption = caption;
    Label1->setText(caption);
    auto &node = static_cast<TFloatTableNode &>(FNode);
    // The node's column captions are applied again. FCols > 0 skips this before the grid has been
    // shaped.
    if (!node.colCaps.isEmpty() && FCols > 0)
        setCaptions(node.colCaps);
}
