// Editor of a float table or list: a caption, a grid with a header row (and a row-number
// column when the table has more than one row) and the error line below. Every edit of a cell
// fires the exit event, so the whole table is checked after each change; rejected cells are
// painted light red.
#pragma once

#include "settings/windows/frames/nodeframe.h"

#include <QList>
#include <QStringList>

class QLabel;
class QTableWidget;
class TFloatTableNode;

class TTableFrame : public TNodeFrame
{
    Q_OBJECT
public:
    static constexpr int RowHeight = 16;
    static constexpr int FixedColWidth = 30;

    TTableFrame(TFloatTableNode &node, TFrameHost &host, QWidget *parent = nullptr);

    // Shapes the grid for cols x rows data cells and clears every mark.
    void setCount(int cols, int rows);
    // Data cells count from 0, after the header row and the row-number column.
    QString getString(int x, int y) const;
    void setString(int x, int y, const QString &text);
    // Captions of the data columns' header cells.
    void setCaptions(const QStringList &captions);
    void unhilightAll();
    void hilightCell(int x, int y, bool on);
    bool isHilighted(int x, int y) const;
    int DataCols() const { return FCols; }
    int DataRows() const { return FRows; }
    // Every data column gets the same share of the grid's width.
    void EqualizeColumns();

    void LoadValue() override;
    void Relabel(const QString &caption) override;
    QString InputText(int x = -1, int y = -1) const override { return getString(x, y); }
    void ClearHighlights() override { unhilightAll(); }
    void HighlightCell(int x, int y, bool on) override { hilightCell(x, y, on); }

    QLabel *Label1 = nullptr;
    QTableWidget *StringGrid1 = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int RowPixels() const;
    void FitHeight();

    int FCols = 0;
    int FRows = 0;
    QList<bool> FHilight;
    bool FLoading = false;
};
