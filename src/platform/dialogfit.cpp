#include "platform/dialogfit.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <climits>

namespace {

// Free room kept between a widened control and its neighbour, and to the dialog's edge.
constexpr int kGap = 3;

bool IsTextButton(const QWidget* w)
{
    return qobject_cast<const QRadioButton*>(w) || qobject_cast<const QCheckBox*>(w);
}

// A static text shown as text (not a picture), with something to show.
const QLabel* TextLabel(const QWidget* w)
{
    const auto* label = qobject_cast<const QLabel*>(w);
    return label && label->pixmap().isNull() && !label->text().isEmpty() ? label : nullptr;
}

// The room the label's text takes when its lines break at blanks within the width.
QRect WrappedText(const QLabel& label, int width)
{
    return label.fontMetrics().boundingRect(QRect(0, 0, width, INT_MAX / 2),
                                            Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, label.text());
}

// The room a radio button or check box leaves its text beside its indicator.
int ButtonTextRoom(const QAbstractButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const QStyle::SubElement contents =
        qobject_cast<const QRadioButton*>(&button) ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents;
    return button.style()->subElementRect(contents, &option, &button).width();
}

int ButtonTextWidth(const QAbstractButton& button)
{
    return button.fontMetrics().horizontalAdvance(QString(button.text()).remove(u'&')) + 1;
}

// The width the control's text needs on one line.
int OneLineWidth(const QWidget* w)
{
    if (const QLabel* label = TextLabel(w))
        return label->fontMetrics().horizontalAdvance(label->text()) + 1;
    const auto* button = static_cast<const QAbstractButton*>(w);
    return w->width() - ButtonTextRoom(*button) + ButtonTextWidth(*button);
}

// A label's last line may stand a pixel or two below its place: its
// descenders, not its letters, reach there.
int HeightTolerance(const QLabel& label)
{
    return std::max(1, label.fontMetrics().descent() / 2);
}

QList<QWidget*> Controls(QWidget* dialog)
{
    return dialog->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
}

bool RowsOverlap(const QRect& a, const QRect& b)
{
    return a.top() <= b.bottom() && b.top() <= a.bottom();
}

// How far right the control may reach: its nearest neighbour to the right
// on the same rows, the group box around it, or the dialog's edge.
int RightLimit(QWidget* dialog, const QWidget* w)
{
    const QRect r = w->geometry();
    int limit = dialog->width() - kGap;
    for (const QWidget* s : Controls(dialog)) {
        if (s == w || !s->isVisibleTo(dialog))
            continue;
        const QRect g = s->geometry();
        if (qobject_cast<const QGroupBox*>(s) && g.contains(r))
            limit = std::min(limit, g.right() - kGap);
        else if (RowsOverlap(g, r) && g.left() > r.left())
            limit = std::min(limit, g.left() - kGap);
    }
    return limit;
}

void Widen(QWidget* dialog, QWidget* w)
{
    const int need = OneLineWidth(w);
    if (need <= w->width())
        return;
    const int room = RightLimit(dialog, w) - w->x();
    const int width = std::min(need, room);
    if (width > w->width())
        w->resize(width, w->height());
}

// The label grows by `grow` pixels: what starts below it moves down, what
// reaches above and below it (its group box) grows. Whether anything moved.
bool GrowDown(QWidget* dialog, QWidget* label, int grow)
{
    const QRect r = label->geometry();
    const int below = r.top() + r.height();
    bool moved = false;
    for (QWidget* s : Controls(dialog)) {
        if (s == label)
            continue;
        const QRect g = s->geometry();
        if (g.top() >= below) {
            s->move(g.x(), g.y() + grow);
            moved = true;
        } else if (g.top() <= r.top() && g.top() + g.height() >= below && g.left() <= r.left()
                   && g.right() >= r.right()) {
            s->resize(g.width(), g.height() + grow);
        }
    }
    label->resize(r.width(), r.height() + grow);
    return moved;
}

void Lengthen(QWidget* dialog, QWidget* w)
{
    const QLabel* label = TextLabel(w);
    if (!label)
        return;
    const int grow = WrappedText(*label, w->width()).height() - w->height();
    if (grow <= HeightTolerance(*label))
        return;
    const bool moved = GrowDown(dialog, w, grow);
    int height = dialog->height() + (moved ? grow : 0);
    for (const QWidget* s : Controls(dialog))
        height = std::max(height, s->geometry().bottom() + 1 + kGap);
    if (height == dialog->height())
        return;
    if (dialog->minimumSize() == dialog->maximumSize())
        dialog->setFixedSize(dialog->width(), height);
    else
        dialog->resize(dialog->width(), height);
}

}

namespace DialogFit {

void FitTexts(QWidget* dialog)
{
    for (QWidget* w : Controls(dialog)) {
        if (!TextLabel(w) && !IsTextButton(w))
            continue;
        Widen(dialog, w);
        Lengthen(dialog, w);
    }
}

bool TextFits(const QWidget* control)
{
    if (const QLabel* label = TextLabel(control)) {
        if (!label->wordWrap())
            return OneLineWidth(label) <= label->width();
        const QRect text = WrappedText(*label, label->width());
        return text.width() <= label->width() && text.height() <= label->height() + HeightTolerance(*label);
    }
    if (IsTextButton(control)) {
        const auto* button = static_cast<const QAbstractButton*>(control);
        return ButtonTextWidth(*button) <= ButtonTextRoom(*button);
    }
    return true;
}

}
