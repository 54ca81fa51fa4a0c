// The width a column needs for the longest of its texts, without shaping every text.
#pragma once

#include <QFontMetrics>
#include <QStringList>

// The advance of the widest of the texts. Each text is first estimated from the advances of its
// characters (looked up once per character, so that a table of numbers costs a few look-ups);
// only the three texts with the largest estimates are measured in full. 0 for no texts.
int WidestTextAdvance(const QFontMetrics &fm, const QStringList &texts);
