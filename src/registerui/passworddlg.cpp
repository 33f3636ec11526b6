/*
 * Shows a masked field with OK and Cancel, and gives what was typed through Password(). The text
 * lives in the dialog's own field, so a caller takes it after the dialog was accepted and before
 * the dialog is destroyed.
 */
#include "registerui/passworddlg.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

constexpr char kCaption[] = QT_TRANSLATE_NOOP("CPasswordDlg", "Register Password");
constexpr char kQuestion[] = QT_TRANSLATE_NOOP("CPasswordDlg",
                                               "%1 asks for a password. Kel keeps it until it ends and stores it "
                                               "nowhere; to be asked no more, put it into ~/.pgpass.");
constexpr char kLabel[] = QT_TRANSLATE_NOOP("CPasswordDlg", "&Password:");

}

CPasswordDlg::CPasswordDlg(QWidget* pParent, const QString& strRegister)
    : QDialog(pParent)
    , m_pPassword(new QLineEdit(this))
{
    setWindowTitle(tr(kCaption));
    QString question = tr(kQuestion).arg(strRegister);
    // The register's description opens the sentence in the untranslated text, so its first letter
    // is raised: "the register asks" becomes "The register asks".
    question[0] = question[0].toUpper();
    auto* text = new QLabel(question, this);
    text->setWordWrap(true);
    m_pPassword->setEchoMode(QLineEdit::Password);
    m_pPassword->setAccessibleName(tr("Password"));
    auto* label = new QLabel(tr(kLabel), this);
    // The buddy is what lets the label's mnemonic, Alt+P in the untranslated text, move the focus
    // into the field.
    label->setBuddy(m_pPassword);
    auto* form = new QFormLayout;
    form->addRow(label, m_pPassword);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

QString CPasswordDlg::Password() const
{
    return m_pPassword->text();
}
