/*
 * Sends each message box to one of three ends: the innermost MessageCapture if one exists, else an
 * immediate answer when the current policy is not a window, else a modal QMessageBox. The flags
 * pick a row of one table that gives both the buttons to show and the result codes to fall back
 * on. Captures are chained through a plain global pointer without a lock, so they belong on one
 * thread.
 */
#include "platform/messagebox.h"

#include "platform/messagepolicy.h"

#include <QApplication>
#include <QMessageBox>
#include <QStringList>

#include <cstdio>

namespace {

// The innermost capture; captures nest like scopes.
MessageCapture* g_capture = nullptr;

struct ButtonSet {
    unsigned flags;
    QMessageBox::StandardButtons buttons;
    int first;
    int second;
};

// For three buttons the second is No, not Cancel, so DefButton2 on YesNoCancel gives IdNo.
constexpr ButtonSet kButtonSets[] = {
    {Mb::Ok, QMessageBox::Ok, Mb::IdOk, Mb::IdOk},
    {Mb::OkCancel, QMessageBox::Ok | QMessageBox::Cancel, Mb::IdOk, Mb::IdCancel},
    {Mb::YesNoCancel, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, Mb::IdYes, Mb::IdNo},
    {Mb::YesNo, QMessageBox::Yes | QMessageBox::No, Mb::IdYes, Mb::IdNo},
};

const ButtonSet& SetFor(unsigned flags)
{
    for (const ButtonSet& set : kButtonSets) {
        // Only the low four bits choose the buttons: 0x124 (YesNo, IconQuestion, DefButton2) is
        // masked to 4 and finds the Yes/No row.
        if (set.flags == (flags & 0xf))
            return set;
    }
    // A value without a row, such as 2, gets the single OK button.
    return kButtonSets[0];
}

QMessageBox::Icon IconFor(unsigned flags)
{
    switch (flags & 0xf0) {
    case Mb::IconError: return QMessageBox::Critical;
    case Mb::IconQuestion: return QMessageBox::Question;
    case Mb::IconWarning: return QMessageBox::Warning;
    case Mb::IconInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

int ResultOf(QMessageBox::StandardButton button)
{
    switch (button) {
    case QMessageBox::Cancel: return Mb::IdCancel;
    case QMessageBox::Yes: return Mb::IdYes;
    case QMessageBox::No: return Mb::IdNo;
    default: return Mb::IdOk;
    }
}

QMessageBox::StandardButton ButtonOf(int result)
{
    switch (result) {
    case Mb::IdCancel: return QMessageBox::Cancel;
    case Mb::IdYes: return QMessageBox::Yes;
    case Mb::IdNo: return QMessageBox::No;
    default: return QMessageBox::Ok;
    }
}

}

int DefaultButton(unsigned flags)
{
    const ButtonSet& set = SetFor(flags);
    return (flags & Mb::DefButton2) ? set.second : set.first;
}

namespace {

// Message boxes are answered at once instead of shown.
bool Unattended()
{
    return MessagePolicy::Current() != MessageRoute::Window;
}

int UnattendedAnswer(unsigned flags)
{
    // YesNo with UnattendedButton2 gives IdNo here, while DefaultButton still gives IdYes for the
    // box a person sees.
    return (flags & Mb::UnattendedButton2) ? SetFor(flags).second : DefaultButton(flags);
}

}

MessageCapture::MessageCapture()
    : m_previous(g_capture)
{
    g_capture = this;
}

bool MessageCapture::Active()
{
    return g_capture != nullptr;
}

MessageCapture::~MessageCapture()
{
    // Captures must end in the reverse order of their creation, or this would bring back a pointer
    // to one already destroyed.
    g_capture = m_previous;
}

int ShowMessageBox(const QString& text, unsigned flags, QWidget* owner)
{
    return ShowCaptionedMessageBox(QString::fromLatin1(kApplicationTitle), text, flags, owner);
}

bool MessagesUnattended()
{
    if (g_capture)
        return g_capture->m_answer == 0;
    return Unattended();
}

int ShowCaptionedMessageBox(const QString& caption, const QString& text, unsigned flags, QWidget* owner)
{
    // Comes before the policy, so a capture records the box even where the route is Silent.
    if (g_capture) {
        g_capture->m_texts << text;
        g_capture->m_captions << caption;
        return g_capture->m_answer ? g_capture->m_answer : UnattendedAnswer(flags);
    }
    if (Unattended()) {
        if (MessagePolicy::Current() == MessageRoute::Silent)
            return UnattendedAnswer(flags);
        std::fprintf(stderr, "%s: %s\n", caption.toLocal8Bit().constData(), text.toLocal8Bit().constData());
        std::fflush(stderr);
        return UnattendedAnswer(flags);
    }
    QMessageBox box(IconFor(flags), caption, text, SetFor(flags).buttons, owner ? owner : QApplication::activeWindow());
    box.setDefaultButton(ButtonOf(DefaultButton(flags)));
    return ResultOf(QMessageBox::StandardButton(box.exec()));
}
