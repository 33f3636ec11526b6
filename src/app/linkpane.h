// The status-bar pane that names the instrument Kel reads from, or says that there is none.
#pragma once

#include <QLabel>

class CLinkPane : public QLabel {
    Q_OBJECT
public:
    explicit CLinkPane(QWidget* pParent = nullptr);

    // "ZR70 on /dev/ttyUSB0", "simulated ZR70", "no instrument", ...
    void SetLinkText(const QString& strText);
};
