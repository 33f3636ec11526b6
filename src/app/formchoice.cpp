/*
 * Keeps a combo box in step with the print form stored in the working folder, writing on the
 * user's choice and rereading afterwards.
 */
#include "app/formchoice.h"

#include "report/printform.h"
#include "report/printstatus.h"

#include <QSignalBlocker>

CFormChoice::CFormChoice(QString strWorkDir, std::function<void()> changed, QWidget* pParent)
    : QComboBox(pParent)
    , m_strWorkDir(std::move(strWorkDir))
    , m_changed(std::move(changed))
{
    setAccessibleName(tr("Form to print"));
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (int number = int(PrintForm::EvaluationLarge); number <= int(PrintForm::ReportSmall); ++number)
        addItem(PrintForms::ShownName(PrintForm(number)), number);
    Refresh();
    // The activated signal comes only from a choice by the user, so the index that Refresh sets
    // never writes the file again.
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (PrintStatus::Write(m_strWorkDir, itemData(index).toInt(), window()) && m_changed)
            m_changed();
        Refresh(); // a failed write shows what is still chosen
    });
}

void CFormChoice::Refresh()
{
    const QSignalBlocker blocker(this);
    setCurrentIndex(findData(int(PrintStatus::Chosen(m_strWorkDir))));
}
