/*
 * Lets the user pick the link to the instrument, try it at once and keep it. A choice travels as
 * one setting text: Remembered reads it from the settings, ShowChoice turns it into a radio button
 * and a port, and Choice turns the controls back into text for Connect and OK. The connector
 * handed to the constructor does the actual switching of the program's link. The dialog notes
 * which link was in use at the start and which one Connect last made, so that OK can skip a
 * needless reconnect and Cancel can go back.
 */
#include "app/instrumentdlg.h"

#include "link/autotransport.h"
#include "link/linkchoice.h"
#include "link/linkhandle.h"
#include "platform/dialogfit.h"
#include "platform/dialogtemplate.h"
#include "platform/messagebox.h"
#include "platform/modaldialog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QSettings>

#include <algorithm>
#include <iterator>

namespace {

using Id = CInstrumentDlg;

// In tab order: the radio group, the port, Connect, OK and Cancel.
constexpr DialogControl kControls[] = {
    {Ctl::Static, -1, QT_TRANSLATE_NOOP("CInstrumentDlg", "How Kel reaches the ZR70:"), 7, 7, 256, 8},
    {Ctl::Radio, Id::IDC_LINK_AUTO,
     QT_TRANSLATE_NOOP("CInstrumentDlg", "&Automatic: the D2XX driver, else the first FTDI serial port"), 14, 19, 249,
     10, CtlStyle::Group},
    {Ctl::Radio, Id::IDC_LINK_D2XX, QT_TRANSLATE_NOOP("CInstrumentDlg", "The vendor's &D2XX driver"), 14, 32, 249, 10},
    {Ctl::Radio, Id::IDC_LINK_SERIAL, QT_TRANSLATE_NOOP("CInstrumentDlg", "&Serial port:"), 14, 45, 56, 10},
    {Ctl::Radio, Id::IDC_LINK_SIM,
     QT_TRANSLATE_NOOP("CInstrumentDlg", "S&imulated instrument, to try Kel without a ZR70"), 14, 58, 249, 10},
    {Ctl::Radio, Id::IDC_LINK_NONE,
     QT_TRANSLATE_NOOP("CInstrumentDlg", "&No instrument: this computer has no ZR70, Kel asks for none"), 14, 71, 249,
     10},
    {Ctl::Combo, Id::IDC_PORT, "", 74, 44, 189, 100, 0, nullptr, QT_TRANSLATE_NOOP("CInstrumentDlg", "Port")},
    {Ctl::Static, Id::IDC_ENVIRONMENT, "", 7, 86, 256, 16, CtlStyle::Hidden},
    {Ctl::Button, Id::IDC_CONNECT, QT_TRANSLATE_NOOP("CInstrumentDlg", "&Connect"), 7, 106, 50, 14},
    {Ctl::Static, Id::IDC_RESULT, "", 63, 107, 200, 32, 0, nullptr,
     QT_TRANSLATE_NOOP("CInstrumentDlg", "Connection test")},
    {Ctl::DefButton, 1, QT_TRANSLATE_NOOP("CInstrumentDlg", "OK"), 156, 143, 50, 14},
    {Ctl::Button, 2, QT_TRANSLATE_NOOP("CInstrumentDlg", "Cancel"), 213, 143, 50, 14},
};
constexpr DialogTemplate kTemplate{CInstrumentDlg::kTemplateId,
                                   QT_TRANSLATE_NOOP("CInstrumentDlg", "Instrument"),
                                   "MS Sans Serif",
                                   8,
                                   270,
                                   164,
                                   kControls,
                                   "CInstrumentDlg"};

// The radio buttons' positions in their group.
constexpr LinkChoice::Kind kKinds[] = {LinkChoice::Auto, LinkChoice::D2xx, LinkChoice::Serial, LinkChoice::Sim,
                                       LinkChoice::None};
// Must stay the place of Serial in kKinds, counted from 0, and of the serial button among the
// radio controls. The code works with places in the group, not with IDs, so the fifth button can
// have the ID 1009.
constexpr int kSerialIndex = 2;

const char kSettingKey[] = "Instrument/Link";
const char kNoPort[] = QT_TRANSLATE_NOOP("CInstrumentDlg", "Choose the serial port from the list, or type its name.");
const char kEnvironmentNote[] = QT_TRANSLATE_NOOP("CInstrumentDlg",
                                                  "%1=%2 chooses the link while Kel runs with it set; the choice made "
                                                  "here is kept for the runs without it.");

QComboBox* PortBox(const QWidget* dialog)
{
    return qobject_cast<QComboBox*>(FindControl(dialog, Id::IDC_PORT));
}

}

// m_strInUse is taken from the link before Connect can replace it; reject needs that first value
// to go back to.
CInstrumentDlg::CInstrumentDlg(QSettings& settings, LinkHandle& link, Connector connector, QWidget* pParent)
    : QDialog(pParent)
    , m_settings(settings)
    , m_link(link)
    , m_connect(std::move(connector))
    , m_strInUse(link.Setting())
{
    BuildDialog(this, kTemplate);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // The list has to be filled before ShowChoice, which looks the remembered port up in it.
    FillPorts();
    ShowChoice(Remembered(settings));
    if (LinkChosenByEnvironment()) {
        // One arg call fills both places in a single pass, so a percent sign in the variable's
        // value is not taken for a placeholder.
        SetDlgItemText(this, IDC_ENVIRONMENT, tr(kEnvironmentNote).arg(QLatin1String(kLinkVariable), LinkSetting()));
        FindControl(this, IDC_ENVIRONMENT)->show();
        // The note gets the room its text needs in the font at hand, as the template's own texts did.
        DialogFit::FitTexts(this);
    }
    // Naming a port chooses the serial link.
    QComboBox* ports = PortBox(this);
    // Both signals below come from the user's own picking or typing, not from setCurrentIndex or
    // setEditText, so filling the box in code leaves the radio choice alone.
    const auto chooseSerial = [this] { SetRadioIndex(this, IDC_LINK_AUTO, kSerialIndex); };
    connect(ports, &QComboBox::textActivated, this, chooseSerial);
    connect(ports->lineEdit(), &QLineEdit::textEdited, this, chooseSerial);
    connect(qobject_cast<QAbstractButton*>(FindControl(this, IDC_CONNECT)), &QAbstractButton::clicked, this,
            &CInstrumentDlg::OnConnect);
    connect(qobject_cast<QAbstractButton*>(FindControl(this, 1)), &QAbstractButton::clicked, this,
            &CInstrumentDlg::OnOK);
    connect(qobject_cast<QAbstractButton*>(FindControl(this, 2)), &QAbstractButton::clicked, this,
            &CInstrumentDlg::reject);
}

QString CInstrumentDlg::Remembered(const QSettings& settings)
{
    // A value of blanks alone is trimmed to nothing and counts as no choice, giving "auto".
    const QString value = settings.value(QLatin1String(kSettingKey)).toString().trimmed();
    return value.isEmpty() ? QStringLiteral("auto") : value;
}

void CInstrumentDlg::FillPorts()
{
    QComboBox* box = PortBox(this);
    for (const PresentPort& port : PresentPorts()) {
        const QString text =
            port.description.isEmpty() ? port.location : QStringLiteral("%1 - %2").arg(port.location, port.description);
        // The item shows location and description, but its data is the bare location, which is
        // what ShowChoice searches for and Choice returns.
        box->addItem(text, port.location);
    }
    // An editable box selects the first item added to it. Clearing that keeps a port nobody chose
    // from passing as the user's choice.
    box->setCurrentIndex(-1);
    box->setEditText(QString());
}

void CInstrumentDlg::ShowChoice(const QString& strSetting)
{
    LinkChoice choice = ParseLinkChoice(strSetting);
    // Unknown has no place in kKinds: the search would end one past the last button, at 5. Text
    // that cannot be parsed is therefore shown as automatic.
    if (choice.kind == LinkChoice::Unknown)
        choice.kind = LinkChoice::Auto;
    const auto* kind = std::find(std::begin(kKinds), std::end(kKinds), choice.kind);
    SetRadioIndex(this, IDC_LINK_AUTO, int(kind - std::begin(kKinds)));
    if (choice.kind == LinkChoice::Serial) {
        QComboBox* box = PortBox(this);
        const int index = box->findData(choice.port);
        box->setCurrentIndex(index);
        // A remembered port that is not present now, or was typed by hand, is not in the list; it
        // is put back as typed text so that OK does not lose it.
        if (index < 0)
            box->setEditText(choice.port);
    }
}

QString CInstrumentDlg::Choice() const
{
    const int index = GetRadioIndex(this, IDC_LINK_AUTO);
    LinkChoice choice{index >= 0 && index < int(std::size(kKinds)) ? kKinds[index] : LinkChoice::Auto, {}};
    if (choice.kind == LinkChoice::Serial) {
        // A port taken from the list is its location; a typed one is as typed.
        const QComboBox* box = PortBox(this);
        // Picking "/dev/ttyUSB0 - Adapter" finds the item and yields its data, so the setting is
        // "serial:/dev/ttyUSB0" without the description. A typed " /dev/pts/3 " matches no item
        // and is trimmed to "/dev/pts/3".
        const int item = box->findText(box->currentText(), Qt::MatchExactly);
        choice.port = item >= 0 ? box->itemData(item).toString() : box->currentText().trimmed();
        if (choice.port.isEmpty())
            return QString();
    }
    return FormatLinkChoice(choice);
}

int CInstrumentDlg::DoModal()
{
    return RunModalDialog(*this);
}

void CInstrumentDlg::OnConnect()
{
    const QString choice = Choice();
    if (choice.isEmpty()) {
        SetDlgItemText(this, IDC_RESULT, tr(kNoPort));
        PortBox(this)->setFocus();
        return;
    }
    const LinkConnection connection = m_connect(choice);
    // Noted whether or not the instrument answered, since the program's link has been replaced in
    // both cases and reject must know it.
    m_strConnected = choice;
    SetDlgItemText(this, IDC_RESULT, connection.strReport);
}

void CInstrumentDlg::OnOK()
{
    const QString choice = Choice();
    if (choice.isEmpty()) {
        ShowMessageBox(tr(kNoPort), Mb::Ok | Mb::IconWarning, this);
        PortBox(this)->setFocus();
        return;
    }
    // The choice is stored before any connection is tried, so it is kept even when the instrument
    // does not answer; the warning below does not hold the dialog open.
    m_settings.setValue(QLatin1String(kSettingKey), choice);
    m_settings.sync();
    m_link.SetRemembered(choice);
    // KEL_LINK keeps the link of this run, unless Connect has just replaced it.
    const bool inUse = choice == m_strConnected || (choice == m_link.Setting() && m_link.IsOpen());
    if (!LinkChosenByEnvironment() && !inUse) {
        // Reached, for example, after Connect tried "sim" and the user then picked "d2xx": the
        // last connected choice differs from the one being accepted, so the link is made anew.
        const LinkConnection connection = m_connect(choice);
        if (!connection.bAnswered)
            ShowMessageBox(connection.strReport, Mb::Ok | Mb::IconWarning, this);
    }
    accept();
}

// Does nothing to the link when Connect was not used, or when it last connected the same setting
// as at the start.
void CInstrumentDlg::reject()
{
    // Connect replaced the link: the one in use before comes back.
    if (!m_strConnected.isEmpty() && m_strConnected != m_strInUse)
        m_connect(m_strInUse);
    QDialog::reject();
}
