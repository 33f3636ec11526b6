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
    // Whether the region lies wholly under the controls the user works
    // (not the labels and frames).
    bool ControlsCover(const QRegion& region) const;

    CPage& m_page;
};
