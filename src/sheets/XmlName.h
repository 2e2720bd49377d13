#pragma once

#include <QByteArrayView>

#include <cstring>

// An element's or attribute's name as XmlParser reports it, namespaces
// processed: its namespace and its local name, the prefix it was written
// with no part of it. A name in no namespace has an empty one. The name is
// taken apart only when asked, since most elements' ends are never looked
// at, and compared with the names a reader knows without a call: a sheet
// has millions of them.
class XmlName {
public:
    // Between the namespace and the local name: a character that no XML
    // document may hold, not even as a character reference.
    static constexpr char kSeparator = '\x01';

    explicit XmlName(const char *name) : m_name(name) { }

    QByteArrayView local() const
    {
        split();
        return QByteArrayView(m_name + m_localStart, m_size - m_localStart);
    }
    QByteArrayView ns() const
    {
        split();
        return QByteArrayView(m_name, m_localStart > 0 ? m_localStart - 1 : 0);
    }

    template<qsizetype N> bool localIs(const char (&local)[N]) const
    {
        split();
        return m_size - m_localStart == N - 1 && std::memcmp(m_name + m_localStart, local, N - 1) == 0;
    }
    bool inNamespace(QByteArrayView ns) const
    {
        split();
        if (ns.isEmpty())
            return m_localStart == 0;
        return m_localStart - 1 == ns.size() && std::memcmp(m_name, ns.data(), size_t(ns.size())) == 0;
    }
    // Whether this is the name local in no namespace, as most attributes'
    // are: compared whole, without taking it apart.
    template<qsizetype N> bool is(const char (&local)[N]) const { return std::strcmp(m_name, local) == 0; }
    template<qsizetype N> bool is(QByteArrayView ns, const char (&local)[N]) const
    {
        return localIs(local) && inNamespace(ns);
    }

private:
    void split() const
    {
        if (m_size >= 0)
            return;
        m_size = qsizetype(std::strlen(m_name));
        // Local names are short: the separator is found from the end.
        m_localStart = m_size;
        while (m_localStart > 0 && m_name[m_localStart - 1] != kSeparator)
            --m_localStart;
    }

    const char *m_name;
    mutable qsizetype m_size = -1;
    mutable qsizetype m_localStart = 0;
};
