// The device information block of the spreadsheet exports: one row per value, read from the
// device at the start of every record read-out and written into rows 5 to 11 of the sheet.
#pragma once

#include <QList>
#include <QString>

struct T_OPTIONS
{
    QString sOrder;       // command that reads the value
    QString sAnswer;      // code of the expected answer
    QString sDescript;    // description written into the sheet
    QString sVal;         // value from the answer; empty until answered
    QString sUnit;        // unit written beside the value; may be empty
    int iTyp = 0;         // kind of value (always 0)
    int iToken = 0;       // answer field that holds the value (as GetField counts)
    int iRow = 0;         // sheet row
    int iColDescript = 0; // sheet column of the description
    int iColVal = 0;      // sheet column of the value; the unit goes one column to the right
};

// The seven rows in the order they are queued (tags 1..7). Descriptions are translated now.
QList<T_OPTIONS> BuildOptionsTable();

// An answer to one of the option reads: status OrderAnswered, tag k in 1..size and the expected answer
// code set row k's value to field iToken (unchanged when that field is missing).
// True when the answer belonged to a row.
bool ApplyOptionAnswer(QList<T_OPTIONS> &options, int status, int tag, const QString &data);
