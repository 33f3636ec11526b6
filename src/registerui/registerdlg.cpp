/*
 * Builds the dialog in which the register's place is chosen, tries the choice out and hands it
 * back as a RegisterConfig. The constructor fills the widgets from the given configuration, and
 * UpdateFields then greys out what the chosen engine does not use. Result goes the other way, from
 * widgets to configuration, and TestConnection goes through it too, so a test uses what is on
 * screen rather than what was passed in. OK only accepts the dialog: the caller has to read Result
 * and put it to use. The kEngines table ties the radio buttons to the engines by index, so its
 * order matters throughout.
 */
#include "registerui/registerdlg.h"

#include "register/registerconnection.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVBoxLayout>

namespace {

// Whether what goes between this PC and the register is encrypted.
QString EncryptionOf(RegisterConnection& connection)
{
    // The query below reads a PostgreSQL view, so it makes sense for the server engine only.
    if (connection.Config().engine != RegisterConfig::Engine::Server)
        return CRegisterDlg::tr("a file on this PC, not sent over the network");
    // pg_stat_ssl has a row per server process, and pg_backend_pid() picks the one serving this
    // very connection. A failed query or a missing row falls through to "not known", so that it is
    // never reported as unencrypted.
    QSqlQuery query(connection.Database());
    if (connection.Exec(query, QStringLiteral("SELECT ssl FROM pg_stat_ssl WHERE pid = pg_backend_pid()"))
        && query.next())
        return query.value(0).toBool() ? CRegisterDlg::tr("the connection is encrypted (SSL)")
                                       : CRegisterDlg::tr("the connection is NOT encrypted");
    return CRegisterDlg::tr("whether the connection is encrypted is not known");
}

constexpr char kCaption[] = QT_TRANSLATE_NOOP("CRegisterDlg", "Register");

// The text stays an untranslated literal because the table is constexpr; tr() looks it up when the
// buttons are made.
struct EngineChoice {
    RegisterConfig::Engine engine;
    const char* text;
};
// The order is fixed: UpdateFields takes index 1 for the file and index 2 for the server, and the
// loops over the buttons count to a literal 3. A row added or moved means changing those as well.
constexpr EngineChoice kEngines[] = {
    {RegisterConfig::Engine::Off,
     QT_TRANSLATE_NOOP("CRegisterDlg", "&Off: the examinations are kept in their files only")},
    {RegisterConfig::Engine::File, QT_TRANSLATE_NOOP("CRegisterDlg", "On this &PC, in a file of this user's")},
    {RegisterConfig::Engine::Server,
     QT_TRANSLATE_NOOP("CRegisterDlg", "On the clinic's &server (PostgreSQL), shared by the clinic's PCs")},
};

constexpr char kPasswordNote[] = QT_TRANSLATE_NOOP(
    "CRegisterDlg",
    "The server's password is never stored by Kel: it is read from ~/.pgpass, or Kel asks for it once a "
    "session. \"Setting up the clinic's server\" in the user guide tells the clinic's IT person what to prepare.");
constexpr char kEnvironmentNote[] = QT_TRANSLATE_NOOP(
    "CRegisterDlg", "KEL_REGISTER is set in this program's environment: it is used instead of what is chosen here.");
// TCP port numbers are 16 bits wide.
constexpr int kLargestPort = 65535;

// A field with its label and the name a screen reader says: the label without its mnemonic and colon.
QLineEdit* AddField(QFormLayout* form, QWidget* parent, const char* label, const char* name, const QString& value)
{
    // Label and name arrive as variables, which the translation tools cannot extract, so callers
    // mark the literals with QT_TRANSLATE_NOOP under the same "CRegisterDlg" context that is
    // looked up here.
    auto* edit = new QLineEdit(value, parent);
    auto* text = new QLabel(QCoreApplication::translate("CRegisterDlg", label), parent);
    edit->setAccessibleName(QCoreApplication::translate("CRegisterDlg", name));
    text->setBuddy(edit);
    form->addRow(text, edit);
    return edit;
}

}

// bEnvironmentWins only adds a note at the top; the fields stay editable and Result still returns
// what they hold.
CRegisterDlg::CRegisterDlg(QWidget* pParent, const RegisterConfig& config, bool bEnvironmentWins)
    : QDialog(pParent)
    , m_config(config)
{
    setWindowTitle(tr(kCaption));
    auto* where = new QGroupBox(tr("Where the register is"), this);
    auto* engines = new QVBoxLayout(where);
    for (int i = 0; i < 3; ++i) {
        m_engines[i] = new QRadioButton(tr(kEngines[i].text), where);
        // Set before the signal is connected: UpdateFields reads all three buttons and fields that
        // do not exist yet at this point.
        m_engines[i]->setChecked(config.engine == kEngines[i].engine);
        connect(m_engines[i], &QRadioButton::toggled, this, &CRegisterDlg::UpdateFields);
        engines->addWidget(m_engines[i]);
    }

    auto* form = new QFormLayout;
    m_pFile = AddField(form, this, QT_TRANSLATE_NOOP("CRegisterDlg", "&File:"),
                       QT_TRANSLATE_NOOP("CRegisterDlg", "File"), QDir::toNativeSeparators(config.file));
    m_pFile->setReadOnly(true);
    m_pHost = AddField(form, this, QT_TRANSLATE_NOOP("CRegisterDlg", "&Host:"),
                       QT_TRANSLATE_NOOP("CRegisterDlg", "Host"), config.host);
    m_pHost->setPlaceholderText(tr("the server's name or address"));
    m_pPort = new QSpinBox(this);
    m_pPort->setRange(0, kLargestPort);
    // The special text stands for the minimum, so a port of 0 shows as "5432 (the usual)" while
    // value() and Result still give 0.
    m_pPort->setSpecialValueText(tr("5432 (the usual)"));
    m_pPort->setValue(config.port);
    auto* portLabel = new QLabel(tr("Po&rt:"), this);
    m_pPort->setAccessibleName(tr("Port"));
    portLabel->setBuddy(m_pPort);
    form->addRow(portLabel, m_pPort);
    m_pDatabase = AddField(form, this, QT_TRANSLATE_NOOP("CRegisterDlg", "&Database:"),
                           QT_TRANSLATE_NOOP("CRegisterDlg", "Database"), config.database);
    m_pUser = AddField(form, this, QT_TRANSLATE_NOOP("CRegisterDlg", "&User:"),
                       QT_TRANSLATE_NOOP("CRegisterDlg", "User"), config.user);
    m_pEncrypted = new QCheckBox(tr("&Encrypted connection: check the server's certificate"), this);
    m_pEncrypted->setAccessibleName(tr("Encrypted connection"));
    // Ticked before connecting, as with the radio buttons: UpdateFields would otherwise reach for
    // the certificate widgets created further down.
    m_pEncrypted->setChecked(config.bEncrypted);
    connect(m_pEncrypted, &QCheckBox::toggled, this, &CRegisterDlg::UpdateFields);
    form->addRow(m_pEncrypted);
    // Built by hand instead of with AddField because its row also holds a button; the accessible
    // name and the label's buddy are therefore set here.
    m_pCaFile = new QLineEdit(QDir::toNativeSeparators(config.caFile), this);
    m_pCaFile->setPlaceholderText(tr("the clinic's certificate authority (a .crt file)"));
    m_pCaFile->setAccessibleName(tr("Certificate authority"));
    m_pChooseCa = new QPushButton(tr("C&hoose..."), this);
    m_pChooseCa->setAccessibleName(tr("Choose the certificate authority"));
    connect(m_pChooseCa, &QPushButton::clicked, this, &CRegisterDlg::ChooseCaFile);
    auto* caRow = new QHBoxLayout;
    caRow->addWidget(m_pCaFile);
    caRow->addWidget(m_pChooseCa);
    auto* caLabel = new QLabel(tr("Certificate &authority:"), this);
    caLabel->setBuddy(m_pCaFile);
    form->addRow(caLabel, caRow);

    auto* note = new QLabel(tr(kPasswordNote), this);
    note->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // ActionRole keeps the dialog open on a click; only OK and Cancel lead to accept and reject.
    QPushButton* test = buttons->addButton(tr("&Test connection"), QDialogButtonBox::ActionRole);
    test->setAccessibleName(tr("Test connection"));
    m_pTestResult = new QLabel(this);
    m_pTestResult->setWordWrap(true);
    m_pTestResult->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_pTestResult->setAccessibleName(tr("Connection test"));
    connect(test, &QPushButton::clicked, this, [this] { TestConnection(); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    if (bEnvironmentWins) {
        auto* environment = new QLabel(tr(kEnvironmentNote), this);
        environment->setWordWrap(true);
        layout->addWidget(environment);
    }
    layout->addWidget(where);
    layout->addLayout(form);
    layout->addWidget(note);
    layout->addWidget(m_pTestResult);
    layout->addWidget(buttons);
    m_pLayout = layout;
    // The first pass over the enabled states, since nothing set above triggered it; it must come
    // after the last field is created.
    UpdateFields();
}

// Puts a caller's widget just above the OK/Cancel row and makes the dialog its owner. With five
// items in the layout it goes in at index 4 and the buttons move to 5; the next section goes in at
// 5, so sections appear in the order they were added.
void CRegisterDlg::AddSection(QWidget* pSection)
{
    pSection->setParent(this);
    m_pLayout->insertWidget(m_pLayout->count() - 1, pSection);
}

void CRegisterDlg::UpdateFields()
{
    const bool server = m_engines[2]->isChecked();
    for (QWidget* field : {static_cast<QWidget*>(m_pHost), static_cast<QWidget*>(m_pPort),
                           static_cast<QWidget*>(m_pDatabase), static_cast<QWidget*>(m_pUser)})
        field->setEnabled(server);
    m_pFile->setEnabled(m_engines[1]->isChecked());
    m_pEncrypted->setEnabled(server);
    // The certificate needs both the server engine and the ticked box. Disabling keeps the text,
    // so switching to another engine and back loses nothing.
    m_pCaFile->setEnabled(server && m_pEncrypted->isChecked());
    m_pChooseCa->setEnabled(server && m_pEncrypted->isChecked());
}

void CRegisterDlg::ChooseCaFile()
{
    const QString chosen =
        QFileDialog::getOpenFileName(this, tr("The clinic's certificate authority"), m_pCaFile->text(),
                                     tr("Certificates (*.crt *.pem);;All files (*)"));
    // A cancelled file dialog returns an empty string, and the path already entered then stays.
    if (!chosen.isEmpty())
        m_pCaFile->setText(QDir::toNativeSeparators(chosen));
}

// Gives null for an engine that has no row in kEngines. The button still belongs to the dialog.
QRadioButton* CRegisterDlg::EngineButton(RegisterConfig::Engine engine) const
{
    for (int i = 0; i < 3; ++i) {
        if (kEngines[i].engine == engine)
            return m_engines[i];
    }
    return nullptr;
}

RegisterConfig CRegisterDlg::Result() const
{
    // Starts from the configuration passed in so that what cannot be edited here, such as the
    // read-only file path, comes through unchanged. Server fields are read even while disabled, so
    // choosing "Off" keeps the host and user for later.
    RegisterConfig result = m_config;
    for (int i = 0; i < 3; ++i) {
        if (m_engines[i]->isChecked())
            result.engine = kEngines[i].engine;
    }
    result.host = m_pHost->text().trimmed();
    result.port = m_pPort->value();
    result.database = m_pDatabase->text().trimmed();
    result.user = m_pUser->text().trimmed();
    result.bEncrypted = m_pEncrypted->isChecked();
    // Undoes the native form used for display: on Windows C:\clinic\ca.crt becomes
    // C:/clinic/ca.crt again.
    result.caFile = QDir::fromNativeSeparators(m_pCaFile->text().trimmed());
    // The values now come from the dialog, even if the configuration it was opened with came from
    // the environment.
    result.fromEnvironment = false;
    return result;
}

// Runs on the window's thread and blocks it until the attempt ends, hence the wait cursor. The
// outcome is both shown in the dialog and returned.
QString CRegisterDlg::TestConnection()
{
    const RegisterConfig config = Result();
    QString text;
    if (config.engine == RegisterConfig::Engine::Off) {
        text = tr("The register is off: nothing to connect to.");
    } else {
        // Override cursors stack, so this call needs its matching restoreOverrideCursor below; a
        // return added in between would leave the wait cursor on.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        {
            // The inner block ends the connection object before removeDatabase, as Qt requires
            // that nothing still uses a connection when its name is removed. The query in
            // EncryptionOf is gone by then too, being local to that function.
            RegisterConnection connection(config, QStringLiteral("kel-register-test"));
            const RegisterFault fault = connection.Open();
            if (fault) {
                text = tr("Not reached: %1").arg(fault.Message(config));
            } else {
                const QString encrypted = EncryptionOf(connection);
                // The last arg() takes two strings at once, for %3 and %4. A read-only register at
                // version 5 reads "schema version 5 (a newer Kel's: read only); the connection is
                // encrypted (SSL)."; otherwise %3 is empty and the semicolon follows the number
                // directly.
                text = tr("Reached %1: schema version %2%3; %4.")
                           .arg(config.Describe())
                           .arg(connection.SchemaVersion())
                           .arg(connection.IsReadOnly() ? tr(" (a newer Kel's: read only)") : QString(), encrypted);
            }
            connection.Close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("kel-register-test"));
        QApplication::restoreOverrideCursor();
    }
    m_pTestResult->setText(text);
    return text;
}
