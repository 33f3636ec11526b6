// Message boxes with the application's title, answerable by automation and tests.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The application's title: the caption of every message box and the end of the main window's title.
inline constexpr char kApplicationTitle[] = "Kel";

namespace Mb {
enum Flags : unsigned {
    Ok = 0x0,
    OkCancel = 0x1,
    YesNoCancel = 0x3,
    YesNo = 0x4,
    IconError = 0x10,
    IconQuestion = 0x20,
    IconWarning = 0x30,
    IconInformation = 0x40,
    DefButton2 = 0x100,
    // Answered without a person (a MessagePolicy not a window, a test's capture), the
    // second button is the answer; a person still sees the first as default.
    UnattendedButton2 = 0x200,
};
enum Result { IdOk = 1, IdCancel = 2, IdYes = 6, IdNo = 7 };
}

// Shows a modal message box with the caption "Kel" and returns the button
// pressed. Where the MessagePolicy sends messages to standard error it writes
// one line "Kel: <text>" there and returns the default button at once; where
// it keeps them silent it only returns the default button.
// While a MessageCapture exists, the capture receives the text instead.
int ShowMessageBox(const QString& text, unsigned flags = Mb::Ok, QWidget* owner = nullptr);

// The same with a caption of its own, for the few boxes that do not carry the
// application's title (the installer's question before leaving it).
int ShowCaptionedMessageBox(const QString& caption, const QString& text, unsigned flags = Mb::Ok,
                            QWidget* owner = nullptr);

// The button a message box of these flags answers when nobody presses one.
int DefaultButton(unsigned flags);

// Whether a message box now would be answered without a person:
// a MessagePolicy not a window, no application with windows, or a capture that
// answers every box with its default button (a test's capture that was
// given an answer plays a person).
bool MessagesUnattended();

// Takes the message boxes shown while it exists, in tests: keeps their texts
// and answers each with the default button, or with the given answer.
class MessageCapture {
public:
    MessageCapture();
    ~MessageCapture();
    MessageCapture(const MessageCapture&) = delete;
    MessageCapture& operator=(const MessageCapture&) = delete;

    // Whether a capture takes the message boxes now.
    static bool Active();

    const QStringList& Texts() const { return m_texts; }
    // The caption of each box, in the same order.
    const QStringList& Captions() const { return m_captions; }
    void Clear()
    {
        m_texts.clear();
        m_captions.clear();
    }
    // 0 answers with the default button.
    void SetAnswer(int answer) { m_answer = answer; }

private:
    friend int ShowCaptionedMessageBox(const QString&, const QString&, unsigned, QWidget*);
    friend bool MessagesUnattended();
    QStringList m_texts;
    QStringList m_captions;
    int m_answer = 0;
    MessageCapture* m_previous;
};
