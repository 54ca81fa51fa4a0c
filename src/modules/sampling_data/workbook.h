// The workbook writer of the spreadsheet exports.
//
// A workbook is opened from a template (.xlsx, .xlsm, .xltx, .xltm) or made blank, cells of its
// first worksheet are set, and it is saved under a new name. The template package is kept as it
// was read: every part except the first worksheet, the workbook part, its relationships and the
// content-type list is copied byte for byte (styles, shared strings, other sheets, a macro
// project). In the first worksheet only <sheetData> and <dimension> are rewritten; they are
// spliced into the part's original text so that namespaces, prefixes and everything around them
// stay as the template had them. calcChain.xml is dropped, the first sheet's formulas lose
// their cached results and the workbook asks for a full recalculation when it is loaded,
// because written cells may replace formulas or change what they read.
//
// New texts are inline strings and always texts: a device text "=1+1" never becomes a formula.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringView>

#include <memory>
#include <vector>

// A rectangle of cell values, filled and then written in one go (the log export writes blocks
// of 100 rows). Texts are escaped when they are set and kept in one buffer, so filling a block
// does not allocate per cell. clear() keeps the memory for the next block.
class TCellBlock
{
public:
    TCellBlock(int rows, int columns);

    int rowCount() const { return FRows; }
    int columnCount() const { return FColumns; }

    // Positions are 1-based inside the block; positions outside are ignored.
    void setText(int row, int col, QStringView text);
    void setInteger(int row, int col, qint64 value);
    void setNumber(int row, int col, double value, int decimals = -1);
    void setEmpty(int row, int col);
    // Every cell empty again.
    void clear();

private:
    friend class TWorkbookWriter;
    struct Value
    {
        quint8 kind = 0; // TWorkbookWriter's value kinds
        qint8 decimals = -1;
        bool preserve = false; // text with leading or trailing white space
        int textOffset = 0;
        int textLength = 0;
        qint64 integer = 0;
        double number = 0;
    };
    Value *at(int row, int col);

    int FRows;
    int FColumns;
    std::vector<Value> FValues;
    QByteArray FText; // escaped UTF-8 of the texts
};

class TWorkbookWriter
{
    Q_DECLARE_TR_FUNCTIONS(TWorkbookWriter)

public:
    TWorkbookWriter();
    ~TWorkbookWriter();
    TWorkbookWriter(const TWorkbookWriter &) = delete;
    TWorkbookWriter &operator=(const TWorkbookWriter &) = delete;

    static constexpr int MaxRows = 1048576;
    static constexpr int MaxColumns = 16384;
    static constexpr int MaxTextLength = 32767; // characters a spreadsheet cell holds

    // Reads a template into memory. False with errorString() for a file that cannot be read,
    // a legacy binary workbook (.xls, .xlsb, encrypted), or a broken package.
    bool openTemplate(const QString &path);
    // A new workbook with one empty sheet, made in memory.
    bool openBlank();
    void close();

    bool isOpen() const;
    bool isBlank() const;
    // The template carries a macro project (vbaProject.bin); it is kept and saved as .xlsm.
    bool hasMacroProject() const;
    // Package path of the first worksheet, e.g. "xl/worksheets/sheet1.xml".
    QString firstSheetPath() const;
    QString errorString() const;

    // Cells of the first sheet, 1-based. False for a position outside the sheet or without an
    // open workbook. A cell that the template had keeps its style; a new cell takes the style
    // of its row (when the row is formatted) or its column. An empty text is an empty value.
    bool setText(int row, int col, QStringView text);
    bool setInteger(int row, int col, qint64 value);
    // decimals >= 0 writes exactly that many decimals, always with a decimal point; below 0 the
    // shortest text that reads back as the same value.
    bool setNumber(int row, int col, double value, int decimals = -1);
    // Removes the cell's value; a styled cell stays as a styled empty cell.
    bool setEmpty(int row, int col);
    // Writes the first rowCount rows of a block (all when -1) with its top left at (row, col).
    // Empty block cells clear the sheet's cells, as writing a block of values does.
    bool writeBlock(int row, int col, const TCellBlock &block, int rowCount = -1);

    // The name under which this workbook can be saved: a workbook with a macro project ends in
    // .xlsm, others in .xlsx or .xlsm. Legacy or template extensions (.xls, .xlm, .xlt, .xltx,
    // .xltm, .xlsb) are replaced, a missing or foreign extension gets one appended.
    QString fittingFileName(const QString &fileName) const;
    // Saves atomically: either the complete new file is in place or the old file (if any) is
    // untouched. The name must fit (fittingFileName); the workbook part gets the content type
    // of its extension. The workbook stays open.
    bool saveAs(const QString &fileName);

    // The first sheet's <sheetData> element as it would be saved.
    QByteArray sheetDataXml() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
