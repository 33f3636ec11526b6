// Whether the instrument is there: the link's first open, a second try when a reading is asked for, and what the status bar says.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class CUSBComm;
class LinkHandle;
class QWidget;

// What came of making a link the program's link and greeting it (Option > Instrument's Connect).
struct LinkConnection {
    bool bAnswered = false;
    QString strReport; // what answered, or what failed, for the user
};

// The link opens while the main window is still being made; its failures
// ("USB Port Error", "Set baud rate Error", each with a second line naming
// the port and where to choose another) wait until the window shows, so
// that they appear over it. Changed() carries the text of the status-bar
// pane whenever it changes: "ZR70 on /dev/ttyUSB0", "simulated ZR70",
// "no instrument", and ", not answering" after a greeting or a reading it
// did not answer.
class CLinkStatus : public QObject {
    Q_OBJECT
public:
    // pView: a widget that shows with the main window; messages go over its
    // window. link: the program's link, whose state the pane tells.
    CLinkStatus(QWidget* pView, LinkHandle& link);

    // Opens the link through usb; failures are shown once the window is.
    void Open(CUSBComm& usb);
    // When the link never opened, tries once more, without messages (the
    // instrument may have been plugged in or switched on since). True when it is open.
    bool Reopen(CUSBComm& usb);
    // Replaces the link in use by the one the setting names and opens it;
    // the failures, with their second lines, are returned, not shown.
    QStringList Switch(CUSBComm& usb, const QString& strSetting);
    // After a greeting or a reading: whether the instrument answered in time.
    void SetAnswering(bool bAnswering);
    QString Text() const;
    // Shows at once what still waits for the window (it will never show: a print from the command line).
    void ReportKept();

    // What the user is told when a reading is asked for with no instrument.
    QString NoInstrumentText() const;

signals:
    void Changed(const QString& strText);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    // The open's failures, each with a line on the link that failed and where to choose another.
    QStringList Explained(const QStringList& failures) const;

    QPointer<QWidget> m_pView;
    LinkHandle& m_link;
    QStringList m_kept;
    bool m_bAnswering = true;
};
