/*
 * Asks what to do when another PC has saved the same examination, and keeps the answer in
 * m_choice. kButtons drives the dialog: the constructor makes one button from each entry, and
 * m_buttons has the same order, which Button relies on to find a button by its choice.
 */
#include "registerui/conflictdlg.h"
#include "platform/showndate.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr char kCaption[] = QT_TRANSLATE_NOOP("CConflictDlg", "Examination Changed on Another PC");
constexpr int kMinimumWidth = 560; // pixels: the question in a few lines, the caption whole
// The places are %1 the patient, %2 who saved it, %3 that PC's name, %4 the time and %5 this PC's
// file. %3 comes back in the explanations of the choices, so a translation must keep the numbers.
constexpr char kQuestion[] =
    QT_TRANSLATE_NOOP("CConflictDlg",
                      "The examination of %1 was saved into the register by %2 on %3 at %4, after this PC opened it. "
                      "This PC's examination is saved in its file \"%5\".\n\n"
                      "Keep Both: the register keeps both, as two examinations.\n"
                      "Replace: this PC's examination replaces the one saved on %3.\n"
                      "Cancel: the register keeps the one saved on %3; this save is in its file only.");

struct ChoiceButton {
    ConflictChoice choice;
    const char* text;
    const char* name; // what a screen reader says: the text without its mnemonic
    // QDialogButtonBox places buttons by role and platform, so their order on screen may differ
    // from the order here.
    QDialogButtonBox::ButtonRole role;
};
// Keep Both must stay first, as the constructor makes entry 0 the default. The loops over this
// table count to 3, so they change along with it.
constexpr ChoiceButton kButtons[] = {
    {ConflictChoice::KeepBoth, QT_TRANSLATE_NOOP("CConflictDlg", "&Keep Both"),
     QT_TRANSLATE_NOOP("CConflictDlg", "Keep Both"), QDialogButtonBox::AcceptRole},
    {ConflictChoice::Replace, QT_TRANSLATE_NOOP("CConflictDlg", "&Replace"),
     QT_TRANSLATE_NOOP("CConflictDlg", "Replace"), QDialogButtonBox::DestructiveRole},
    {ConflictChoice::Cancel, QT_TRANSLATE_NOOP("CConflictDlg", "Cancel"), QT_TRANSLATE_NOOP("CConflictDlg", "Cancel"),
     QDialogButtonBox::RejectRole},
};

QString PatientName(const PatientIdentity& identity)
{
    // With one part empty, trimmed removes the blank that join leaves; with both empty nothing
    // remains, and the general wording is used.
    const QString name = QStringList{identity.name, identity.family}.join(u' ').trimmed();
    return name.isEmpty() ? QCoreApplication::translate("CConflictDlg", "this patient") : name;
}

}

CConflictDlg::CConflictDlg(QWidget* pParent, const QString& strFile, const PatientIdentity& identity,
                           const ExamChange& change)
    : QDialog(pParent)
{
    setWindowTitle(tr(kCaption));
    const QString when = ShownDate::DateTime(change.savedAt);
    // One arg call fills all five places in a single pass, so a "%" and digit in a name or path
    // stays as it is.
    auto* text = new QLabel(tr(kQuestion).arg(PatientName(identity), change.savedBy, change.host, when, strFile), this);
    text->setWordWrap(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* box = new QDialogButtonBox(this);
    for (int i = 0; i < 3; ++i) {
        const ChoiceButton& b = kButtons[i];
        m_buttons[i] = box->addButton(tr(b.text), b.role);
        m_buttons[i]->setAccessibleName(tr(b.name));
        // Each button has its own handler because the box emits neither accepted nor rejected for
        // a DestructiveRole button: Replace would not close the dialog otherwise.
        connect(m_buttons[i], &QPushButton::clicked, this, [this, choice = b.choice] {
            // Set before accept or reject, so that whoever is told of the dialog's end can already
            // read the choice.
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
    // Reached only for a choice that kButtons does not list, so a caller asking for a new choice
    // needs an entry there first.
    return nullptr;
}
