// A sortable list of the register's patients or of a patient's examinations, as the Patients window shows them.
#pragma once

#include "register/registerrecord.h"

#include <QTableView>
#include <QVariant>

#include <vector>

class QSortFilterProxyModel;
class QStandardItem;
class QStandardItemModel;

// Each row carries a key: a patient's id, or an examination's place in the
// rows given. Columns sort by what they mean (dates as times, counts as
// numbers, names as the search compares them), not by their text.
class CRegisterList : public QTableView {
    Q_OBJECT
public:
    enum class Kind { Patients, Examinations };

    CRegisterList(Kind kind, const QString& strName, QWidget* pParent);

    void SetPatients(const std::vector<PatientRow>& rows);
    void SetExaminations(const std::vector<ExamRow>& rows);
    void Clear();
    int Count() const;
    // The keys of the chosen rows.
    QVariantList Chosen() const;
    // Chooses the row of the key, else the first one.
    void Choose(const QVariant& key);

private:
    void AddRow(QList<QStandardItem*> cells, const QVariant& key);

    Kind m_kind;
    QStandardItemModel* m_pModel;
    QSortFilterProxyModel* m_pProxy;
};
