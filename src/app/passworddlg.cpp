/*
 * Names the register that asks for a password and takes the answer in a masked field, which the
 * caller reads with Password() after the dialog has closed.
 */
#include "app/passworddlg.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

constexpr char kCaption[] = "Register Password";
constexpr char kQuestion[] = "%1 asks for a password. Kel keeps it until it ends and stores it nowhere; "
                             "to be asked no more, put it into ~/.pgpass.";
constexpr char kLabel[] = "&Password:";

}

CPasswordDlg::CPasswordDlg(QWidget* pParent, const QString& strRegister)
    : QDialog(pParent)
    , m_pPassword(new QLineEdit(this))
{
    setWindowTitle(QLatin1String(kCaption));
    QString question = QString::fromLatin1(kQuestion).arg(strRegister);
    // The register's name opens the sentence, so "the register" becomes "The register". Index 0
    // exists even for an empty name, as the rest of the text remains.
    question[0] = question[0].toUpper();
    auto* text = new QLabel(question, this);
    text->setWordWrap(true);
    m_pPassword->setEchoMode(QLineEdit::Password);
    m_pPassword->setAccessibleName(QStringLiteral("Password"));
    auto* label = new QLabel(QLatin1String(kLabel), this);
    // Without a buddy the & in the label would give no Alt+P for the field.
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
    // Gives the typed text after Cancel too, so the caller must look at the dialog's result.
    return m_pPassword->text();
}
