// JSON values written in the order they were built, so that the same values always give the same bytes.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

// An object keeps its members in the order they were added (not sorted, as
// QJsonObject does), so a document reads in its natural order: a FHIR
// resource's "resourceType" first.
class JsonValue {
public:
    static JsonValue Object();
    static JsonValue Array();

    JsonValue(const QString& text);
    JsonValue(const char* utf8);
    JsonValue(std::int64_t number);
    JsonValue(int number)
        : JsonValue(std::int64_t(number))
    {
    }
    JsonValue(bool flag);

    // Appends a member to an object.
    JsonValue& Add(const char* key, JsonValue value);
    // Appends an element to an array.
    JsonValue& Append(JsonValue value);
    bool IsEmpty() const { return m_items.empty(); }

    // Two-space indents, a line feed at the end; text as UTF-8.
    QByteArray ToJson() const;

private:
    enum class Kind { Object, Array, String, Number, Bool };
    explicit JsonValue(Kind kind)
        : m_kind(kind)
    {
    }
    void Write(QByteArray& out, int depth) const;

    Kind m_kind;
    QString m_text;
    std::int64_t m_number = 0;
    bool m_flag = false;
    std::vector<QString> m_keys; // an object's, parallel to m_items
    std::vector<JsonValue> m_items;
};
