// The worklist as one file in the user's data folder, replaced whole and on the disk before a change counts.
#pragma once

#include "hl7/worklist.h"

#include <functional>

namespace Hl7 {

class FileWorklist final : public Worklist {
public:
    explicit FileWorklist(QString file);

    std::vector<WorklistOrder> Orders(QString& why) const override;
    bool Apply(const IncomingEvent& event, const QDateTime& now, QString& why) override;
    bool Start(const QString& key, const QString& examinationDate, QString& why) override;
    bool Finish(const QString& key, QString& why) override;

private:
    bool Change(const std::function<void(std::vector<WorklistOrder>&)>& change, QString& why);
    bool Read(std::vector<WorklistOrder>& orders, QString& why) const;

    QString m_file;
};

}
