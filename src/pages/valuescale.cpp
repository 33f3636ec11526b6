/*
 * Turns the text of a grid's y labels into numbers, and from the first two non-zero ones works out
 * a linear scale. ReadValueScale runs each label through LabelValue, which never fails: a text
 * without a number simply counts as 0.
 */
#include "pages/valuescale.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace {

bool IsCSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
}

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

}

int LabelValue(const QString& label)
{
    qsizetype i = 0;
    while (i < label.size() && IsCSpace(label[i]))
        ++i;
    bool negative = false;
    if (i < label.size() && (label[i] == u'-' || label[i] == u'+'))
        negative = label[i++] == u'-';
    std::int64_t magnitude = 0;
    // One above INT_MAX, so that -2147483648 is still reached exactly; the clamp below brings the
    // positive side back to 2147483647. Capping at each digit keeps the 64-bit product from
    // overflowing however long the label is.
    const std::int64_t limit = std::int64_t(INT_MAX) + 1;
    for (; i < label.size() && IsDigit(label[i]); ++i)
        magnitude = std::min(limit, magnitude * 10 + (label[i].unicode() - u'0'));
    const std::int64_t value = negative ? -magnitude : magnitude;
    return int(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

std::optional<ValueScale> ReadValueScale(const GraphLayout& layout)
{
    const int lastLine = std::min(layout.nRows, GraphLayout::kMaxLines);
    int found[2] = {0, 0};
    int count = 0;
    for (int line = 0; line <= lastLine && count < 2; ++line) {
        if (LabelValue(layout.szYLabel[size_t(line)]) != 0)
            found[count++] = line;
    }
    if (count < 2)
        return std::nullopt;
    const std::int64_t first = LabelValue(layout.szYLabel[size_t(found[0])]);
    const std::int64_t second = LabelValue(layout.szYLabel[size_t(found[1])]);
    const std::int64_t step = (second - first) / (found[1] - found[0]);
    if (step == 0)
        return std::nullopt;
    ValueScale scale;
    scale.step = double(step);
    scale.base = double(first) - found[0] * scale.step;
    return scale;
}
