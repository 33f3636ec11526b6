// A tab control whose pages are child windows placed by their owner, with changing/changed notifications.
#pragma once

#include <QWidget>
#include <functional>

class QTabBar;

// The strip of tabs sits at the top of the control's client area; the owner
// places page windows as children of the control. When the user picks a tab,
// OnSelChanging runs first (the old page is still the current one for the
// owner); when it refuses, the old tab stays selected and nothing else
// happens, else the selection moves and OnSelChanged runs. Setting the
// selection from code sends no notification.
class TabCtrl : public QWidget {
    Q_OBJECT
public:
    explicit TabCtrl(QWidget* parent = nullptr);

    int InsertItem(int index, const QString& text);
    int GetItemCount() const;
    QString GetItemText(int index) const;
    void* GetItemData(int index) const;
    void SetItemData(int index, void* data);
    int GetCurSel() const;
    void SetCurSel(int index);
    QTabBar* Bar() const { return m_bar; }

    // False keeps the tab that is selected.
    std::function<bool()> OnSelChanging;
    std::function<void()> OnSelChanged;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Changed(int index);
    void SelectQuietly(int index);

    QTabBar* m_bar;
    QList<void*> m_data;
    bool m_quiet = false;
    int m_nShown = -1; // the tab whose page the owner shows
};
