// Option > Instrument...: how Kel reaches the ZR70, tried with Connect and remembered in the settings.
#pragma once

#include "app/linkstatus.h"

#include <QDialog>
#include <QString>

#include <functional>

class QSettings;

// The choices: automatic (the D2XX driver, else the first FTDI serial port),
// the vendor's D2XX driver, a serial port from the list of present ports (or
// typed, such as a pseudo-terminal), or the simulated instrument. Connect
// makes the chosen link the program's link at once and greets it, and the
// dialog says what answered. OK remembers the choice in the settings and,
// unless KEL_LINK chooses the link for this run, makes it the link in use;
// Cancel remembers nothing and gives back the link that was in use.
class CInstrumentDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 33010;
    enum : int {
        IDC_LINK_AUTO = 1001, // the first of the radio group
        IDC_LINK_D2XX = 1002,
        IDC_LINK_SERIAL = 1003,
        IDC_LINK_SIM = 1004,
        IDC_PORT = 1005,
        IDC_ENVIRONMENT = 1006,
        IDC_CONNECT = 1007,
        IDC_RESULT = 1008,
        IDC_LINK_NONE = 1009,
    };

    // Makes the named link the program's link and greets it.
    using Connector = std::function<LinkConnection(const QString& strSetting)>;

    // link: the program's link, whose choice the dialog shows and remembers.
    CInstrumentDlg(QSettings& settings, LinkHandle& link, Connector connector, QWidget* pParent = nullptr);

    // The choice the settings remember ("auto" when there is none), as KEL_LINK writes one.
    static QString Remembered(const QSettings& settings);
    // The dialog's choice as a setting: "auto", "d2xx", "serial:/dev/ttyUSB0", "sim";
    // empty for a serial port with no port named.
    QString Choice() const;

    // Runs the dialog; Mb::IdOk or Mb::IdCancel.
    int DoModal();
    // Cancel, Escape and the close box.
    void reject() override;

private:
    void FillPorts();
    void ShowChoice(const QString& strSetting);
    void OnConnect();
    void OnOK();

    QSettings& m_settings;
    LinkHandle& m_link;
    Connector m_connect;
    QString m_strInUse;     // the link in use when the dialog opened
    QString m_strConnected; // the link Connect made the program's, if any
};
