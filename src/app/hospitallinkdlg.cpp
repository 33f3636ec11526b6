/*
 * Lets the user edit a copy of the link settings and test the receiver before anything is saved.
 * The constructor fills the fields from the settings it is given, and Result() builds new settings
 * from the fields; it serves both the caller after OK and the connection test. Nothing is written
 * or applied here: that is left to the caller. The test runs in a CConnectionTest, whose Finished
 * signal brings the answer back and frees the button again.
 */
#include "app/hospitallinkdlg.h"

#include "app/connectiontest.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Only marked for translation here; the lookup happens where it is used, since the interface's
// language is not known when the constant is made.
constexpr char kCaption[] = QT_TRANSLATE_NOOP("CHospitalLinkDlg", "Hospital Link");
constexpr char kEnvironmentNote[] = QT_TRANSLATE_NOOP(
    "CHospitalLinkDlg",
    "KEL_HL7 or KEL_HL7_LISTEN is set in this program's environment: it is used instead of what is chosen here.");
// Also the largest value a quint16 holds, so the casts in Result() cannot cut a port short.
constexpr int kLargestPort = 65535;

// The helpers below are not members and have no tr() of their own. The context must be the same as
// in the QT_TRANSLATE_NOOP marks, or the lookup fails and the English text appears.
QString Tr(const char* text)
{
    return QCoreApplication::translate("CHospitalLinkDlg", text);
}

// A field with its label and the name a screen reader says: the label without its mnemonic and colon.
template <class Field>
Field* AddRow(QFormLayout* form, QWidget* parent, const char* label, const char* name, Field* field)
{
    auto* text = new QLabel(Tr(label), parent);
    field->setAccessibleName(Tr(name));
    // The label's mnemonic moves the focus to its buddy; without this line the underlined letter
    // would do nothing.
    text->setBuddy(field);
    form->addRow(text, field);
    // Returned in its own type, so the constructor can store a line edit or a spin box without a
    // cast.
    return field;
}

QLineEdit* AddText(QFormLayout* form, QWidget* parent, const char* label, const char* name, const QString& value)
{
    return AddRow(form, parent, label, name, new QLineEdit(value, parent));
}

QSpinBox* AddNumber(QFormLayout* form, QWidget* parent, const char* label, const char* name, int low, int high,
                    int value)
{
    auto* box = new QSpinBox(parent);
    // The range has to come before the value: a new spin box allows 0 to 99, so a port of 2575 set
    // first would be cut to 99.
    box->setRange(low, high);
    box->setValue(value);
    return AddRow(form, parent, label, name, box);
}

// A check box shows its own text, which also carries the mnemonic, so it needs no label or buddy.
QCheckBox* AddCheck(QVBoxLayout* layout, QWidget* parent, const char* text, bool checked)
{
    auto* box = new QCheckBox(Tr(text), parent);
    box->setChecked(checked);
    layout->addWidget(box);
    return box;
}

}

// The settings are kept whole in m_link as the base for Result(), while the fields are filled from
// the parameter.
CHospitalLinkDlg::CHospitalLinkDlg(QWidget* pParent, const Hl7::LinkSettings& link, bool bEnvironmentWins)
    : QDialog(pParent)
    , m_link(link)
{
    setWindowTitle(tr(kCaption));
    auto* results = new QGroupBox(tr("Results to the hospital (HL7 v2.5.1 over MLLP)"), this);
    auto* resultForm = new QFormLayout(results);
    m_pHost = AddText(resultForm, results, QT_TRANSLATE_NOOP("CHospitalLinkDlg", "Receiver's &host:"),
                      QT_TRANSLATE_NOOP("CHospitalLinkDlg", "Receiver's host"), link.endpoint.host);
    m_pHost->setPlaceholderText(tr("the interface engine's name or address"));
    m_pPort = AddNumber(resultForm, results, QT_TRANSLATE_NOOP("CHospitalLinkDlg", "Receiver's &port:"),
                        QT_TRANSLATE_NOOP("CHospitalLinkDlg", "Receiver's port"), 0, kLargestPort, link.endpoint.port);
    m_pTls = new QCheckBox(tr("Use &TLS"), results);
    m_pTls->setChecked(link.endpoint.tls);
    resultForm->addRow(m_pTls);
    m_pCaFile = AddText(resultForm, results, QT_TRANSLATE_NOOP("CHospitalLinkDlg", "&Certificates (PEM):"),
                        QT_TRANSLATE_NOOP("CHospitalLinkDlg", "Certificates"), link.endpoint.caFile);
    m_pCaFile->setPlaceholderText(tr("the system's own when empty"));
    // The box holds its value within the range: a stored deadline of 600 would show as 300 and
    // come back from Result() as 300.
    m_pDeadline = AddNumber(resultForm, results, QT_TRANSLATE_NOOP("CHospitalLinkDlg", "&Deadline (seconds):"),
                            QT_TRANSLATE_NOOP("CHospitalLinkDlg", "Deadline in seconds"), 1, 300, link.deadlineSeconds);
    m_pReceivingApp =
        AddText(resultForm, results, QT_TRANSLATE_NOOP("CHospitalLinkDlg", "Receiving &application:"),
                QT_TRANSLATE_NOOP("CHospitalLinkDlg", "Receiving application"), link.parties.receivingApp);
    m_pReceivingFacility =
        AddText(resultForm, results, QT_TRANSLATE_NOOP("CHospitalLinkDlg", "Receiving &facility:"),
                QT_TRANSLATE_NOOP("CHospitalLinkDlg", "Receiving facility"), link.parties.receivingFacility);
    m_pSendingFacility =
        AddText(resultForm, results, QT_TRANSLATE_NOOP("CHospitalLinkDlg", "&Sending facility:"),
                QT_TRANSLATE_NOOP("CHospitalLinkDlg", "Sending facility"), link.parties.sendingFacility);
    m_pSendingFacility->setPlaceholderText(tr("the clinic's name (Option > Clinic) when empty"));
    m_pAuthority =
        AddText(resultForm, results, QT_TRANSLATE_NOOP("CHospitalLinkDlg", "Patient numbers' a&uthority:"),
                QT_TRANSLATE_NOOP("CHospitalLinkDlg", "Patient numbers' authority"), link.parties.assigningAuthority);
    // Made without a parent; the form takes it over in addRow() below. The two boxes already
    // belong to the group.
    auto* when = new QVBoxLayout;
    m_pAfterSave =
        AddCheck(when, results, QT_TRANSLATE_NOOP("CHospitalLinkDlg", "Send after every &Save"), link.sendAfterSave);
    m_pWithForm =
        AddCheck(when, results, QT_TRANSLATE_NOOP("CHospitalLinkDlg", "Attach the printed &Hearing Evaluation form"),
                 link.withForm);
    resultForm->addRow(when);
    m_pTest = new QPushButton(tr("Test co&nnection"), results);
    m_pTest->setAccessibleName(tr("Test connection"));
    m_pTest->setToolTip(tr("Reaches the receiver (and checks its certificate over TLS); sends nothing"));
    m_pTestResult = new QLabel(results);
    m_pTestResult->setWordWrap(true);
    m_pTestResult->setAccessibleName(tr("Connection test result"));
    // Lets the user copy the answer, for instance to pass on a certificate's error.
    m_pTestResult->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* testRow = new QHBoxLayout;
    testRow->addWidget(m_pTest);
    testRow->addStretch();
    resultForm->addRow(testRow);
    // Room for the longest answer (a TLS receiver and its certificate), so the window need not grow.
    m_pTestResult->setMinimumHeight(m_pTestResult->fontMetrics().lineSpacing() * 3);
    // A short answer stays at the top of the reserved lines, next to the button, instead of
    // floating in the middle.
    m_pTestResult->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    resultForm->addRow(m_pTestResult);
    m_pConnectionTest = new CConnectionTest(this);
    connect(m_pTest, &QPushButton::clicked, this, &CHospitalLinkDlg::TestConnection);
    // The counterpart of TestConnection(), which disabled the button. It is enabled again whether
    // or not the receiver was reached, so the user can change a field and retry.
    connect(m_pConnectionTest, &CConnectionTest::Finished, this, [this](bool reached, const QString& text) {
        m_pTestResult->setText(reached ? tr("Reached: %1. Nothing was sent.").arg(text)
                                       : tr("Not reached: %1.").arg(text));
        m_pTest->setEnabled(true);
    });

    auto* orders = new QGroupBox(tr("Orders from the hospital"), this);
    auto* orderForm = new QFormLayout(orders);
    m_pListen = new QCheckBox(tr("&Take orders while Kel runs"), orders);
    m_pListen->setChecked(link.listen);
    // Connected after setChecked() on purpose: a toggle at this point would run UpdateFields()
    // while the listener's other fields are still null pointers. The call at the end of the
    // constructor sets the first state instead.
    connect(m_pListen, &QCheckBox::toggled, this, &CHospitalLinkDlg::UpdateFields);
    orderForm->addRow(m_pListen);
    m_pListenHost = AddText(orderForm, orders, QT_TRANSLATE_NOOP("CHospitalLinkDlg", "&Listen on address:"),
                            QT_TRANSLATE_NOOP("CHospitalLinkDlg", "Listen on address"), link.listenHost);
    m_pListenPort =
        AddNumber(orderForm, orders, QT_TRANSLATE_NOOP("CHospitalLinkDlg", "Listen on p&ort:"),
                  QT_TRANSLATE_NOOP("CHospitalLinkDlg", "Listen on port"), 1, kLargestPort, link.listenPort);
    // The list is shown as one line joined by commas, and Result() splits it at the commas again.
    m_pAllowed =
        AddText(orderForm, orders, QT_TRANSLATE_NOOP("CHospitalLinkDlg", "Allowed &senders:"),
                QT_TRANSLATE_NOOP("CHospitalLinkDlg", "Allowed senders"), link.allowed.join(QStringLiteral(", ")));
    m_pAllowed->setPlaceholderText(tr("addresses or networks, such as 10.1.2.3, 10.1.0.0/16; only this PC when empty"));
    // Certificate and key belong together: when TLS is asked for, CHospitalLink starts no listener
    // unless both are given.
    m_pListenCertificate =
        AddText(orderForm, orders, QT_TRANSLATE_NOOP("CHospitalLinkDlg", "Listener's certif&icate (PEM):"),
                QT_TRANSLATE_NOOP("CHospitalLinkDlg", "Listener's certificate"), link.listenCertificate);
    m_pListenCertificate->setPlaceholderText(tr("orders over TLS when a certificate and its key are given"));
    m_pListenKey = AddText(orderForm, orders, QT_TRANSLATE_NOOP("CHospitalLinkDlg", "Listener's &key (PEM):"),
                           QT_TRANSLATE_NOOP("CHospitalLinkDlg", "Listener's key"), link.listenKey);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // OK closes the dialog without checking the fields. A listener that cannot start with them is
    // reported after the settings are applied.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    // The note goes above both groups. The fields stay editable, as the choices can still be
    // stored.
    if (bEnvironmentWins) {
        auto* environment = new QLabel(tr(kEnvironmentNote), this);
        environment->setWordWrap(true);
        layout->addWidget(environment);
    }
    layout->addWidget(results);
    layout->addWidget(orders);
    layout->addWidget(buttons);
    // All the fields exist by now, so their state can follow the check box for the first time.
    UpdateFields();
}

// The test object is a child of the dialog, deleted by QObject's destructor after this body has
// run, so it can still be used here.
CHospitalLinkDlg::~CHospitalLinkDlg()
{
    // A test under way is not waited for: it ends on its own within its deadline.
    if (m_pConnectionTest->Running())
        m_pConnectionTest->Abandon();
}

// Disabling leaves the texts in place and Result() still returns them, so switching the listener
// off and on again loses nothing.
void CHospitalLinkDlg::UpdateFields()
{
    const bool listen = m_pListen->isChecked();
    // The casts give the braced list a single element type; line edits and a spin box together
    // would not compile.
    for (QWidget* field :
         {static_cast<QWidget*>(m_pListenHost), static_cast<QWidget*>(m_pListenPort), static_cast<QWidget*>(m_pAllowed),
          static_cast<QWidget*>(m_pListenCertificate), static_cast<QWidget*>(m_pListenKey)})
        field->setEnabled(listen);
}

// Tests what the fields say now, including the TLS choice and certificates, even if the user
// cancels afterwards.
void CHospitalLinkDlg::TestConnection()
{
    const Hl7::LinkSettings link = Result();
    if (!link.endpoint.IsSet()) {
        m_pTestResult->setText(tr("Give the receiver's host and port first."));
        return;
    }
    // Stays disabled until Finished arrives, so the button cannot start a second test during the
    // first.
    m_pTest->setEnabled(false);
    m_pTestResult->setText(tr("Connecting to %1…").arg(link.endpoint.Url()));
    m_pConnectionTest->Start(link.endpoint, link.DeadlineMs());
}

Hl7::LinkSettings CHospitalLinkDlg::Result() const
{
    // Starts from the settings handed in, so whatever has no field in this dialog comes back
    // unchanged.
    Hl7::LinkSettings link = m_link;
    // Trimmed because a pasted name or path often brings spaces along, which would become part of
    // it.
    link.endpoint.host = m_pHost->text().trimmed();
    link.endpoint.port = quint16(m_pPort->value());
    link.endpoint.tls = m_pTls->isChecked();
    link.endpoint.caFile = m_pCaFile->text().trimmed();
    link.deadlineSeconds = m_pDeadline->value();
    link.parties.receivingApp = m_pReceivingApp->text().trimmed();
    link.parties.receivingFacility = m_pReceivingFacility->text().trimmed();
    link.parties.sendingFacility = m_pSendingFacility->text().trimmed();
    link.parties.assigningAuthority = m_pAuthority->text().trimmed();
    link.sendAfterSave = m_pAfterSave->isChecked();
    link.withForm = m_pWithForm->isChecked();
    link.listen = m_pListen->isChecked();
    link.listenHost = m_pListenHost->text().trimmed();
    link.listenPort = quint16(m_pListenPort->value());
    link.listenCertificate = m_pListenCertificate->text().trimmed();
    link.listenKey = m_pListenKey->text().trimmed();
    // The copy still holds the old list; without this the senders would be added to it and doubled
    // at each OK.
    link.allowed.clear();
    // "a, ,b," gives a and b: the split drops the empty end, and the check below drops the part
    // that holds only a space. An empty field gives an empty list.
    for (const QString& part : m_pAllowed->text().split(u',', Qt::SkipEmptyParts)) {
        if (!part.trimmed().isEmpty())
            link.allowed << part.trimmed();
    }
    return link;
}
