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
    // The page's mouse handlers. The window keeps the button press, so that
    // the moves and the release that follow come to it too.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Whether the region lies wholly under the controls the user works
    // (not the labels and frames).
    bool ControlsCover(const QRegion& region) const;

    CPage& m_page;
};
