// The About box: the program's picture and an "Ok" button, shown modally from Help > About.
#pragma once

#include <QDialog>
#include <QImage>

class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* pParent = nullptr);

    // The picture of the box, 423 x 320 pixels.
    static QImage Picture();

protected:
    void paintEvent(QPaintEvent* pEvent) override;

private:
    void OnOk();
};
