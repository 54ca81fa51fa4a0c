#include "textwidth.h"

#include <QHash>

#include <algorithm>
#include <array>

int WidestTextAdvance(const QFontMetrics &fm, const QStringList &texts)
{
    // Kerning and shaping move a text's width away from the sum of its characters' advances by a
    // pixel or two; the few texts with the largest sums are measured in full, and the widest of
    // those counts.
    constexpr int Candidates = 3;
    QHash<char16_t, int> advance;
    std::array<std::pair<int, qsizetype>, Candidates> top;
    top.fill({-1, -1});
    for (qsizetype i = 0; i < texts.size(); ++i) {
        int sum = 0;
        for (const QChar ch : texts.at(i)) {
            auto it = advance.constFind(ch.unicode());
            if (it == advance.constEnd())
                it = advance.insert(ch.unicode(), fm.horizontalAdvance(ch));
            sum += it.value();
        }
        if (sum <= top.back().first)
            continue;
        // a text equal to one kept already adds nothing
        if (std::any_of(top.begin(), top.end(),
                        [&](const auto &kept) { return kept.second >= 0 && texts.at(kept.second) == texts.at(i); }))
            continue;
        top.back() = {sum, i};
        std::sort(top.begin(), top.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    }
    int widest = 0;
    for (const auto &kept : top)
        if (kept.second >= 0)
            widest = std::max(widest, fm.horizontalAdvance(texts.at(kept.second)));
    return widest;
}
