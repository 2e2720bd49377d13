#pragma once

#include "XmlName.h"

#include <QByteArrayView>

#include <cstring>

// The attributes of an element as XmlParser hands them to a start-element
// handler: valid only until that handler returns.
class XmlAttributes {
public:
    explicit XmlAttributes(const char **attributes) : m_attributes(attributes) { }

    // The value of the attribute of that namespace and local name; a null
    // view when the element has none.
    template<qsizetype N> QByteArrayView value(QByteArrayView ns, const char (&local)[N]) const
    {
        return find([&](const XmlName &name) { return name.is(ns, local); });
    }
    // The same for an attribute in no namespace, as most of an .xlsx's are.
    template<qsizetype N> QByteArrayView value(const char (&local)[N]) const
    {
        return find([&](const XmlName &name) { return name.is(local); });
    }

    // Calls visit(name, value) for each attribute, in the element's order.
    template<typename Visit> void forEach(Visit visit) const
    {
        for (const char **attribute = m_attributes; *attribute; attribute += 2)
            visit(XmlName(attribute[0]), text(attribute[1]));
    }

    // Whether an attribute's value is text, compared without a call: a
    // sheet has millions of them.
    template<qsizetype N> static bool equals(QByteArrayView value, const char (&text)[N])
    {
        return value.size() == N - 1 && std::memcmp(value.data(), text, N - 1) == 0;
    }

private:
    static QByteArrayView text(const char *value) { return QByteArrayView(value, qsizetype(std::strlen(value))); }

    template<typename Matches> QByteArrayView find(Matches matches) const
    {
        for (const char **attribute = m_attributes; *attribute; attribute += 2) {
            if (matches(XmlName(attribute[0])))
                return text(attribute[1]);
        }
        return {};
    }

    const char **m_attributes;
};
