// The hospital link's worklist in the register, so that the clinic's PCs share the orders: one row an order, each change in one transaction.
#pragma once

#include "hl7/worklist.h"

#include <functional>

class RegisterConnection;

class RegisterWorklist final : public Hl7::Worklist {
public:
    // The connection is the caller's, used on the caller's thread; it is opened when a call needs it.
    explicit RegisterWorklist(RegisterConnection& connection);

    std::vector<Hl7::WorklistOrder> Orders(QString& why) const override;
    bool Apply(const Hl7::IncomingEvent& event, const QDateTime& now, QString& why) override;
    bool Start(const QString& key, const QString& examinationDate, QString& why) override;
    bool Finish(const QString& key, QString& why) override;

    // Moves the orders of another worklist (this PC's file) into the register, once.
    bool TakeOver(Hl7::Worklist& files, QString& why);

private:
    bool Ready(QString& why) const;
    bool Read(std::vector<Hl7::WorklistOrder>& orders) const;
    bool Write(const std::vector<Hl7::WorklistOrder>& before, const std::vector<Hl7::WorklistOrder>& after);
    // The orders read, changed and written back inside one locked transaction.
    bool Change(const std::function<void(std::vector<Hl7::WorklistOrder>&)>& change, QString& why);

    RegisterConnection& m_connection;
};
