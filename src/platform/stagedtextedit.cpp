#include "platform/stagedtextedit.h"

#include <QEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>

namespace {

// No character the edit draws is narrower than this many pixels: it bounds
// how many characters a line can hold.
constexpr int kNarrowestCharPx = 2;
// Lines beyond the visible ones put in with the first screen.
constexpr int kSpareLines = 2;

bool IsInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::FocusIn:
    case QEvent::DragEnter:
    case QEvent::Drop:
    case QEvent::ContextMenu:
    case QEvent::Resize:
    case QEvent::Hide: return true;
    default: return false;
    }
}

}

CStagedTextEdit::CStagedTextEdit(QWidget* parent)
    : QPlainTextEdit(parent)
{
    // The scroll bar takes its own input: the whole text goes in before it scrolls.
    connect(verticalScrollBar(), &QAbstractSlider::actionTriggered, this, [this] { Complete(); });
    connect(verticalScrollBar(), &QAbstractSlider::sliderPressed, this, [this] { Complete(); });
}

qsizetype CStagedTextEdit::FirstScreenChars() const
{
    const int lines = viewport()->height() / std::max(1, fontMetrics().lineSpacing()) + 1 + kSpareLines;
    const int perLine = std::max(1, viewport()->width() / kNarrowestCharPx);
    return qsizetype(lines) * perLine;
}

void CStagedTextEdit::SetTextStaged(const QString& text)
{
    m_pending.reset();
    const qsizetype first = FirstScreenChars();
    // Unshown, the edit lays nothing out until it shows; a short text costs nothing.
    if (!isVisible() || text.size() <= first || lineWrapMode() == NoWrap) {
        setPlainText(text);
        return;
    }
    // Not between the two halves of a character outside the basic plane.
    m_shownChars = text.at(first - 1).isHighSurrogate() ? first - 1 : first;
    m_pending = text;
    // Those who watch the text hear of the change now, as for any other text.
    setPlainText(text.left(m_shownChars));
    m_bCompletionDue = false;
}

QString CStagedTextEdit::FullText() const
{
    return m_pending ? *m_pending : toPlainText();
}

void CStagedTextEdit::Complete()
{
    if (!m_pending)
        return;
    const QString text = std::move(*m_pending);
    m_pending.reset();
    m_bCompletionDue = false;
    // The rest goes on after the first screen, as one edit laid out once; the
    // cursor and the scrolling stay where the first screen put them. Nobody
    // typed it: it joins no undo history, and the change was told when the
    // first screen went in.
    const QSignalBlocker quiet(this);
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    document()->setUndoRedoEnabled(false);
    end.insertText(text.mid(m_shownChars));
    document()->setUndoRedoEnabled(true);
    document()->setModified(false);
}

bool CStagedTextEdit::event(QEvent* pEvent)
{
    if (m_pending && IsInput(pEvent->type()))
        Complete();
    return QPlainTextEdit::event(pEvent);
}

bool CStagedTextEdit::viewportEvent(QEvent* pEvent)
{
    if (m_pending && IsInput(pEvent->type()))
        Complete();
    const bool done = QPlainTextEdit::viewportEvent(pEvent);
    if (m_pending && pEvent->type() == QEvent::Paint && !m_bCompletionDue) {
        m_bCompletionDue = true;
        QTimer::singleShot(0, this, [this] { Complete(); });
    }
    return done;
}
