#include "textwidth.h"

#include <algorithm>

void TWidestText::add(const QString &text)
{
    // Kerning and shaping move a text's width away from the sum of its characters' advances by a
    // pixel or two; the few texts with the largest sums are measured in full, and the widest of
    // those counts.
    int sum = 0;
    for (const QChar ch : text) {
        auto it = FAdvance.constFind(ch.unicode());
        if (it == FAdvance.constEnd())
            it = FAdvance.insert(ch.unicode(), FFm.horizontalAdvance(ch));
        sum += it.value();
    }
    if (sum <= FTop.back().estimate)
        return;
    // a text equal to one kept already adds nothing
    if (std::any_of(FTop.begin(), FTop.end(),
                    [&](const TCandidate &kept) { return kept.estimate >= 0 && kept.text == text; }))
        return;
    FTop.back() = {sum, text, -1};
    std::sort(FTop.begin(), FTop.end(),
              [](const TCandidate &a, const TCandidate &b) { return a.estimate > b.estimate; });
}

int TWidestText::widest()
{
    int widest = 0;
    for (TCandidate &kept : FTop) {
        if (kept.estimate < 0)
            continue;
        if (kept.measured < 0)
            kept.measured = FFm.horizontalAdvance(kept.text);
        widest = std::max(widest, kept.measured);
    }
    return widest;
}

int WidestTextAdvance(const QFontMetrics &fm, const QStringList &texts)
{
    TWidestText widest(fm);
    for (const QString &text : texts)
        widest.add(text);
    return widest.widest();
}
