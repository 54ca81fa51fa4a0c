// What every opened template must allow: cells written, saved, opened again with the cells in
// place, and the first sheet's data unchanged by a second round.
#pragma once

#include "fuzzcheck.h"
#include "modules/sampling_data/workbook.h"

inline void CheckTemplate(const QString &path)
{
    TWorkbookWriter book;
    if (!book.openTemplate(path)) {
        FUZZ_CHECK(!book.errorString().isEmpty());
        FUZZ_CHECK(!book.isOpen());
        return;
    }
    FUZZ_CHECK(!book.firstSheetPath().isEmpty());
    FUZZ_CHECK(book.setText(1, 1, QStringLiteral("=1+1 <&>")));
    FUZZ_CHECK(book.setNumber(3, 2, 1.5));
    FUZZ_CHECK(book.setInteger(20, 28, -7));
    TCellBlock block(2, 3);
    block.setText(1, 1, QStringLiteral(" fuzz "));
    block.setNumber(2, 3, 0.25, 2);
    FUZZ_CHECK(book.writeBlock(21, 1, block));
    const QByteArray sheetData = book.sheetDataXml();
    FUZZ_CHECK(sheetData.contains("=1+1 &lt;&amp;&gt;"));

    const QString saved = book.fittingFileName(path + QStringLiteral(".saved.xlsx"));
    FUZZ_CHECK(book.saveAs(saved));
    TWorkbookWriter again;
    FUZZ_CHECK(again.openTemplate(saved));
    FUZZ_CHECK(again.hasMacroProject() == book.hasMacroProject());
    FUZZ_CHECK(again.sheetDataXml() == sheetData);
}
