// The form to print, chosen where one prints: a list of the six forms in the print dialog and on the preview's tool bar, kept as Option > Print keeps it.
#pragma once

#include <QComboBox>
#include <QString>

#include <functional>

// Shows the form Option > Print chose (the Large evaluation form until one
// is); choosing another writes it to the working folder's "printstatus.tmp"
// at once, as the Option menu does, so that it is kept for the next prints,
// and then calls changed.
class CFormChoice : public QComboBox {
    Q_OBJECT
public:
    CFormChoice(QString strWorkDir, std::function<void()> changed, QWidget* pParent = nullptr);

    // Shows what the working folder holds now (after the Option menu chose).
    void Refresh();

private:
    QString m_strWorkDir;
    std::function<void()> m_changed;
};
