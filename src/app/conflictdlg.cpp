/*
 * Asks what to do when the register holds a newer save of the examination than the one this PC
 * opened. The constructor builds the question and one button for each row of kButtons; a click
 * stores that row's choice and ends the dialog. Button finds a button again by its choice.
 */
#include "app/conflictdlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr char kCaption[] = "Examination Changed on Another PC";
constexpr int kMinimumWidth = 560; // pixels: the question in a few lines, the caption whole
// %1 is the patient, %2 who saved, %3 the PC, %4 the time and %5 the file. The order must agree
// with the arguments of arg in the constructor.
constexpr char kQuestion[] =
    "The examination of %1 was saved into the register by %2 on %3 at %4, after this PC opened it. "
    "This PC's examination is saved in its file \"%5\".\n\n"
    "Keep Both: the register keeps both, as two examinations.\n"
    "Replace: this PC's examination replaces the one saved on %3.\n"
    "Cancel: the register keeps the one saved on %3; this save is in its file only.";

struct ChoiceButton {
    ConflictChoice choice;
    const char* text;
    QDialogButtonBox::ButtonRole role;
};
// m_buttons uses the same indexes as this table, so a new or moved row must keep the loops, the
// array and the default button at index 0 in step. The roles let Qt place the buttons as the
// platform does, so the order on screen can differ.
constexpr ChoiceButton kButtons[] = {
    {ConflictChoice::KeepBoth, "&Keep Both", QDialogButtonBox::AcceptRole},
    {ConflictChoice::Replace, "&Replace", QDialogButtonBox::DestructiveRole},
    {ConflictChoice::Cancel, "Cancel", QDialogButtonBox::RejectRole},
};

QString PatientName(const PatientIdentity& identity)
{
    // Trimming drops the space that join leaves when one part is empty; with both empty, the
    // question speaks of "this patient".
    const QString name = QStringList{identity.name, identity.family}.join(u' ').trimmed();
    return name.isEmpty() ? QStringLiteral("this patient") : name;
}

}

CConflictDlg::CConflictDlg(QWidget* pParent, const QString& strFile, const PatientIdentity& identity,
                           const ExamChange& change)
    : QDialog(pParent)
{
    setWindowTitle(QLatin1String(kCaption));
    const QString when = QLocale().toString(change.savedAt.toLocalTime(), QLocale::ShortFormat);
    // One arg call with all five texts replaces the places in a single pass, so a "%2" inside a
    // name or file name stays as it is.
    auto* text = new QLabel(QString::fromLatin1(kQuestion).arg(PatientName(identity), change.savedBy, change.host,
                                                                when, strFile),
                            this);
    text->setWordWrap(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* box = new QDialogButtonBox(this);
    for (int i = 0; i < 3; ++i) {
        const ChoiceButton& b = kButtons[i];
        m_buttons[i] = box->addButton(QLatin1String(b.text), b.role);
        m_buttons[i]->setAccessibleName(QString::fromLatin1(b.text).remove(u'&'));
        connect(m_buttons[i], &QPushButton::clicked, this, [this, choice = b.choice] {
            // The choice is stored before the dialog ends, so it is already set when the caller
            // regains control. The box's own accepted and rejected signals are not connected; this
            // click alone closes the dialog for each button.
            m_choice = choice;
            choice == ConflictChoice::Cancel ? reject() : accept();
        });
    }
    // Enter keeps both: nothing is replaced by accident, and this PC's work is registered.
    m_buttons[0]->setDefault(true);
    m_buttons[0]->setFocus();
    setMinimumWidth(kMinimumWidth);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(box);
}

QPushButton* CConflictDlg::Button(ConflictChoice choice) const
{
    for (int i = 0; i < 3; ++i) {
        if (kButtons[i].choice == choice)
            return m_buttons[i];
    }
    return nullptr;
}
