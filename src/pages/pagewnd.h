// The window of a page: its template's controls, and a paint that calls the page's paint handler.
#pragma once

#include <QWidget>

class CPage;

class CPageWnd : public QWidget {
    Q_OBJECT
public:
    CPageWnd(CPage& page, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CPage& m_page;
};
