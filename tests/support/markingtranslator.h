// A translator that marks every text it is asked for, so that a test tells what went through the translation.
#pragma once

#include "platform/dialogtemplate.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <QWidget>

#include <gtest/gtest.h>

// Installed for its lifetime: "Name" in any context comes back as "‹Name›";
// or, given contexts, "Name" in one of those comes back as "[Name]" and others are left alone.
class MarkingTranslator : public QTranslator {
public:
    MarkingTranslator() { QCoreApplication::installTranslator(this); }
    explicit MarkingTranslator(QStringList contexts)
        : m_contexts(std::move(contexts))
    {
        QCoreApplication::installTranslator(this);
    }
    ~MarkingTranslator() override { QCoreApplication::removeTranslator(this); }
    MarkingTranslator(const MarkingTranslator&) = delete;
    MarkingTranslator& operator=(const MarkingTranslator&) = delete;

    QString translate(const char* context, const char* sourceText, const char* = nullptr, int = -1) const override
    {
        if (!sourceText || !*sourceText)
            return QString();
        if (m_contexts.isEmpty())
            return Mark(QString::fromUtf8(sourceText));
        if (!m_contexts.contains(QLatin1String(context)))
            return QString();
        return u'[' + QString::fromUtf8(sourceText) + u']';
    }
    bool isEmpty() const override { return false; }

    static QString Mark(const QString& text) { return QStringLiteral("\u2039%1\u203a").arg(text); }
    static bool IsMarked(const QString& text) { return text.startsWith(QChar(0x2039)) && text.endsWith(QChar(0x203a)); }

private:
    QStringList m_contexts;
};

// Every text a control of the window shows went through the translation, and
// so did every name a screen reader reads, unless a form kept the control's
// written text for want of room; no combo box entry did (they are values files keep).
inline void ExpectInInterfaceLanguage(const QWidget* window)
{
    for (const QWidget* control : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        QString text;
        if (auto* label = qobject_cast<const QLabel*>(control))
            text = label->text();
        else if (auto* button = qobject_cast<const QAbstractButton*>(control))
            text = button->text();
        else if (auto* box = qobject_cast<const QGroupBox*>(control))
            text = box->title();
        const QString name = control->accessibleName();
        SCOPED_TRACE(control->objectName().toStdString() + " \"" + text.toStdString() + "\" \"" + name.toStdString()
                     + "\"");
        if (!text.isEmpty()) {
            EXPECT_TRUE(MarkingTranslator::IsMarked(text) || KeptUntranslated(control));
        }
        if (!name.isEmpty()) {
            EXPECT_TRUE(MarkingTranslator::IsMarked(name) || KeptUntranslated(control));
        }
        if (auto* combo = qobject_cast<const QComboBox*>(control)) {
            for (int i = 0; i < combo->count(); ++i)
                EXPECT_FALSE(MarkingTranslator::IsMarked(combo->itemText(i))) << combo->itemText(i).toStdString();
        }
    }
}
