// A translator for tests: every text of the given contexts comes back marked "[text]", so a test sees what was translated.
#pragma once

#include <QCoreApplication>
#include <QStringList>
#include <QTranslator>

class MarkingTranslator : public QTranslator {
public:
    // Installed for the translator's lifetime.
    explicit MarkingTranslator(QStringList contexts)
        : m_contexts(std::move(contexts))
    {
        QCoreApplication::installTranslator(this);
    }
    ~MarkingTranslator() override { QCoreApplication::removeTranslator(this); }

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        if (!m_contexts.contains(QLatin1String(context)))
            return QString();
        return u'[' + QString::fromUtf8(sourceText) + u']';
    }

private:
    QStringList m_contexts;
};
