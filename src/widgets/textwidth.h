// The width a column needs for the longest of its texts, without shaping every text.
#pragma once

#include <QFontMetrics>
#include <QHash>
#include <QStringList>

#include <array>

// The widest of texts that come one by one (a column's texts while its rows are made). Each text
// is first estimated from the advances of its characters (looked up once per character, so that
// a column of numbers costs a few look-ups); only the three texts with the largest estimates are
// kept, and measured in full when widest() is asked for, each of them once.
class TWidestText
{
public:
    explicit TWidestText(const QFontMetrics &fm) : FFm(fm) {}

    void add(const QString &text);
    // The advance of the widest text added so far; 0 for none.
    int widest();

private:
    static constexpr int Candidates = 3;
    struct TCandidate
    {
        int estimate = -1;
        QString text;
        int measured = -1; // -1: not measured yet
    };
    QFontMetrics FFm;
    QHash<char16_t, int> FAdvance;
    std::array<TCandidate, Candidates> FTop; // largest estimate first
};

// The advance of the widest of the texts (see TWidestText). 0 for no texts.
int WidestTextAdvance(const QFontMetrics &fm, const QStringList &texts);
