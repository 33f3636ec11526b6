/*
 * Builds a tree of JSON values and writes it as indented UTF-8. Object and Array start empty
 * containers, Add and Append put children in and return the container so that calls chain, and
 * ToJson walks the tree depth first. Members come out in the order they were added.
 */
#include "clinical/jsonwriter.h"

namespace {

constexpr int kIndent = 2;

void WriteString(QByteArray& out, const QString& text)
{
    out += '"';
    for (const char c : text.toUtf8()) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20)
                out +=
                    QByteArray("\\u00") + QByteArray::number(static_cast<unsigned char>(c), 16).rightJustified(2, '0');
            else
                out += c;
        }
    }
    out += '"';
}

void NewLine(QByteArray& out, int depth)
{
    out += '\n';
    out += QByteArray(depth * kIndent, ' ');
}

}

JsonValue JsonValue::Object()
{
    return JsonValue(Kind::Object);
}

JsonValue JsonValue::Array()
{
    return JsonValue(Kind::Array);
}

JsonValue::JsonValue(const QString& text)
    : m_kind(Kind::String)
    , m_text(text)
{
}

JsonValue::JsonValue(const char* utf8)
    : JsonValue(QString::fromUtf8(utf8))
{
}

JsonValue::JsonValue(std::int64_t number)
    : m_kind(Kind::Number)
    , m_number(number)
{
}

JsonValue::JsonValue(bool flag)
    : m_kind(Kind::Bool)
    , m_flag(flag)
{
}

// Keys and items grow together, so key i names item i. Keys aren't compared: one added twice is
// written twice.
JsonValue& JsonValue::Add(const char* key, JsonValue value)
{
    m_keys.push_back(QString::fromUtf8(key));
    m_items.push_back(std::move(value));
    return *this;
}

JsonValue& JsonValue::Append(JsonValue value)
{
    m_items.push_back(std::move(value));
    return *this;
}

QByteArray JsonValue::ToJson() const
{
    QByteArray out;
    Write(out, 0);
    out += '\n';
    return out;
}

void JsonValue::Write(QByteArray& out, int depth) const
{
    switch (m_kind) {
    case Kind::String: WriteString(out, m_text); return;
    case Kind::Number: out += QByteArray::number(qlonglong(m_number)); return;
    case Kind::Bool: out += m_flag ? "true" : "false"; return;
    case Kind::Object:
    case Kind::Array: break;
    }
    const bool object = m_kind == Kind::Object;
    out += object ? '{' : '[';
    for (size_t i = 0; i < m_items.size(); ++i) {
        if (i > 0)
            out += ',';
        NewLine(out, depth + 1);
        if (object) {
            WriteString(out, m_keys[i]);
            out += ": ";
        }
        m_items[i].Write(out, depth + 1);
    }
    // An empty container stays on one line, as {} or [].
    if (!m_items.empty())
        NewLine(out, depth);
    out += object ? '}' : ']';
}
